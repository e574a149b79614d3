#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "float_80/bits.h"
#include "float_80/nan.h"
#include "full_vocabulary.h"
#include "func_lib/library_functions.h"
#include "func_lib/registration.h"
#include "parser/evaluation.h"

namespace {

using namespace func_lib_testing;
using float_80::to_bits;

// The integration variable as the program finds it, before any test has run.
f80 int_var_at_start = 0.0L;

class start_state : public ::testing::Environment {
 public:
  void SetUp() override { int_var_at_start = func_lib::int_var; }
};

[[maybe_unused]] ::testing::Environment* const start_state_recorder =
    ::testing::AddGlobalTestEnvironment(new start_state);

TEST(integration_variable, IsTheNanAtStartUp) {
  EXPECT_EQ(to_bits(int_var_at_start), to_bits(float_80::nan()));
}

// The integration variable at every evaluation of the integrand, in order.
std::vector<f80> samples;

// "sampled(a)": records intvar, then gives a.
f80 sampled(const func_lib::arguments& a) {
  samples.push_back(func_lib::int_var);
  return func_lib::f80_parser::get_value(a.get_element(a.first_index()));
}

class integral_fixture {
 protected:
  integral_fixture() {
    func_lib::add_func(v.d, "sampled", "", sampled);
    samples.clear();
  }

  full_vocabulary v;
};

// A text, what it gives, and the integration variable afterwards.
struct integral_case {
  text_case expression;
  f80 int_var_after;
};

void PrintTo(const integral_case& c, std::ostream* out) {
  PrintTo(c.expression, out);
}

class integral_value : public integral_fixture, public ::testing::TestWithParam<integral_case> {};

TEST_P(integral_value, GivesTheTrapezoidalSumOrRaises) {
  expect_outcome(v, GetParam().expression);
  EXPECT_EQ(to_bits(func_lib::int_var), to_bits(GetParam().int_var_after));
}

integral_case restoring(const char* text, expectation expected) {
  return {{text, 0, expected}, float_80::nan()};
}

INSTANTIATE_TEST_SUITE_P(
    Integrals, integral_value,
    ::testing::Values(restoring("integral(intvar,0,1,10)", gives(0.5L)),
                      restoring("integral(intvar*intvar,0,1,3)", gives(0.375L)),
                      restoring("integral(1,0,1,1)", gives(1.0L)),
                      restoring("integral(intvar,1,0,10)", gives(-0.5L)),
                      restoring("integral(3,2,2,10)", gives(0.0L)),
                      // The inner upper limit is the outer variable.
                      restoring("integral(integral(1,0,intvar,100),0,1,100)", gives(0.5L)),
                      restoring("integral(0/0,0,1,100)", gives_nan),
                      // A failing integrand leaves the last sample point behind.
                      integral_case{{"integral(sqrt(intvar),-1,1,10)", 0, raises_argument_error},
                                    -1.0L},
                      // The limit on the points is checked before the integrand is evaluated.
                      restoring("integral(sqrt(-1),0,1,0/0)", raises_constraint_error),
                      restoring("integral(sqrt(-1),0,1,3e9)", raises_constraint_error),
                      restoring("integral(sqrt(-1),0,1,-3e9)", raises_constraint_error),
                      // The limits are evaluated, the lower first, before the count is checked.
                      restoring("integral(sqrt(-1),0,1)", raises_invalid_expression),
                      restoring("integral(1,sqrt(-1),ln(0))", raises_argument_error),
                      restoring("integral(1,0,ln(0))", raises_constraint_error),
                      restoring("integral(1,ln(0))", raises_constraint_error),
                      restoring("integral(1,0)", raises_assertion_error),
                      restoring("integral(1)", raises_assertion_error)));

TEST(integral_restoring, GivesBackTheValueItFound) {
  full_vocabulary v;
  func_lib::int_var = 7.0L;
  EXPECT_EQ(to_bits(v.evaluate("integral(intvar,0,1,10)")), to_bits(0.5L));
  EXPECT_EQ(to_bits(func_lib::int_var), to_bits(7.0L));
  EXPECT_EQ(to_bits(v.evaluate("intvar")), to_bits(7.0L));
}

struct point_limit {
  const char* max_points;
  std::size_t evaluations;
};

void PrintTo(const point_limit& c, std::ostream* out) {
  *out << c.max_points;
}

class integral_points : public integral_fixture, public ::testing::TestWithParam<point_limit> {};

// The final interval count i is the power of two with i < max_points <= 2i (1 for
// max_points <= 2); the integrand is evaluated i + 1 times.
TEST_P(integral_points, EvaluatesTheIntegrandOncePerPoint) {
  const std::string text =
      std::string("integral(sampled(intvar),0,1,") + GetParam().max_points + ")";
  EXPECT_EQ(to_bits(v.evaluate(text)), to_bits(0.5L));
  EXPECT_EQ(samples.size(), GetParam().evaluations);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, integral_points,
    ::testing::Values(point_limit{"-7", 2}, point_limit{"0", 2}, point_limit{"2", 2},
                      point_limit{"2.4", 2}, point_limit{"2.5", 3}, point_limit{"3", 3},
                      point_limit{"4", 3}, point_limit{"5", 5}, point_limit{"8", 5},
                      point_limit{"9", 9}, point_limit{"16", 9}, point_limit{"17", 17},
                      point_limit{"32", 17}, point_limit{"100", 65}, point_limit{"1000", 513}));

class integral_sampling : public integral_fixture, public ::testing::Test {};

// f(A) first, then f(B) as (B - A) + A, then the midpoints of each halving in order.
TEST_F(integral_sampling, VisitsTheEndsThenTheMidpoints) {
  EXPECT_EQ(to_bits(v.evaluate("integral(sampled(1),2,6,5)")), to_bits(4.0L));
  EXPECT_EQ(samples, (std::vector<f80>{2, 6, 4, 3, 5}));
}

// A NaN sum leaves the loop before the intervals are doubled.
TEST_F(integral_sampling, StopsAtTheFirstNan) {
  EXPECT_TRUE(std::isnan(v.evaluate("integral(sampled(0/0),0,1,100)")));
  EXPECT_EQ(samples.size(), 3u);
}

}  // namespace
