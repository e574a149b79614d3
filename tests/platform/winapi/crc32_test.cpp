// The CRC behind the handler map's keys, without any window.

#include "platform/winapi/crc32.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(crc32, table_is_the_standard_crc32_table) {
  EXPECT_EQ(crc32::crc32_table[0], 0u);
  EXPECT_EQ(crc32::crc32_table[1], 0x77073096u);
  EXPECT_EQ(crc32::crc32_table[128], 0xEDB88320u);
  EXPECT_EQ(crc32::crc32_table[255], 0x2D02EF8Du);
}

TEST(crc32, has_no_final_complement) {
  const std::array<char, 3> abc{'a', 'b', 'c'};
  EXPECT_EQ(crc32::data_crc32(abc), 0xCADBBE3Du);
  EXPECT_EQ(~crc32::data_crc32(abc), 0x352441C2u);
}

}  // namespace
