#include "plotwork/repeated_sum.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plotwork {
namespace {

using wide = __int128;

constexpr int significand_bits = 64;
constexpr wide binade_low = wide{1} << (significand_bits - 1);
constexpr wide binade_high = wide{1} << significand_bits;
constexpr std::uint64_t never = std::numeric_limits<std::uint64_t>::max();

std::uint64_t to_count(wide count) {
  return count >= static_cast<wide>(never) ? never : static_cast<std::uint64_t>(count);
}

// Additions within one binade, mirrored so that its values are positive: there every value is
// start * 2^unit_exponent with 2^63 <= start <= 2^64, and while the exact sum stays in that
// range each addition adds the same whole number of units.
struct trun {
  int unit_exponent;
  int sign;              // of the values
  wide start;            // the value, in units
  wide stride;           // what one addition adds, in units, mirrored
  std::uint64_t length;  // additions that add stride
};

std::uint64_t run_length(wide first_sum, wide stride, wide highest_sum) {
  if (stride > 0) {
    return to_count((highest_sum - first_sum) / stride + 1);
  }
  if (stride < 0) {
    return to_count((first_sum - binade_low) / -stride + 1);
  }
  return never;
}

// None where the next addition must be made on its own: at zero, outside the normal range, for
// an increment that leaves the binade at once, and for the odd start of a tie.
std::optional<trun> run_at(f80 value, f80 increment) {
  if (value == 0 || !std::isfinite(value) || !std::isfinite(increment)) {
    return std::nullopt;
  }
  const int exponent = std::ilogb(value);
  if (exponent < std::numeric_limits<f80>::min_exponent + significand_bits) {
    return std::nullopt;
  }
  trun run{};
  run.unit_exponent = exponent - (significand_bits - 1);
  run.sign = value < 0 ? -1 : 1;
  const f80 units = std::ldexp(run.sign * increment, -run.unit_exponent);  // exact
  if (std::fabs(units) >= 0x1p65L) {
    return std::nullopt;
  }
  const f80 whole = std::floor(units);
  const f80 fraction = units - whole;
  const wide whole_units = static_cast<wide>(whole);
  run.start = static_cast<wide>(std::ldexp(run.sign * value, -run.unit_exponent));
  if (fraction == 0.5L) {
    // A tie rounds to the even multiple: from an even start it adds the even one of the two.
    if (run.start % 2 != 0) {
      return std::nullopt;
    }
    run.stride = whole_units % 2 == 0 ? whole_units : whole_units + 1;
  } else {
    run.stride = fraction < 0.5L ? whole_units : whole_units + 1;
  }
  // The exact sums start + stride * j + units must lie within the binade, its ends included.
  const wide first_sum = run.start + whole_units;
  const wide highest_sum = binade_high - (fraction > 0 ? 1 : 0);
  if (first_sum < binade_low || first_sum > highest_sum) {
    return std::nullopt;
  }
  run.length = run_length(first_sum, run.stride, highest_sum);
  return run;
}

f80 value_after(const trun& run, std::uint64_t additions) {
  const wide units = run.start + run.stride * static_cast<wide>(additions);
  return run.sign * std::ldexp(static_cast<f80>(units), run.unit_exponent);
}

wide ceil_div(wide dividend, wide divisor) {
  return (dividend + divisor - 1) / divisor;
}

// The additions of the run after which the value is at least bound; never when it does not get
// there.
std::uint64_t additions_to_reach(const trun& run, f80 bound) {
  // Farther than 2^66 units is beyond the run: clamped, the bound stays beyond it.
  const f80 mirrored =
      std::clamp(run.sign * std::ldexp(bound, -run.unit_exponent), -0x1p66L, 0x1p66L);
  if (run.sign > 0) {
    const wide target = static_cast<wide>(std::ceil(mirrored));
    if (run.start >= target) {
      return 0;
    }
    return run.stride > 0 ? to_count(ceil_div(target - run.start, run.stride)) : never;
  }
  const wide target = static_cast<wide>(std::floor(mirrored));
  if (run.start <= target) {
    return 0;
  }
  return run.stride < 0 ? to_count(ceil_div(run.start - target, -run.stride)) : never;
}

}  // namespace

trepeated_sum add_repeatedly(f80 value, f80 increment, std::uint64_t limit, f80 bound) {
  std::uint64_t additions = 0;
  while (additions < limit && value < bound) {
    const std::optional<trun> run = run_at(value, increment);
    if (!run) {
      const f80 next = value + increment;
      if (next == value) {
        break;
      }
      value = next;
      ++additions;
      continue;
    }
    if (run->stride == 0) {
      break;
    }
    const std::uint64_t count =
        std::min({run->length, limit - additions, additions_to_reach(*run, bound)});
    value = value_after(*run, count);
    additions += count;
  }
  return {value, additions};
}

}  // namespace plotwork
