/*
 * Checks what the library functions give or raise, by two routes. The text cases evaluate an
 * expression through a vocabulary with a given value of x and compare the outcome, a value or an
 * error, with the expectation in the row. The direct calls bypass the text: a row's operands
 * become constant nodes in a vector, and the function is called on that vector. Between them the
 * rows fix special values such as signed zeros and NaN, the order in which operands run, and the
 * errors for a wrong number of operands.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "debug_options/checked_ref.h"
#include "float_80/bits.h"
#include "float_80/constants.h"
#include "float_80/elementary_functions.h"
#include "full_vocabulary.h"
#include "func_lib/library_functions.h"
#include "parser/evaluation.h"

namespace {

namespace ef = float_80::elementary_functions;
using namespace func_lib_testing;
using float_80::from_bits;
using func_lib::f80_parser::afunc_tree;
using func_lib::f80_parser::func_tree;
using func_lib::f80_parser::token_kind;

constexpr f80 infinity = std::numeric_limits<f80>::infinity();

class library_function : public ::testing::TestWithParam<text_case> {
 protected:
  // GoogleTest builds a new fixture object for each row, so a row gets a vocabulary of its own and
  // nothing stored in v carries over to the next one.
  full_vocabulary v;
};

TEST_P(library_function, GivesItsValueOrRaises) {
  expect_outcome(v, GetParam());
}

// The second field is the value of x, so "x^2" with -3 shows that a negative base raises even for
// a whole exponent. "8-3-1" is (8-3)-1 = 4, not 8-(3-1) = 6, while "2^3^2" is 2^9 = 512, not 8^2 =
// 64. IEEE addition of two negative zeros gives -0, yet "-0+-0" must give +0, as a sum that starts
// from +0 does. "ln(ln(0),2,3)" must fail on its three operands before ln(0) can raise its own
// error.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, library_function,
    ::testing::Values(
        text_case{"-0", 0, gives(-0.0L)}, text_case{"-0+-0", 0, gives(0.0L)},
        text_case{"++(-0,-0)", 0, gives(0.0L)},
        // The sign of the default NaN flips too.
        text_case{"-(0/0)", 0, gives(from_bits(0x7FFF, 0xC000000000000000))},
        text_case{"1/0", 0, gives(infinity)}, text_case{"-1/0", 0, gives(-infinity)},
        text_case{"0/0", 0, gives_nan}, text_case{"8-3-1", 0, gives(4.0L)},
        text_case{"2^3^2", 0, gives(512.0L)}, text_case{"x^2", -3, raises_argument_error},
        text_case{"x^0.5", 4, gives(2.0L)}, text_case{"0^0", 0, raises_argument_error},
        text_case{"++(1,2,3)", 0, gives(6.0L)}, text_case{"**(2,3,4)", 0, gives(24.0L)},
        text_case{"ln(1)", 0, gives(0.0L)}, text_case{"ln(8,2)", 0, gives(ef::log(8.0L, 2.0L))},
        text_case{"ln(8,1)", 0, raises_argument_error},
        text_case{"ln(0)", 0, raises_constraint_error},
        text_case{"ln(ln(0),2,3)", 0, raises_invalid_expression},
        // Chains whose operands are leaves, pairs of leaves, calls and "++" nodes.
        text_case{"x*x+x*x-x/2+3*x+1", 2, gives(14.0L)},
        text_case{"++(2,3)*4-1/4", 0, gives(19.75L)}, text_case{"1-x*-0", 0, gives(1.0L)},
        text_case{"-0*1+-0", 0, gives(0.0L)}, text_case{"x-x+1/0-1/0", 5, gives_nan}));

// trunc rounds down and not toward zero, so trunc(-2.5) is -3 and frac(-2.5) is -2.5 - (-3) = 0.5.
// The fraction can therefore reach 1: for -1e-30 it is 1 - 1e-30, which rounds to 1.0 in f80. For
// infinity the difference is infinity minus infinity, a NaN.
INSTANTIATE_TEST_SUITE_P(IntegerParts, library_function,
                         ::testing::Values(text_case{"trunc(-2.5)", 0, gives(-3.0L)},
                                           text_case{"trunc(2.5)", 0, gives(2.0L)},
                                           text_case{"trunc(-1/0)", 0, gives(-infinity)},
                                           text_case{"frac(-2.5)", 0, gives(0.5L)},
                                           text_case{"frac(3)", 0, gives(0.0L)},
                                           text_case{"frac(-1e-30)", 0, gives(1.0L)},
                                           text_case{"frac(1/0)", 0, gives_nan},
                                           text_case{"abs(-0)", 0, gives(0.0L)},
                                           text_case{"abs(-2.5)", 0, gives(2.5L)}));

// The first argument of poly is the point and the rest are coefficients: poly(2,1,0,1) is 1 + 0*2
// + 1*4 = 5, and without coefficients the sum is 0. A lone coefficient at an infinite point still
// gives NaN, so the point takes part in the arithmetic even then. case takes its second argument
// when the first is >= 0, which holds for -0 but not for NaN. Only the chosen branch may run: with
// x = -4, sqrt(x) would raise.
INSTANTIATE_TEST_SUITE_P(
    PolynomialAndCase, library_function,
    ::testing::Values(text_case{"poly(2,1,0,1)", 0, gives(5.0L)},
                      text_case{"poly(2)", 0, gives(0.0L)}, text_case{"poly(1/0,3)", 0, gives_nan},
                      text_case{"case(-1,10,20)", 0, gives(20.0L)},
                      text_case{"case(0,10,20)", 0, gives(10.0L)},
                      text_case{"case(-0,10,20)", 0, gives(10.0L)},
                      text_case{"case(0/0,10,20)", 0, gives(20.0L)},
                      text_case{"case(x,sqrt(x),0)", -4, gives(0.0L)},
                      text_case{"case(x,sqrt(x),0)", 4, gives(2.0L)},
                      text_case{"case(ln(0),2)", 0, raises_invalid_expression},
                      text_case{"case(ln(0),2,3,4)", 0, raises_invalid_expression}));

// Each key reaches its own elementary function; the wrong count is found before the argument.
INSTANTIATE_TEST_SUITE_P(
    SingleArgument, library_function,
    ::testing::Values(text_case{"exp(x)", 0.5L, gives(ef::exp(0.5L))},
                      text_case{"sqrt(x)", 0.5L, gives(ef::sqrt(0.5L))},
                      text_case{"sin(x)", 0.5L, gives(ef::sin(0.5L))},
                      text_case{"cos(x)", 0.5L, gives(ef::cos(0.5L))},
                      text_case{"tg(x)", 0.5L, gives(ef::tan(0.5L))},
                      text_case{"ctg(x)", 0.5L, gives(ef::cot(0.5L))},
                      text_case{"arcsin(x)", 0.5L, gives(ef::arcsin(0.5L))},
                      text_case{"arccos(x)", 0.5L, gives(ef::arccos(0.5L))},
                      text_case{"arctg(x)", 0.5L, gives(ef::arctan(0.5L, 1.0L))},
                      text_case{"arcctg(x)", 0.5L, gives(ef::arctan(1.0L, 0.5L))},
                      text_case{"arctg(0)", 0, gives(0.0L)},
                      text_case{"arcctg(0)", 0, gives(float_80::half_pi)},
                      text_case{"arcctg(-1)", 0, gives(float_80::pi - float_80::quarter_pi)},
                      text_case{"arcctg(1)", 0, gives(float_80::quarter_pi)},
                      text_case{"sin(ln(0),2)", 0, raises_invalid_expression},
                      text_case{"tg(1,2)", 0, raises_invalid_expression},
                      text_case{"cos(1,2)", 0, raises_invalid_expression},
                      text_case{"exp(ln(0),1)", 0, raises_invalid_expression}));

// Which operand is evaluated first shows in which of two failing operands raises:
// sqrt(-1) raises argument_error, ln(0) constraint_error.
INSTANTIATE_TEST_SUITE_P(
    EvaluationOrder, library_function,
    ::testing::Values(text_case{"sqrt(-1)^ln(0)", 0, raises_constraint_error},
                      text_case{"sqrt(-1)/ln(0)", 0, raises_argument_error},
                      text_case{"sqrt(-1)-ln(0)", 0, raises_argument_error},
                      text_case{"ln(sqrt(-1),ln(0))", 0, raises_constraint_error},
                      text_case{"poly(sqrt(-1),ln(0))", 0, raises_argument_error},
                      text_case{"poly(2,sqrt(-1),ln(0))", 0, raises_argument_error},
                      text_case{"++(sqrt(-1),ln(0))", 0, raises_argument_error},
                      text_case{"**(sqrt(-1),ln(0))", 0, raises_argument_error},
                      text_case{"case(1,10,ln(0))", 0, gives(10.0L)},
                      text_case{"sqrt(-1)+1+ln(0)", 0, raises_argument_error},
                      text_case{"1+ln(0)*sqrt(-1)", 0, raises_constraint_error},
                      text_case{"1*x+sqrt(-1)/ln(0)", 0, raises_argument_error},
                      // A variable on the right is read after the left operand ran.
                      text_case{"integral(intvar,0,1,4)+intvar", 0, gives_nan}));

// "2e" reads as the number 2 with an exponent that has no digits, not as 2 followed by the
// constant e. Outside an integral, intvar reads as NaN whatever x is.
INSTANTIATE_TEST_SUITE_P(
    Names, library_function,
    ::testing::Values(text_case{"pi", 0, gives(from_bits(0x4000, 0xC90FDAA22168C235))},
                      text_case{"x", 3, gives(3.0L)}, text_case{"intvar", 3, gives_nan},
                      text_case{"2e", 0, gives(2.0L)}));

// Operand vectors that the parser never builds: no operands, too many for an
// operator, or a null reference (nullopt) among them.
struct direct_call {
  // Only labels the row in test output; the function called is the one in the next field.
  const char* name;
  f80 (*function)(const func_lib::arguments&);
  std::vector<std::optional<f80>> operands;
  expectation expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failing row would show as raw bytes.
void PrintTo(const direct_call& c, std::ostream* out) {
  *out << c.name;
}

// Constant nodes, or null references, indexed from 5, so that argument k is
// found from first_index.
class constant_operands {
 public:
  explicit constant_operands(const std::vector<std::optional<f80>>& values) {
    std::vector<afunc_tree> nodes;
    for (const std::optional<f80>& value : values) {
      if (!value) {
        // A missing operand keeps its place in the vector, so {6, nullopt} still counts as two
        // operands and div fails on the null one, not on the count.
        nodes.emplace_back();
        continue;
      }
      func_tree leaf;
      leaf.kind = token_kind::CONST;
      leaf.n = *value;
      // The local leaf ends with this pass of the loop. What is stored refers to the node that
      // make_checked builds from it, which has to last until the destructor releases it.
      nodes.push_back(debug_options::make_checked<func_tree>(leaf));
    }
    // With first index 5, the operands 6 and 3 of div sit at 5 and 6. A function that assumed its
    // first operand at index 0 or 1 would miss them.
    operands_ =
        func_lib::arguments::to_vector(nodes.data(), 5, static_cast<std::int32_t>(nodes.size()));
  }
  // The nodes were made here and not by a parser, so this object must release them. The called
  // function only borrows them through a const reference.
  ~constant_operands() {
    operands_.iterate([](afunc_tree t, std::int32_t) { return del_tree(t); });
  }
  // The reference is valid only as long as this object, which therefore has to outlive the call
  // under test.
  const func_lib::arguments& get() const { return operands_; }

 private:
  func_lib::arguments operands_;
};

class library_function_call : public ::testing::TestWithParam<direct_call> {};

TEST_P(library_function_call, ChecksTheCount) {
  const direct_call& c = GetParam();
  // Declared outside the lambda, so the nodes outlive the call and are released once, at the end
  // of the test, whether the function returns or raises.
  const constant_operands operands(c.operands);
  expect_outcome_of([&] { return c.function(operands.get()); }, c.expected);
}

// Without operands a sum or product gives its neutral element, 0 or 1. The other functions have no
// such value: sub raises for none and for three, div and pow raise for a single operand, log and
// poly need at least one, and integral raises for five.
INSTANTIATE_TEST_SUITE_P(
    Counts, library_function_call,
    ::testing::Values(direct_call{"add()", func_lib::add, {}, gives(0.0L)},
                      direct_call{"mul()", func_lib::mul, {}, gives(1.0L)},
                      direct_call{"div(6,3)", func_lib::div, {6.0L, 3.0L}, gives(2.0L)},
                      direct_call{"div(6)", func_lib::div, {6.0L}, raises_invalid_expression},
                      direct_call{"pow(2)", func_lib::pow, {2.0L}, raises_invalid_expression},
                      direct_call{"sub()", func_lib::sub, {}, raises_invalid_expression},
                      direct_call{
                          "sub(1,2,3)", func_lib::sub, {1, 2, 3}, raises_invalid_expression},
                      direct_call{"log()", func_lib::log, {}, raises_invalid_expression},
                      direct_call{"poly()", func_lib::poly, {}, raises_invalid_expression},
                      direct_call{"integral(1,2,3,4,5)",
                                  func_lib::integral,
                                  {1, 2, 3, 4, 5},
                                  raises_invalid_expression}));

// A missing operand of an operator raises invalid_expression, on either side,
// and is no misuse of the pool.
INSTANTIATE_TEST_SUITE_P(
    MissingOperands, library_function_call,
    ::testing::Values(
        direct_call{"add(null,1)", func_lib::add, {std::nullopt, 1}, raises_invalid_expression},
        direct_call{"add(1,null)", func_lib::add, {1, std::nullopt}, raises_invalid_expression},
        direct_call{"add(null)", func_lib::add, {std::nullopt}, raises_invalid_expression},
        direct_call{"mul(null,2)", func_lib::mul, {std::nullopt, 2}, raises_invalid_expression},
        direct_call{"sub(null,2)", func_lib::sub, {std::nullopt, 2}, raises_invalid_expression},
        direct_call{"sub(null)", func_lib::sub, {std::nullopt}, raises_invalid_expression},
        direct_call{"div(6,null)", func_lib::div, {6, std::nullopt}, raises_invalid_expression},
        direct_call{"div(null,2)", func_lib::div, {std::nullopt, 2}, raises_invalid_expression}));

}  // namespace
