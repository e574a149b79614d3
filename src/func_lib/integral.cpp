#include <cmath>
#include <cstdint>
#include <limits>

#include "float_80/bits.h"
#include "float_80/conversion.h"
#include "float_80/nan.h"
#include "func_lib/arguments.h"
#include "runtime/named_error.h"

namespace func_lib {

// Dynamic initialisation runs after float_80 has set up the x87 state and its NaN.
f80 int_var = float_80::nan();

namespace {

// The interval count after one more halving; it is a 32-bit signed integer.
std::int32_t doubled(std::int32_t intervals) {
  if (intervals > std::numeric_limits<std::int32_t>::max() / 2) {
    throw runtime::constraint_error("interval count beyond the 32-bit range");
  }
  return 2 * intervals;
}

// A number read at every sample point, kept with its double form where that
// is exact (see float_80::is_exact_double): the limits 0 and 1 of most
// integrals are.
class sample_term {
 public:
  explicit sample_term(f80 value)
      : value_(value),
        as_double_(static_cast<double>(value)),
        is_double_(float_80::is_exact_double(value)) {}

  f80 value() const { return is_double_ ? static_cast<f80>(as_double_) : value_; }

 private:
  f80 value_;
  double as_double_;
  bool is_double_;
};

// The interval of an integral, its points reached as lower + width * t.
struct interval {
  sample_term lower;
  sample_term width;  // upper - lower
};

// Sets intvar to the point at t = k / n of the interval. Out of line: x87
// registers do not survive the integrand's evaluation, so values kept in the
// caller's registers would be stored and loaded again around every sample,
// each an 80-bit access that is microcoded; here they are loaded once each.
[[gnu::noinline]] void place_int_var(const interval& range, std::int32_t k, std::int32_t n) {
  int_var = range.width.value() * (static_cast<f80>(k) / static_cast<f80>(n)) + range.lower.value();
}

}  // namespace

// The limits are evaluated before anything else, with intvar unchanged, so an
// inner integral's limits may depend on the enclosing integral's variable.
// An exception from the integrand leaves at once and leaves intvar at the last
// sample point; only a completed integral restores it.
f80 integral(const arguments& a) {
  const f80 lower = argument(a, 2);
  const f80 upper = argument(a, 3);
  const f80 last_int_var = int_var;
  require_count(a, 4);
  const std::int32_t max_points = float_80::to_int32(argument(a, 4));
  const f80_parser::afunc_tree integrand = a.get_element(a.first_index());

  const interval range{sample_term(lower), sample_term(upper - lower)};
  // The integrand at lower + (upper - lower) * k / n.
  const auto sample = [&](std::int32_t k, std::int32_t n) {
    place_int_var(range, k, n);
    return f80_parser::get_value(integrand);
  };

  std::int32_t intervals = 1;
  const f80 at_lower = sample(0, 1);
  f80 s = (at_lower + sample(1, 1)) * 0.5L;
  // Each pass adds the midpoints of the current intervals, so no point is sampled twice.
  for (;;) {
    const std::int32_t n = doubled(intervals);
    if (n >= max_points) {
      break;
    }
    f80 midpoints = 0.0L;
    for (std::int32_t j = 1; j <= intervals; ++j) {
      midpoints = sample(2 * j - 1, n) + midpoints;
    }
    s = s + midpoints;
    if (std::isnan(s)) {
      break;
    }
    intervals = n;
  }
  int_var = last_int_var;
  return ((upper - lower) * s) / static_cast<f80>(intervals);
}

}  // namespace func_lib
