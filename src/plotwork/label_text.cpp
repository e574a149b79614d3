#include "plotwork/label_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "float_80/conversion.h"

namespace plotwork {
namespace {

// The compiler rounds decimal literals to the nearest f80.
constexpr f80 integral_tolerance = 1e-15L;  // relative
constexpr f80 fixed_lower_bound = 1e-20L;   // exclusive
constexpr f80 fixed_upper_bound = 2147483647.0L;

constexpr int significant_digits = 18;  // what an f80 carries
constexpr int fixed_decimals = 29;
constexpr std::size_t fixed_width = 39;

// Leading blank for a non-negative value, then ".0": " 5.0", "-20.0".
std::string integer_image(std::int32_t r) {
  char text[16];
  const int length = std::snprintf(text, sizeof text, "% d.0", r);
  return {text, static_cast<std::size_t>(length)};
}

// A positive finite value rounded to a number of significant decimal digits.
struct decimal_digits {
  char digits[significant_digits];
  int count;
  int exponent;  // the power of ten of digits[0]

  char digit_at(int power) const {
    const int index = exponent - power;
    return index >= 0 && index < count ? digits[index] : '0';
  }
};

decimal_digits round_to_digits(f80 magnitude, int count) {
  char text[64];  // d.ddd...de+XXXX
  std::snprintf(text, sizeof text, "%.*Le", count - 1, magnitude);
  decimal_digits d{};
  d.count = count;
  d.digits[0] = text[0];
  std::copy_n(text + 2, count - 1, d.digits + 1);
  d.exponent = static_cast<int>(std::strtol(std::strchr(text, 'e') + 1, nullptr, 10));
  return d;
}

// The digits of 1e-20 < |f| <= 2147483647 that stand within the fixed form's decimals: 18, or
// fewer for a small value whose later digits would fall beyond the last decimal.
decimal_digits fixed_digits(f80 magnitude) {
  const decimal_digits d = round_to_digits(magnitude, significant_digits);
  const int fitting = d.exponent + fixed_decimals + 1;
  return fitting < significant_digits ? round_to_digits(magnitude, fitting) : d;
}

// The sign, the integer digits, the point and 29 decimals: the 18 digits an f80 carries, then
// zeros. Unpadded; ten integer digits, or nine and the sign, make it wider than fixed_width.
std::string fixed_digits_image(f80 f) {
  const decimal_digits d = fixed_digits(std::fabs(f));
  std::string text;
  if (f < 0) {
    text += '-';
  }
  for (int power = std::max(d.exponent, 0); power >= -fixed_decimals; --power) {
    text += d.digit_at(power);
    if (power == 0) {
      text += '.';
    }
  }
  return text;
}

// 18 significant digits with a signed exponent of at least two digits:
// " 3.00000000000000000E+09". The non-finite values have neither an "E" nor trailing zeros.
std::string exponent_image(f80 f) {
  if (std::isnan(f)) {
    return "NaN";
  }
  if (std::isinf(f)) {
    return f < 0 ? "-Inf" : " Inf";
  }
  char text[32];
  const int length = std::snprintf(text, sizeof text, "% .*LE", significant_digits - 1, f);
  return {text, static_cast<std::size_t>(length)};
}

// The raw text in one of the three forms.
std::string f80_to_bad_str(f80 f) {
  const f80 magnitude = std::fabs(f);
  if (magnitude <= fixed_upper_bound) {
    const std::int32_t r = float_80::to_int32(f);
    if (std::fabs(f - r) <= integral_tolerance * magnitude) {
      return integer_image(r);
    }
    if (magnitude > fixed_lower_bound) {
      const std::string text = fixed_digits_image(f);
      // A value too wide for the fixed form still shows, in the exponent form.
      if (text.size() <= fixed_width) {
        return std::string(fixed_width - text.size(), ' ') + text;
      }
    }
  }
  return exponent_image(f);
}

// Drops the leading blanks, the zeros at the end of the significand (with the point when nothing
// follows it) and an exponent whose digits are all zero. Digits before the point stay.
std::string trim_0(std::string_view s) {
  const std::size_t epos = std::min(s.find('E'), s.size());
  const std::size_t first = s.find_first_not_of(' ');
  std::size_t b = epos - 1;
  while (b > first && s[b] == '0') {
    --b;
    if (s[b] == '.') {
      --b;
      break;
    }
  }
  std::string result(s.substr(first, b + 1 - first));
  const std::string_view exponent = s.substr(epos);  // "E", its sign, its digits; or nothing
  if (exponent.find_first_not_of('0', 2) != std::string_view::npos) {
    result += exponent;
  }
  return result;
}

}  // namespace

std::string f80_to_str(f80 f) {
  return trim_0(f80_to_bad_str(f));
}

}  // namespace plotwork
