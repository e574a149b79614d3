/*
 * Checks the dictionary that registration fills: its exact set of keys, the fields of its entries,
 * and how a key is recognised in a text. Most tests build a full vocabulary, fetch entries by key
 * or walk through all of them, and compare fields with a table. The last tests register a key
 * twice, which must raise and leave the first entry in place, and match tokens at a position,
 * where the longest key has to win.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "float_80/bits.h"
#include "float_80/elementary_functions.h"
#include "full_vocabulary.h"
#include "func_lib/chain_operation.h"
#include "func_lib/library_functions.h"
#include "func_lib/registration.h"

namespace {

using func_lib::f80_parser::bounded_text;
using func_lib::f80_parser::func_tree;
using func_lib::f80_parser::token_kind;
using func_lib::f80_parser::tree_function;
using func_lib::f80_parser::func_dictionary::rewriting_node_error;
using func_lib_testing::full_vocabulary;

// Returns the entry by value, so a test can go on using it after the lookup. The key is passed as
// a text whose indices start at 1.
func_tree entry(const full_vocabulary& v, const std::string& key) {
  return v.d.get_val({key, 1});
}

TEST(vocabulary, HoldsExactlyTheKeysInByteOrder) {
  const full_vocabulary v;
  std::vector<std::pair<std::string, token_kind>> keys;
  v.d.enum_nodes([&](const bounded_text& key, const func_tree& e) {
    // The key is copied into a string of its own, so the list does not depend on text held by the
    // dictionary once the walk is over.
    keys.emplace_back(std::string(key.chars), e.kind);
  });
  using enum token_kind;
  // The order is part of the check: a key comes before the longer keys it begins, as "*" before
  // "**" and "e" before "exp", and signs come before letters. A newly registered key has to be
  // added here at its place in byte order.
  const std::vector<std::pair<std::string, token_kind>> expected = {
      {" ", EMPTY},     {"(", OPEN_BRACKET}, {")", CLOSE_BRACKET}, {"*", OPERATOR},
      {"**", FUNC},     {"+", OPERATOR},     {"++", FUNC},         {",", DELIMITER},
      {"-", OPERATOR},  {"/", OPERATOR},     {"^", OPERATOR},      {"abs", FUNC},
      {"arccos", FUNC}, {"arcctg", FUNC},    {"arcsin", FUNC},     {"arctg", FUNC},
      {"case", FUNC},   {"cos", FUNC},       {"ctg", FUNC},        {"e", CONST},
      {"exp", FUNC},    {"frac", FUNC},      {"integral", FUNC},   {"intvar", VARIABLE},
      {"ln", FUNC},     {"pi", CONST},       {"poly", FUNC},       {"sin", FUNC},
      {"sqrt", FUNC},   {"tg", FUNC},        {"trunc", FUNC},      {"x", VARIABLE},
  };
  EXPECT_EQ(keys, expected);
}

// Only the fields of an entry's kind differ from the defaults of every entry.
TEST(vocabulary, EveryEntryKeepsTheDefaultsOutsideItsKind) {
  const full_vocabulary v;
  v.d.enum_nodes([&](const bounded_text& key, const func_tree& e) {
    // All entries run through one test body, so the trace is what tells which key a failure
    // belongs to.
    SCOPED_TRACE(std::string(key.chars));
    const bool evaluated = e.kind == token_kind::FUNC || e.kind == token_kind::OPERATOR;
    EXPECT_EQ(e.name.first_index(), 1);
    EXPECT_EQ(func_lib::f80_parser::to_string(e.name), key.chars);
    EXPECT_EQ(e.description.first_index(), 1);
    EXPECT_EQ(e.childs.get_length(), 0);
    // Comparing the two conditions for equality checks both directions: a function or operator
    // must have an evaluator, and an entry of another kind must have none.
    EXPECT_EQ(evaluated, e.tree_func != nullptr);
    EXPECT_EQ(e.kind == token_kind::VARIABLE, e.an != nullptr);
    // Constants are left out because their value is their own; the other kinds must hold positive
    // zero, bit for bit.
    if (e.kind != token_kind::CONST) {
      EXPECT_EQ(float_80::to_bits(e.n), float_80::to_bits(0.0L));
    }
    // An operator may set these fields to suit itself, so they are checked only for the other
    // kinds, where a leftover value would mark the entry as an operator by mistake.
    if (e.kind != token_kind::OPERATOR) {
      EXPECT_FALSE(e.left_chain);
      EXPECT_EQ(e.priority, 0);
      EXPECT_FALSE(e.can_be_func);
      EXPECT_FALSE(e.right_associated);
    }
  });
}

struct described_key {
  const char* key;
  const char* description;
};

class vocabulary_description : public ::testing::TestWithParam<described_key> {};

// Descriptions are compared as stored, with no allowance for spelling or encoding, so a change to
// a registered text has to be repeated in the table.
TEST_P(vocabulary_description, IsStoredByteForByte) {
  const full_vocabulary v;
  EXPECT_EQ(func_lib::f80_parser::to_string(entry(v, GetParam().key).description),
            GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, vocabulary_description,
    ::testing::Values(
        described_key{" ", "Пустой символ"},
        described_key{"^", "Возводит первое число в степень второго"},
        described_key{"**", "Перемножает много чисел"},
        described_key{"case",
                      "Оператор выбора: возвращает второй аргумент, если первый >= 0, "
                      "или третий, если иначе"},
        described_key{"pi", "Отношение длины окружности к диаметру"},
        described_key{"x", "Переменная"}, described_key{"intvar", "Переменная"},
        described_key{"integral",
                      "Интеграл функции по перемерной intvar, по промежутку, заданному 2 и 3 "
                      "параметрами. Предельное число точек ограничено 4 параметром"}));

// The expected fields of one key. For a key that is not an operator, the last four hold the
// defaults: no chain, priority 0, false and false.
struct evaluator_of_key {
  const char* key;
  tree_function tree_func;
  func_lib::chain_operation left_chain;
  std::int32_t priority;
  bool can_be_func;
  bool right_associated;
};

class vocabulary_evaluator : public ::testing::TestWithParam<evaluator_of_key> {};

TEST_P(vocabulary_evaluator, IsTheLibraryFunctionWithItsOperatorFields) {
  const full_vocabulary v;
  const func_tree e = entry(v, GetParam().key);
  EXPECT_EQ(e.tree_func, GetParam().tree_func);
  // The entry keeps the chain code as a plain number, so the enumerator is converted to the same
  // type before the comparison.
  EXPECT_EQ(e.left_chain, static_cast<std::uint8_t>(GetParam().left_chain));
  EXPECT_EQ(e.priority, GetParam().priority);
  EXPECT_EQ(e.can_be_func, GetParam().can_be_func);
  EXPECT_EQ(e.right_associated, GetParam().right_associated);
}

// One function stands behind "+" and "++", and behind "*" and "**". The
// left-associated operators walk their chains by a loop and carry the code of
// their function; the power, which evaluates its right operand first, and the
// functions do not.
using func_lib::chain_operation;
// Among these rows "-" alone has can_be_func set and "^" alone is right associated, which is what
// makes 2^3^2 equal 2^9. "+" and "++" share add but differ in chain code and priority, so a mix-up
// of the two entries shows even though their function is the same.
INSTANTIATE_TEST_SUITE_P(
    Operators, vocabulary_evaluator,
    ::testing::Values(
        evaluator_of_key{"+", func_lib::add, chain_operation::sum, func_lib::add_sub, false, false},
        evaluator_of_key{"-", func_lib::sub, chain_operation::difference, func_lib::add_sub, true,
                         false},
        evaluator_of_key{"*", func_lib::mul, chain_operation::product, func_lib::mul_div, false,
                         false},
        evaluator_of_key{"/", func_lib::div, chain_operation::quotient, func_lib::mul_div, false,
                         false},
        evaluator_of_key{"^", func_lib::pow, chain_operation::none, func_lib::pow_root, false,
                         true},
        evaluator_of_key{"++", func_lib::add, chain_operation::none, 0, false, false},
        evaluator_of_key{"**", func_lib::mul, chain_operation::none, 0, false, false},
        evaluator_of_key{"integral", func_lib::integral, chain_operation::none, 0, false, false}));

TEST(vocabulary, ConstantsAndVariables) {
  const full_vocabulary v;
  EXPECT_EQ(float_80::to_bits(entry(v, "pi").n),
            float_80::to_bits(float_80::from_bits(0x4000, 0xC90FDAA22168C235)));
  // The expected value is computed by the library's own exp, so the constant must equal exp(1) to
  // the last bit, not merely be close to e.
  EXPECT_EQ(float_80::to_bits(entry(v, "e").n),
            float_80::to_bits(float_80::elementary_functions::exp(1.0L)));
  // Addresses are compared, not values: two variables that happen to hold equal numbers would not
  // pass for each other.
  EXPECT_EQ(entry(v, "x").an, &v.x);
  EXPECT_EQ(entry(v, "intvar").an, &func_lib::int_var);
}

TEST(vocabulary, RegisteringAKeyAgainRaisesAndKeepsTheFirstEntry) {
  full_vocabulary v;
  f80 other = 0.0L;
  // The second registration offers a different address, so the next check can tell whether the
  // failed call replaced the entry.
  EXPECT_THROW(func_lib::lib_add_var(v.d, "x", &other), rewriting_node_error);
  EXPECT_EQ(entry(v, "x").an, &v.x);
  // The full vocabulary already holds the constants, so adding them again must meet a key that is
  // taken.
  EXPECT_THROW(func_lib::lib_add_const(v.d), rewriting_node_error);
}

struct token_match {
  const char* text;
  const char* key;  // null: no key matches
};

class vocabulary_longest_match : public ::testing::TestWithParam<token_match> {};

// A match advances the position by the length of the key, as from 1 to 4 for "exp(1)", and a miss
// leaves it at 1.
TEST_P(vocabulary_longest_match, TakesTheLongestKey) {
  const full_vocabulary v;
  const std::string text = std::string(GetParam().text) + '\0';
  std::int32_t position = 1;
  func_tree token;
  const bool matched = v.d.get_token({text, 1}, position, token);
  if (GetParam().key == nullptr) {
    EXPECT_FALSE(matched);
    EXPECT_EQ(position, 1);
    return;
  }
  // Stops here when nothing matched, since the token is meaningful only after a match.
  ASSERT_TRUE(matched);
  EXPECT_EQ(func_lib::f80_parser::to_string(token.name), GetParam().key);
  EXPECT_EQ(position, 1 + static_cast<std::int32_t>(std::string(GetParam().key).size()));
}

// "ex" falls back to "e" because "exp" does not fit. "int" begins both "intvar" and "integral" but
// completes neither, so it matches nothing. In "2e" the key "e" comes later, and matching looks
// only at the given position and does not search ahead.
INSTANTIATE_TEST_SUITE_P(Keys, vocabulary_longest_match,
                         ::testing::Values(token_match{"exp(1)", "exp"}, token_match{"ex", "e"},
                                           token_match{"**(2)", "**"}, token_match{"*2", "*"},
                                           token_match{"++(1)", "++"}, token_match{"+1", "+"},
                                           token_match{"intvar)", "intvar"},
                                           token_match{"integral(", "integral"},
                                           token_match{"int", nullptr},
                                           token_match{"2e", nullptr}));

}  // namespace
