/*
 * Exercises the vector template through two instances: one of plain bytes, whose contents are easy
 * to compare, and one of tree references, whose fresh cells and sharing matter. The tests build
 * vectors by appending or with to_vector, then check bounds, capacity and contents after growing,
 * copying and resizing. All of them run on the pool_balance fixture, so a vector that keeps or
 * loses a block of d_pool also fails its test at tear-down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/func_tree.h"
#include "pool_balance.h"

namespace {

using func_lib::f80_parser::afunc_tree;
using func_lib::f80_parser::func_tree;
using bytes = func_lib::f80_parser::key_based_vectors::vector;
using refs = func_lib::f80_parser::func_tree_vectors::vector;

using vector_test = pool_balance;

// A full vector of capacity c moves to c + c/2 + 1 with integer division: 0 to 1, 1 to 2, 2 to 4,
// 4 to 7, 7 to 11.
TEST_F(vector_test, AppendGrowsByHalfPlusOne) {
  bytes v;
  std::vector<int> capacities;
  for (int i = 0; i < 10; ++i) {
    v.append(static_cast<char>('a' + i));
    capacities.push_back(v.capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 7, 7, 7, 11, 11, 11}));
  EXPECT_EQ(v.first_index(), 1);
  EXPECT_EQ(v.last_index(), 10);
  EXPECT_EQ(v.get_element(10), 'j');
}

TEST_F(vector_test, ReservedRoomTakesTheAppendsWithoutNewStorage) {
  refs v = refs::to_vector(nullptr, 5, 0);
  v.reserve(2);
  EXPECT_EQ(v.capacity(), 2);
  EXPECT_EQ(v.get_length(), 0);
  const std::size_t blocks = debug_options::d_pool.allocated_blocks();
  // Moving to new storage could take one block and give one back, leaving the block count as it
  // was; the count of freed bytes would still show the move.
  const std::size_t freed = debug_options::d_pool.logically_freed_bytes();
  v.append({});
  v.append({});
  EXPECT_EQ(debug_options::d_pool.allocated_blocks(), blocks);
  EXPECT_EQ(debug_options::d_pool.logically_freed_bytes(), freed);
  EXPECT_EQ(v.first_index(), 1);
  EXPECT_EQ(v.last_index(), 2);
  v.reserve(1);  // never shrinks
  EXPECT_EQ(v.capacity(), 2);
  v.append({});
  EXPECT_EQ(v.capacity(), 4);  // then grows as appends do
}

TEST_F(vector_test, ToVectorKeepsTheSliceBounds) {
  const std::string text = "abcdefg";
  bytes v = bytes::to_vector(text.data() + 4, 5, 3);  // indices 5 .. 7
  EXPECT_EQ(v.first_index(), 5);
  EXPECT_EQ(v.last_index(), 7);
  EXPECT_EQ(v.get_length(), 3);
  EXPECT_EQ(v.get_element(5), 'e');
  EXPECT_EQ(v.to_array(), (std::vector<char>{'e', 'f', 'g'}));
}

// The slice keeps its bounds 5 .. 4 while empty, but the first append numbers its element 1, not
// 5.
TEST_F(vector_test, EmptySliceHasNoStorageAndAppendRestartsAtOne) {
  bytes v = bytes::to_vector(nullptr, 5, 0);
  EXPECT_FALSE(v.has_storage());
  EXPECT_EQ(v.first_index(), 5);
  EXPECT_EQ(v.last_index(), 4);
  EXPECT_EQ(v.get_length(), 0);
  v.append('z');
  EXPECT_EQ(v.first_index(), 1);
  EXPECT_EQ(v.last_index(), 1);
}

TEST_F(vector_test, CopyTrimsCapacity) {
  bytes v;
  for (char c : std::string("abcde")) {
    v.append(c);
  }
  ASSERT_EQ(v.capacity(), 7);
  bytes copy = v;
  EXPECT_EQ(copy.capacity(), 5);
  // The copy is full at capacity 5, so this append grows it to 5 + 2 + 1 = 8, while the original
  // stays at five elements.
  copy.append('f');
  EXPECT_EQ(copy.capacity(), 8);
  EXPECT_EQ(v.get_length(), 5);
}

TEST_F(vector_test, SetLengthShrinksExactlyAndGrowsExactly) {
  bytes v;
  for (char c : std::string("abcde")) {
    v.append(c);
  }
  // Going below the present length cuts the capacity to fit, from 7 to 2; growing past the
  // capacity then takes exactly 9, without the extra room an append would add.
  v.set_length(2);
  EXPECT_EQ(v.capacity(), 2);
  EXPECT_EQ(v.to_array(), (std::vector<char>{'a', 'b'}));
  v.set_length(9);
  EXPECT_EQ(v.capacity(), 9);
  EXPECT_EQ(v.last_index(), 9);
  v.set_length(0);
  EXPECT_TRUE(v.has_storage());
  EXPECT_EQ(v.get_length(), 0);
  EXPECT_TRUE(v.to_array().empty());
}

TEST_F(vector_test, SetLengthWithinCapacityKeepsStorage) {
  bytes v;
  for (char c : std::string("abcde")) {
    v.append(c);
  }
  v.set_length(6);  // capacity 7
  EXPECT_EQ(v.capacity(), 7);
  EXPECT_EQ(v.get_element(5), 'e');
}

TEST_F(vector_test, IterateGivesPositionsAndStoresResults) {
  const std::string text = "xyz";
  bytes v = bytes::to_vector(text.data(), 5, 3);
  std::vector<int> positions;
  v.iterate([&](char c, int position) {
    // The position counts from 1 whatever the first index is, here 5, and the returned value
    // replaces the element: 'x' becomes 'A'.
    positions.push_back(position);
    return static_cast<char>(c - 'x' + 'A');
  });
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(v.to_array(), (std::vector<char>{'A', 'B', 'C'}));
}

TEST_F(vector_test, OutOfRangeAccessIsAnAssertionFailure) {
  bytes v;
  for (char c : std::string("abc")) {
    v.append(c);
  }
  // Three appends leave capacity 4, so index 4 lies inside the storage but past the last element.
  // The check must therefore go by the length.
  ASSERT_GT(v.capacity(), v.get_length());
  for (int index : {0, 4}) {
    try {
      v.get_element(index);
      ADD_FAILURE() << "index " << index << " accepted";
    } catch (const runtime::named_error& e) {
      EXPECT_STREQ(e.full_name(), "ASSERTION_ERROR");
    }
  }
  EXPECT_THROW(v.set_element(4, 'x'), runtime::assertion_error);
  EXPECT_THROW(bytes().to_array(), runtime::assertion_error);
  EXPECT_THROW(bytes().get_element(1), runtime::assertion_error);
}

TEST_F(vector_test, FreshReferenceCellsAreNull) {
  refs v;
  v.set_length(3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(v.get_element(i).is_null());
  }
}

TEST_F(vector_test, CopiesOfReferenceVectorsShareNodes) {
  afunc_tree node = debug_options::make_checked<func_tree>();
  {
    refs v;
    v.append(node);
    refs copy = v;
    EXPECT_TRUE(copy.get_element(1) == node);
  }
  node->priority = 3;  // the node outlives both vectors
  EXPECT_EQ(node->priority, 3);
  // Destroying the vectors does not free the node they shared, so it is released by hand to
  // balance the pool.
  debug_options::release(node);
}

}  // namespace
