/*
 * Checks the parsing of a single expression: the tree it builds, the text it consumes, the
 * position it leaves and the errors it raises. The fixture fills a dictionary and parse_one runs
 * do_function from index 1 on the terminated text. Tree tests compare the printed form from
 * test_vocabulary::shape, while error tests compare the exception's full name and usually the
 * position. Further tests cover reuse of a parsed_function and the nesting limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "parser/function_parser.h"
#include "pool_balance.h"
#include "test_vocabulary.h"

namespace {

using namespace func_lib::f80_parser;
using test_vocabulary::terminated;

class parser_test : public pool_balance {
 protected:
  void SetUp() override {
    pool_balance::SetUp();
    test_vocabulary::fill(*d, &x);
  }
  // The dictionary goes first, so that the base class does not count its blocks as leaked.
  void TearDown() override {
    d.reset();
    pool_balance::TearDown();
  }

  // Parses one expression from index 1 of the terminated text.
  bool parse_one(const std::string& s, parsed_function& pf) {
    text = terminated(s);
    position = 1;
    return do_function<test_vocabulary::read_integer>({text, 1}, *d, position, pf);
  }

  // The full name of what parsing raised, or "" when it succeeded.
  std::string parse_error(const std::string& s) {
    parsed_function pf;
    try {
      parse_one(s, pf);
    } catch (const runtime::named_error& e) {
      // Checked on each failure that goes through here: no partly built tree may stay in the
      // result.
      EXPECT_TRUE(pf.tree.is_null());
      return e.full_name();
    }
    return "";
  }

  number x = 0;
  std::unique_ptr<func_dictionary::dictionary> d = std::make_unique<func_dictionary::dictionary>();
  std::string text;
  std::int32_t position = 1;
};

struct shape_case {
  const char* text;
  const char* tree;
};

class tree_shapes : public parser_test, public ::testing::WithParamInterface<shape_case> {};

TEST_P(tree_shapes, BuildsTheTree) {
  parsed_function pf;
  ASSERT_TRUE(parse_one(GetParam().text, pf));
  EXPECT_EQ(test_vocabulary::shape(pf.tree), GetParam().tree);
}

// Equal priorities group to the left, as in "8-3-1", except for the right-associated "^". Prefix
// minus binds tighter than "^", so "-x^2" squares the negated x. Parsing stops where an expression
// ends: "2 3" and "2x" yield just "2" and leave the rest unread. "()" and "(" succeed with a null
// tree instead of raising.
INSTANTIATE_TEST_SUITE_P(
    precedence_and_association, tree_shapes,
    ::testing::Values(shape_case{"1+2*3+4", "+(+(1, *(2, 3)), 4)"},
                      shape_case{"8-3-1", "-(-(8, 3), 1)"}, shape_case{"2^3^2", "^(2, ^(3, 2))"},
                      shape_case{"2*3^2", "*(2, ^(3, 2))"}, shape_case{"-x^2", "^(-(x), 2)"},
                      shape_case{"-2^2", "^(-(2), 2)"}, shape_case{"2*-3", "*(2, -(3))"},
                      shape_case{"--x", "-(-(x))"}, shape_case{"(1+2)*3", "*(+(1, 2), 3)"},
                      shape_case{"sin(x+1)*2", "*(sin(+(x, 1)), 2)"},
                      shape_case{"++(1,2,3)", "++(1, 2, 3)"}, shape_case{"((1))", "1"},
                      shape_case{"sin (x)", "sin(x)"}, shape_case{"exp(1)", "exp(1)"},
                      shape_case{" 1 + 2 ", "+(1, 2)"}, shape_case{"2 3", "2"},
                      shape_case{"2x", "2"}, shape_case{"x)", "x"}, shape_case{"()", "null"},
                      shape_case{"(", "null"}, shape_case{"e+x", "+(e, x)"}));

struct error_case {
  const char* text;
  const char* error;
  std::int32_t position;  // just after the last consumed token
};

class parse_errors : public parser_test, public ::testing::WithParamInterface<error_case> {};

TEST_P(parse_errors, RaisesWithPositionAfterLastToken) {
  EXPECT_EQ(parse_error(GetParam().text), GetParam().error);
  EXPECT_EQ(position, GetParam().position);
}

constexpr const char* ia = "FUNC_LIB.F80_PARSER.INVALID_ARGUMENT";
constexpr const char* bb = "FUNC_LIB.F80_PARSER.BAD_BRACKETS";

// A call left without its closing bracket raises INVALID_ARGUMENT, a grouping bracket raises
// BAD_BRACKETS. In "sin(1+(2*3)" the inner group is closed and the call is not, so the error is
// INVALID_ARGUMENT at 12, after all 11 bytes. Blanks after the last consumed token do not move the
// position: "((1) " stops at 5, just like "((1)".
INSTANTIATE_TEST_SUITE_P(syntax, parse_errors,
                         ::testing::Values(error_case{"+2", ia, 2}, error_case{"*2", ia, 2},
                                           error_case{"-", ia, 2}, error_case{"- ,", ia, 4},
                                           error_case{"sin x", ia, 6}, error_case{"sin", ia, 4},
                                           error_case{"sin(1", ia, 6}, error_case{"sin(1,)", ia, 8},
                                           error_case{"sin()", ia, 6},
                                           error_case{"sin(1 2)", ia, 6}, error_case{"sin(", ia, 5},
                                           error_case{"2*)", ia, 4}, error_case{"2*,3", ia, 4},
                                           error_case{"(1+2", bb, 5}, error_case{"(1,2)", bb, 4},
                                           error_case{"((1)", bb, 5}, error_case{"((1) ", bb, 5},
                                           error_case{"(sin(x)", bb, 8}, error_case{"(1 2)", bb, 3},
                                           error_case{"sin(1+(2*3)", ia, 12}));

// Parsing starts in the middle of the text, yet indices still refer to the whole of it: "sin(x)"
// fills 5 to 10 and the position ends at 11.
TEST_F(parser_test, ConsumedTextKeepsItsIndices) {
  parsed_function pf;
  text = terminated("x+1 sin(x)");
  position = 5;
  ASSERT_TRUE(do_function<test_vocabulary::read_integer>({text, 1}, *d, position, pf));
  EXPECT_EQ(to_string(pf.expression), "sin(x)");
  EXPECT_EQ(pf.expression.first_index(), 5);
  EXPECT_EQ(position, 11);
}

// Blanks alone are not an error here: the result is false and the position stays at the start.
TEST_F(parser_test, BlanksOnlyConsumeNothing) {
  parsed_function pf;
  EXPECT_FALSE(parse_one("   ", pf));
  EXPECT_TRUE(pf.tree.is_null());
  EXPECT_EQ(pf.expression.get_length(), 0);
  EXPECT_EQ(position, 1);
}

// Both the operator and the blank before it are given back, so the position is 2, just after the
// "2".
TEST_F(parser_test, OperatorWithNothingAfterItIsGivenBack) {
  parsed_function pf;
  ASSERT_TRUE(parse_one("2 *", pf));
  EXPECT_EQ(test_vocabulary::shape(pf.tree), "2");
  EXPECT_EQ(position, 2);
}

// One result object is used for all three parses. A failure clears its tree but leaves the
// expression text of the last success.
TEST_F(parser_test, ReparsingReleasesThePreviousTree) {
  parsed_function pf;
  ASSERT_TRUE(parse_one("1+2", pf));
  ASSERT_TRUE(parse_one("sin(x)", pf));
  EXPECT_EQ(test_vocabulary::shape(pf.tree), "sin(x)");
  EXPECT_THROW(parse_one("(1", pf), runtime::named_error);
  EXPECT_TRUE(pf.tree.is_null());
  EXPECT_EQ(to_string(pf.expression), "sin(x)");  // kept from the last success
}

// Deep input must fail cleanly instead of exhausting the stack, and leak nothing.
// The operators of this vocabulary are not marked left_chain, so a chain of them nests too.
struct deep_case {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string text;
};

class deep_input : public parser_test, public ::testing::WithParamInterface<deep_case> {};

TEST_P(deep_input, RaisesNestingTooDeep) {
  EXPECT_EQ(parse_error(GetParam().text), "FUNC_LIB.F80_PARSER.NESTING_TOO_DEEP");
}

std::string repeated(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) {
    r += s;
  }
  return r;
}

// Each row reaches the limit by a different route. Repeated "+1" deepens the left operand, as in
// +(+(1, 1), 1), while repeated "^2" deepens the right one, as in ^(2, ^(2, 2)).
INSTANTIATE_TEST_SUITE_P(
    limits, deep_input,
    ::testing::Values(deep_case{"brackets", repeated("(", 200000) + "1" + repeated(")", 200000)},
                      deep_case{"prefix_minus", repeated("-", 200000) + "1"},
                      deep_case{"sum_without_chain_step", "1" + repeated("+1", 300000)},
                      deep_case{"right_power_chain", "2" + repeated("^2", 300000)},
                      deep_case{"nested_calls", repeated("sin(", 100000) + "x"}),
    [](const auto& row) { return row.param.name; });

TEST_F(parser_test, NestingJustBelowTheLimitParsesAndEvaluates) {
  // Derived from max_depth so that the test follows a changed limit. The sum has max_depth - 2
  // additions on top of the first 1, hence the value max_depth - 1. Evaluation and copying must
  // also cope with a tree this deep.
  const int n = max_depth - 2;
  parsed_function pf;
  ASSERT_TRUE(parse_one(repeated("(", n) + "1" + repeated(")", n), pf));
  EXPECT_EQ(get_value(pf.tree), 1.0L);
  ASSERT_TRUE(parse_one("1" + repeated("+1", max_depth - 2), pf));
  EXPECT_EQ(get_value(pf.tree), static_cast<number>(max_depth - 1));
  parsed_function copy = pf;
  EXPECT_EQ(get_value(copy.tree), static_cast<number>(max_depth - 1));
}

// Arguments add width, not depth: 99999 times "1," and a last "1" make 100000 children of one
// node, which stays within the nesting limit.
TEST_F(parser_test, ManyArgumentsMakeAFlatTree) {
  parsed_function pf;
  ASSERT_TRUE(parse_one("++(" + repeated("1,", 99999) + "1)", pf));
  EXPECT_EQ(get_value(pf.tree), 100000.0L);
}

}  // namespace
