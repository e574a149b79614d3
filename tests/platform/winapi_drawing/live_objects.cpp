// Every test of this program together gives back every context and object
// it made.

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

namespace {

class live_objects_balance : public ::testing::Environment {
 public:
  void SetUp() override { at_start_ = gdi::live_object_count(); }
  void TearDown() override { EXPECT_EQ(gdi::live_object_count(), at_start_); }

 private:
  int at_start_ = 0;
};

[[maybe_unused]] ::testing::Environment* const balance =
    ::testing::AddGlobalTestEnvironment(new live_objects_balance);

}  // namespace
