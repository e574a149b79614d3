#include <cstdint>
#include <limits>

#include "float_80/bits.h"
#include "float_80/elementary_functions.h"
#include "func_lib/f80_parser.h"
#include "runtime/named_error.h"

namespace func_lib {
namespace {

using f80_parser::bounded_text;

// The f80 nearest to 0.1, from its bits: the weight of the first fraction digit.
constexpr f80 one_tenth = float_80::from_bits(0x3FFB, 0xCCCCCCCCCCCCCCCD);

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

int digit_value(char c) {
  return c - '0';
}

// The scan of one literal: every byte is read through the text's index check.
class literal_scan {
 public:
  literal_scan(const bounded_text& expression, std::int32_t position)
      : expression_(expression), lastp_(position) {}

  std::int32_t lastp() const { return lastp_; }

  // Consumes the byte c when it stands at lastp.
  bool skip(char c) {
    if (expression_.at(lastp_) != c) {
      return false;
    }
    ++lastp_;
    return true;
  }

  // Consumes a digit when one stands at lastp and gives its value in d.
  bool next_digit(int& d) {
    const char c = expression_.at(lastp_);
    if (!is_digit(c)) {
      return false;
    }
    d = digit_value(c);
    ++lastp_;
    return true;
  }

  // v := v * 10 + d per digit, each operation rounded; exact while v stays below 2^64.
  bool integer_part(f80& v) {
    bool any = false;
    for (int d; next_digit(d);) {
      v = v * 10.0L + d;
      any = true;
    }
    return any;
  }

  // Each digit weighted by the running product 0.1 * 0.1 * ..., added one at a time.
  bool fraction_part(f80& v) {
    bool any = false;
    f80 d10 = one_tenth;
    for (int d; next_digit(d);) {
      v = v + d * d10;
      d10 = d10 * one_tenth;
      any = true;
    }
    return any;
  }

  // The digits of a decimal exponent; beyond the 32-bit range raises constraint_error.
  std::int32_t exponent_digits() {
    std::int32_t exponent = 0;
    for (int d; next_digit(d);) {
      if (exponent > (std::numeric_limits<std::int32_t>::max() - d) / 10) {
        throw runtime::constraint_error("decimal exponent beyond the 32-bit range");
      }
      exponent = exponent * 10 + d;
    }
    return exponent;
  }

  // "E" or "e", an optional sign and digits (possibly none): v times the power of ten.
  void exponent_part(f80& v) {
    if (!skip('E') && !skip('e')) {
      return;
    }
    bool signe = false;
    if (!skip('+')) {
      signe = skip('-');
    }
    std::int32_t exponent = exponent_digits();
    if (signe) {
      exponent = -exponent;
    }
    v = v * float_80::elementary_functions::pow(10.0L, static_cast<f80>(exponent));
  }

 private:
  const bounded_text& expression_;
  std::int32_t lastp_;
};

}  // namespace

//   literal  = [ "-" ] digits [ "." digits ] [ exponent ]
//   exponent = ( "E" | "e" ) [ "+" | "-" ] digits
// where every run of digits may be empty, but the mantissa needs at least one digit.
bool val(const bounded_text& expression, std::int32_t& position, f80& v) {
  v = 0.0L;
  literal_scan scan(expression, position);
  const bool signm = scan.skip('-');
  bool res = scan.integer_part(v);
  if (scan.skip('.')) {
    res = scan.fraction_part(v) || res;
  }
  scan.exponent_part(v);
  if (res) {
    position = scan.lastp();
  }
  if (signm) {
    v = -v;
  }
  return res;
}

}  // namespace func_lib
