#pragma once
// Every engine test must give back to d_pool exactly what it took.

#include <gtest/gtest.h>

#include "debug_options/checked_pool.h"

class pool_balance : public ::testing::Test {
 protected:
  void SetUp() override { blocks_at_start_ = debug_options::d_pool.allocated_blocks(); }
  void TearDown() override {
    EXPECT_EQ(debug_options::d_pool.allocated_blocks(), blocks_at_start_) << "blocks leaked";
  }

 private:
  std::size_t blocks_at_start_ = 0;
};
