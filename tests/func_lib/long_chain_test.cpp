// Left-associated chains of operators of any length, with the vocabulary the
// program registers: evaluated, copied and released without recursion along
// the chain, giving what a left-to-right fold gives bit for bit, and leaving
// no block in the pool. What truly nests stays limited.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "debug_options/checked_pool.h"
#include "float_80/bits.h"
#include "full_vocabulary.h"
#include "func_lib/f80_parser.h"
#include "parser/evaluation.h"

namespace {

using namespace func_lib::f80_parser;
using func_lib_testing::full_vocabulary;

constexpr int chain_terms = 300000;

// Terms drawn at random from these give sums and differences that wander far
// from zero and back, and products and quotients that round at every step, so
// that a term left out, taken twice or combined in another order changes the
// bits.
const std::vector<std::string> additive = {"1e15", "0.1", "3", "-1e15", "0.7", "7.25"};
const std::vector<std::string> multiplicative = {"1.0001",  "0.9999", "1.00003",
                                                 "0.99997", "1.1",    "0.9"};

struct chain {
  std::string text;
  f80 value;  // the left-to-right fold of the terms' values
};

std::string repeated(const std::string& s, int n) {
  std::string r;
  for (int k = 0; k < n; ++k) {
    r += s;
  }
  return r;
}

// The vocabulary, and a parse of one expression into a list that the test then owns.
class long_chain : public ::testing::Test {
 protected:
  void SetUp() override { blocks_at_start_ = debug_options::d_pool.allocated_blocks(); }
  void TearDown() override {
    EXPECT_EQ(debug_options::d_pool.allocated_blocks(), blocks_at_start_) << "blocks leaked";
  }

  void parse(const std::string& text, func_list& fl) {
    std::string terminated = text;
    terminated.push_back('\0');
    std::int32_t position = 1;
    do_func_list({terminated, 1}, v_.d, position, fl);
    ASSERT_EQ(get_count(fl), 1);
  }

  // A chain of terms drawn from `terms` joined by `op`, each term's value read
  // by the vocabulary's literal reader.
  chain make_chain(const std::vector<std::string>& terms, char op,
                   const std::function<f80(f80, f80)>& combine) const {
    std::vector<f80> values;
    for (const std::string& t : terms) {
      values.push_back(v_.evaluate(t));
    }
    std::minstd_rand draw(1);
    std::size_t k = draw() % terms.size();
    chain c{terms[k], values[k]};
    for (int n = 1; n < chain_terms; ++n) {
      k = draw() % terms.size();
      c.text += op;
      c.text += terms[k];
      c.value = combine(c.value, values[k]);
    }
    return c;
  }

  // The full name of what parsing raised, or "" when it succeeded.
  std::string parse_error(const std::string& text) {
    try {
      func_list fl;
      parse(text, fl);
    } catch (const runtime::named_error& e) {
      return e.full_name();
    }
    return "";
  }

 private:
  full_vocabulary v_;
  std::size_t blocks_at_start_ = 0;
};

TEST_F(long_chain, EachOperatorGivesTheFoldAlsoInACopy) {
  for (const chain& c :
       {make_chain(additive, '+', std::plus<f80>()), make_chain(additive, '-', std::minus<f80>()),
        make_chain(multiplicative, '*', std::multiplies<f80>()),
        make_chain(multiplicative, '/', std::divides<f80>())}) {
    SCOPED_TRACE(c.text.substr(0, 12));
    func_list fl;
    parse(c.text, fl);
    EXPECT_EQ(float_80::to_bits(eval_function(fl.head->func)), float_80::to_bits(c.value));
    const func_list copy = fl;
    fl.release();
    EXPECT_EQ(float_80::to_bits(eval_function(copy.head->func)), float_80::to_bits(c.value));
  }
}

TEST_F(long_chain, MixedOperatorsAndOperandsWithoutChainStep) {
  struct row {
    std::string text;
    f80 value;
  };
  const int groups = chain_terms / 4;
  for (const row& c : {
           // each group adds 1 + 2*3 - 4/8 = 6.5 exactly
           row{"0" + repeated("+2*3-4/8+1", groups), 6.5L * groups},
           // a prefix minus at the foot of the chain
           row{"-1" + repeated("-1", chain_terms - 1), -static_cast<f80>(chain_terms)},
           // a power, which forms no chain, at the foot and in every term
           row{"2^2" + repeated("+2^2", chain_terms - 1), 4.0L * chain_terms},
       }) {
    SCOPED_TRACE(c.text.substr(0, 12));
    func_list fl;
    parse(c.text, fl);
    EXPECT_EQ(float_80::to_bits(eval_function(fl.head->func)), float_80::to_bits(c.value));
  }
}

// The terms are evaluated from left to right: of two faults, the left one is raised.
TEST_F(long_chain, TheLeftmostFaultIsRaised) {
  const std::string ones = repeated("+1", chain_terms / 2);
  const std::string constraint = "+ln(0)";  // CONSTRAINT_ERROR
  const std::string argument = "+(0-3)^2";  // a negative base: ARGUMENT_ERROR
  for (const auto& [text, raised] : {std::pair{"1" + ones + constraint + ones + argument + ones,
                                               expected_outcome::raises_constraint_error},
                                     std::pair{"1" + ones + argument + ones + constraint + ones,
                                               expected_outcome::raises_argument_error}}) {
    func_list fl;
    parse(text, fl);
    expected_outcome::expect_outcome_of([&] { return eval_function(fl.head->func); }, raised);
  }
}

TEST_F(long_chain, UnderDeepNestingAddsNoDepth) {
  const int depth = 1990;
  func_list fl;
  parse(repeated("abs(", depth) + "1" + repeated("+1", chain_terms - 1) + repeated(")", depth), fl);
  EXPECT_EQ(float_80::to_bits(eval_function(fl.head->func)),
            float_80::to_bits(static_cast<f80>(chain_terms)));
  const func_list copy = fl;
  EXPECT_EQ(float_80::to_bits(eval_function(copy.head->func)),
            float_80::to_bits(static_cast<f80>(chain_terms)));
}

struct nesting_case {
  const char* name;
  std::string text;
};

class long_chain_nesting : public long_chain, public ::testing::WithParamInterface<nesting_case> {};

TEST_P(long_chain_nesting, IsStillTooDeep) {
  EXPECT_EQ(parse_error(GetParam().text), "FUNC_LIB.F80_PARSER.NESTING_TOO_DEEP");
}

INSTANTIATE_TEST_SUITE_P(
    truly_nested, long_chain_nesting,
    ::testing::Values(nesting_case{"brackets", repeated("(", 2001) + "1" + repeated(")", 2001)},
                      nesting_case{"right_operands",
                                   repeated("1+(", 2001) + "1" + repeated(")", 2001)},
                      nesting_case{"prefix_minus", repeated("-", 2001) + "1"},
                      nesting_case{"right_associated_powers", "1" + repeated("^1", 2001)},
                      nesting_case{"calls", repeated("abs(", 2001) + "1" + repeated(")", 2001)},
                      nesting_case{"chain_in_deep_right_operands",
                                   repeated("1-(1-1", 2001) + repeated(")", 2001)}),
    [](const auto& row) { return row.param.name; });

}  // namespace
