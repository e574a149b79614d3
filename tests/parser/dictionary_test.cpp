/*
 * Checks the token dictionary through whole-key lookup, longest-prefix lookup, value changes,
 * enumeration and copying. Entries differ only in their priority, which the tests use as a tag to
 * tell which one came back. Keys go in through add, and token_at starts at index 1 and reports the
 * matched priority with the number of bytes consumed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/func_dictionary.h"
#include "pool_balance.h"

namespace {

using namespace func_lib::f80_parser;
using func_dictionary::dictionary;

bounded_text text_of(const std::string& s) {
  return {s, 1};
}

func_tree entry(int priority) {
  func_tree t;
  t.kind = token_kind::CONST;
  t.priority = priority;
  return t;
}

class dictionary_test : public pool_balance {
 protected:
  // Emptied here because d itself is destroyed only after TearDown, when the base class has
  // already compared the block counts.
  void TearDown() override {
    d = dictionary();
    pool_balance::TearDown();
  }

  void add(const std::string& key, int priority) { d.add_key(text_of(key), entry(priority)); }

  // The priority of the matched entry and the advance, or -1 without a match.
  std::pair<int, int> token_at(const std::string& text) const {
    func_tree v = entry(-1);
    std::int32_t position = 1;
    const bool found = d.get_token(text_of(text), position, v);
    return {found ? v.priority : -1, position - 1};
  }

  dictionary d;
};

TEST_F(dictionary_test, EmptyDictionaryFindsNothing) {
  EXPECT_FALSE(d.is_key(text_of("e")));
  EXPECT_EQ(token_at("e"), std::make_pair(-1, 0));
  EXPECT_THROW(d.get_val(text_of("e")), func_dictionary::no_node_error);
  int calls = 0;
  d.enum_nodes([&](const bounded_text&, const func_tree&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

// "ex+" starts like "exp" but never completes it, so the match falls back to "e" with an advance
// of 1.
TEST_F(dictionary_test, LongestMatchWins) {
  add("e", 1);
  add("exp", 2);
  EXPECT_EQ(token_at("exp(1)"), std::make_pair(2, 3));
  EXPECT_EQ(token_at("ex+"), std::make_pair(1, 1));
  EXPECT_EQ(token_at("x"), std::make_pair(-1, 0));
}

TEST_F(dictionary_test, EachBlankIsOneToken) {
  add(" ", 7);
  EXPECT_EQ(token_at("  x"), std::make_pair(7, 1));
}

// "e" is a prefix of "exp" but no key until it is added itself. The rejected second add leaves
// priority 1 in place.
TEST_F(dictionary_test, AddingAPrefixMarksTheInnerNode) {
  add("exp", 2);
  EXPECT_FALSE(d.is_key(text_of("e")));
  add("e", 1);
  EXPECT_TRUE(d.is_key(text_of("e")));
  EXPECT_THROW(add("e", 3), func_dictionary::rewriting_node_error);
  EXPECT_EQ(d.get_val(text_of("e")).priority, 1);
}

TEST_F(dictionary_test, ChangingAMissingKeyFails) {
  add("exp", 2);
  EXPECT_THROW(d.chg_val(text_of("ex"), entry(5)), func_dictionary::no_node_error);
  EXPECT_FALSE(d.is_key(text_of("ex")));
  d.chg_val(text_of("exp"), entry(9));
  EXPECT_EQ(d.get_val(text_of("exp")).priority, 9);
}

// '+' is byte 0x2B, below the letters, and a key comes before its own extensions.
TEST_F(dictionary_test, EnumerationIsInByteOrderWithKeysFromIndexOne) {
  for (const char* key : {"sin", "e", "exp", "+"}) {
    add(key, 0);
  }
  std::vector<std::string> keys;
  d.enum_nodes([&](const bounded_text& key, const func_tree&) {
    EXPECT_EQ(key.first, 1);
    keys.emplace_back(key.chars);
  });
  EXPECT_EQ(keys, (std::vector<std::string>{"+", "e", "exp", "sin"}));
}

TEST_F(dictionary_test, CopiesAreIndependent) {
  add("a", 1);
  dictionary copy = d;
  copy.add_key(text_of("b"), entry(2));
  EXPECT_TRUE(copy.is_key(text_of("a")));
  EXPECT_FALSE(d.is_key(text_of("b")));
  d = copy;
  EXPECT_TRUE(d.is_key(text_of("b")));
}

TEST_F(dictionary_test, KeysAreBytesIncludingMultiByteAndNul) {
  const std::string cyrillic = "\xd0\x96";  // "Ж"
  // The explicit length is needed: a string built from the bare literal would end at the NUL.
  const std::string with_nul("a\0b", 3);
  add(cyrillic, 1);
  add(with_nul, 2);
  // The advance counts bytes, so one two-byte letter gives 2.
  EXPECT_EQ(token_at(cyrillic + "x"), std::make_pair(1, 2));
  EXPECT_EQ(token_at(with_nul), std::make_pair(2, 3));
  EXPECT_FALSE(d.is_key(text_of("\xd0")));
}

}  // namespace
