#pragma once
// One call of an f80 function with what it must give: a value bit for bit, some NaN, or an error.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "float_80/bits.h"
#include "float_80/f80.h"
#include "runtime/named_error.h"

// The value as the compiler cannot know it, so that a primitive over it runs in libm as it does
// inside the functions under test, instead of being folded at compile time.
inline f80 opaque(f80 value) {
  volatile f80 hidden = value;
  return hidden;
}

enum class outcome { bits, some_nan, argument_error, constraint_error };

struct expectation {
  outcome kind;
  f80 value;
};

inline expectation gives(f80 value) {
  return {outcome::bits, value};
}
inline constexpr expectation gives_nan{outcome::some_nan, 0};
inline constexpr expectation raises_argument_error{outcome::argument_error, 0};
inline constexpr expectation raises_constraint_error{outcome::constraint_error, 0};

struct call_case {
  const char* text;
  f80 (*call)();
  expectation expected;
};

inline void PrintTo(const call_case& c, std::ostream* out) {
  *out << c.text;
}

inline void expect_outcome(const call_case& c) {
  switch (c.expected.kind) {
    case outcome::bits:
      EXPECT_EQ(float_80::to_bits(c.call()), float_80::to_bits(c.expected.value));
      break;
    case outcome::some_nan:
      EXPECT_TRUE(std::isnan(c.call()));
      break;
    case outcome::argument_error:
      EXPECT_THROW(c.call(), runtime::argument_error);
      break;
    case outcome::constraint_error:
      EXPECT_THROW(c.call(), runtime::constraint_error);
      break;
  }
}
