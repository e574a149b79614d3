#pragma once
// What a computation must give: a value bit for bit, some NaN, or an error,
// named by its full name.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "float_80/bits.h"
#include "float_80/f80.h"
#include "runtime/named_error.h"

namespace expected_outcome {

enum class outcome { bits, some_nan, raises };

struct expectation {
  outcome kind;
  f80 value;
  const char* error;  // the full name, when kind is raises
};

inline expectation gives(f80 value) {
  return {outcome::bits, value, nullptr};
}
inline constexpr expectation gives_nan{outcome::some_nan, 0, nullptr};
constexpr expectation raises(const char* full_name) {
  return {outcome::raises, 0, full_name};
}
inline constexpr expectation raises_argument_error = raises("ARGUMENT_ERROR");
inline constexpr expectation raises_constraint_error = raises("CONSTRAINT_ERROR");
inline constexpr expectation raises_assertion_error = raises("ASSERTION_ERROR");
inline constexpr expectation raises_invalid_expression =
    raises("FUNC_LIB.F80_PARSER.INVALID_EXPRESSION");

// Runs compute and checks what it gave against the expectation.
template <class Compute>
void expect_outcome_of(Compute&& compute, const expectation& expected) {
  switch (expected.kind) {
    case outcome::bits:
      EXPECT_EQ(float_80::to_bits(compute()), float_80::to_bits(expected.value));
      return;
    case outcome::some_nan:
      EXPECT_TRUE(std::isnan(compute()));
      return;
    case outcome::raises:
      try {
        const f80 value = compute();
        ADD_FAILURE() << "gave " << float_80::to_bits(value) << " instead of " << expected.error;
      } catch (const runtime::named_error& e) {
        EXPECT_EQ(std::string(e.full_name()), expected.error);
      }
      return;
  }
}

}  // namespace expected_outcome
