#pragma once
// One call of an f80 function with what it must give: a value bit for bit, some NaN, or an error.

#include <gtest/gtest.h>

#include <ostream>

#include "expected_outcome.h"
#include "float_80/f80.h"

// The value as the compiler cannot know it, so that a primitive over it runs in libm as it does
// inside the functions under test, instead of being folded at compile time.
inline f80 opaque(f80 value) {
  volatile f80 hidden = value;
  return hidden;
}

using namespace expected_outcome;

struct call_case {
  const char* text;
  f80 (*call)();
  expectation expected;
};

inline void PrintTo(const call_case& c, std::ostream* out) {
  *out << c.text;
}

inline void expect_outcome(const call_case& c) {
  expect_outcome_of(c.call, c.expected);
}
