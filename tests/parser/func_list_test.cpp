/*
 * Checks how a text is cut into a list of parsed expressions and how that list is enumerated,
 * evaluated, copied and released. Each test sends a text through parse, which fills fl and moves
 * position, then walks the list with enum_nodes. The dictionary holds the address of the fixture's
 * x, so a test can assign x after parsing and see the new value in the next evaluation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/func_list.h"
#include "pool_balance.h"
#include "test_vocabulary.h"

namespace {

using namespace func_lib::f80_parser;
using test_vocabulary::terminated;

class func_list_test : public pool_balance {
 protected:
  void SetUp() override {
    pool_balance::SetUp();
    test_vocabulary::fill(*d, &x);
  }
  // The list and the dictionary must both be gone before the base class compares block counts,
  // since the fixture's members are destroyed only later.
  void TearDown() override {
    fl.release();
    d.reset();
    pool_balance::TearDown();
  }

  // The NUL added by terminated gives read_integer a non-digit to stop at when a number ends the
  // text.
  void parse(const std::string& s) {
    text = terminated(s);
    position = 1;
    do_func_list<test_vocabulary::read_integer>({text, 1}, *d, position, fl);
  }

  // The full name of the exception, "" when parsing succeeded.
  std::string parse_error(const std::string& s) {
    try {
      parse(s);
    } catch (const runtime::named_error& e) {
      return e.full_name();
    }
    return "";
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> r;
    enum_nodes(fl, [&](const parsed_function& pf, int) {
      r.push_back(to_string(get_expression(pf)));
      return true;
    });
    return r;
  }

  number x = 0;
  std::unique_ptr<func_dictionary::dictionary> d = std::make_unique<func_dictionary::dictionary>();
  func_list fl;
  std::string text;
  std::int32_t position = 1;
};

TEST_F(func_list_test, SplitsATextIntoExpressions) {
  struct row {
    const char* text;
    std::vector<std::string> expressions;
  };
  // A blank goes to the expression it precedes and a delimiter to the one it ends, so "x,,x" has a
  // middle expression of just ",". The rows share fl, so the counts also show that each parse
  // replaces the previous list.
  for (const row& r :
       {row{"", {}}, row{"sin(x) cos(x)", {"sin(x)", " cos(x)"}}, row{"2x", {"2", "x"}},
        row{"x,x^2", {"x,", "x^2"}}, row{"x,,x", {"x,", ",", "x"}}, row{"x)", {"x)"}},
        row{"()", {"()"}}, row{"1 (", {"1", " ("}}}) {
    EXPECT_EQ(parse_error(r.text), "") << r.text;
    EXPECT_EQ(texts(), r.expressions) << r.text;
    EXPECT_EQ(get_count(fl), static_cast<int>(r.expressions.size()));
  }
}

// "sin(x)" fills indices 1 to 6, so the second expression starts with the blank at 7.
TEST_F(func_list_test, SecondExpressionKeepsItsStartIndex) {
  parse("sin(x) cos(x)");
  std::int32_t first = 0;
  enum_nodes(fl, [&](const parsed_function& pf, int index) {
    first = get_expression(pf).first_index();
    return index < 2;
  });
  EXPECT_EQ(first, 7);
}

TEST_F(func_list_test, FailuresKeepTheExpressionsBefore) {
  struct row {
    const char* text;
    const char* error;
    std::int32_t position;
    std::vector<std::string> kept;
  };
  // In "1 2**3" the longest match reads "**" as a function, not as two operators. The expression "
  // 2" therefore ends there, and the third one fails because "3" stands where the opening bracket
  // should; position 7 is just after that "3".
  for (const row& r : {row{"x ", "FUNC_LIB.F80_PARSER.INVALID_EXPRESSION", 2, {"x"}},
                       row{"x$", "FUNC_LIB.F80_PARSER.INVALID_EXPRESSION", 2, {"x"}},
                       row{"2*", "FUNC_LIB.F80_PARSER.INVALID_ARGUMENT", 3, {"2"}},
                       row{"1 2**3", "FUNC_LIB.F80_PARSER.INVALID_ARGUMENT", 7, {"1", " 2"}},
                       row{"x (1", "FUNC_LIB.F80_PARSER.BAD_BRACKETS", 5, {"x"}}}) {
    EXPECT_EQ(parse_error(r.text), r.error) << r.text;
    EXPECT_EQ(position, r.position) << r.text;
    EXPECT_EQ(texts(), r.kept) << r.text;
    EXPECT_EQ(get_count(fl), static_cast<int>(r.kept.size()));
  }
}

// Parsing accepts the lone "," in the middle; the error comes only when that expression is
// evaluated.
TEST_F(func_list_test, EmptyExpressionsRaiseWhenEvaluated) {
  parse("x,,x");
  std::vector<bool> raised;
  enum_nodes(fl, [&](const parsed_function& pf, int) {
    try {
      eval_function(pf);
      raised.push_back(false);
    } catch (const invalid_expression&) {
      raised.push_back(true);
    }
    return true;
  });
  EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
  EXPECT_THROW(get_value(afunc_tree()), invalid_expression);
}

TEST_F(func_list_test, EnumerationStopsAfterFalse) {
  parse("1 2 3 4");
  std::vector<int> visited;
  enum_nodes(fl, [&](const parsed_function&, int index) {
    visited.push_back(index);
    return index != 2;
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 2}));
}

// The tree refers to x by address, so one parse serves both evaluations: 2*2+1 is 5 and 3*3+1 is
// 10.
TEST_F(func_list_test, VariableIsReadAtEveryEvaluation) {
  parse("x*x+1");
  const parsed_function& pf = fl.head->func;
  x = 2;
  EXPECT_EQ(eval_function(pf), 5.0L);
  x = 3;
  EXPECT_EQ(eval_function(pf), 10.0L);
}

// The source list is replaced and then released before the copy is evaluated. With x at 4 the copy
// still gives 4+1 and 2*4.
TEST_F(func_list_test, CopiesOutliveTheirSource) {
  parse("x+1 2*x");
  func_list copy = fl;
  parse("7");
  fl.release();
  x = 4;
  std::vector<number> values;
  enum_nodes(copy, [&](const parsed_function& pf, int) {
    values.push_back(eval_function(pf));
    return true;
  });
  EXPECT_EQ(values, (std::vector<number>{5, 8}));
  EXPECT_EQ(get_count(copy), 2);
}

// The handles must differ, and the copied tree must still print in full after the source nodes are
// released.
TEST_F(func_list_test, ParsedFunctionCopiesShareNoNodes) {
  parse("sin(x+1)");
  parsed_function copy = fl.head->func;
  EXPECT_FALSE(copy.tree == fl.head->func.tree);
  EXPECT_EQ(test_vocabulary::shape(copy.tree), "sin(+(x, 1))");
  fl.release();
  EXPECT_EQ(test_vocabulary::shape(copy.tree), "sin(+(x, 1))");
}

TEST_F(func_list_test, LongListsAreReleasedWithoutRecursion) {
  std::string s;
  for (int i = 0; i < 200000; ++i) {
    s += "x ";
  }
  // The last "x" has no blank after it, because a trailing blank would raise INVALID_EXPRESSION.
  // It makes the count 200001.
  s += "x";
  parse(s);
  EXPECT_EQ(get_count(fl), 200001);
  func_list copy = fl;
  EXPECT_EQ(get_count(copy), 200001);
}

}  // namespace
