#pragma once
// A table-driven CRC over the raw bytes of a fixed-size value. The register
// starts at all ones and is returned without the final complement, so the
// result is the complement of the standard CRC-32 of the same bytes.

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace crc32 {

using m32 = std::uint32_t;
using m8 = std::uint8_t;
using ttable = std::array<m32, 256>;

// The reflected polynomial of IEEE 802.3: the standard CRC-32 table.
constexpr ttable get_table() {
  ttable table{};
  for (m32 i = 0; i < 256; ++i) {
    m32 r = i;
    for (int bit = 0; bit < 8; ++bit) {
      r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
    }
    table[i] = r;
  }
  return table;
}

// Built once, before anything can hash; read-only afterwards.
inline constexpr ttable crc32_table = get_table();

// The bytes of the value in memory order (least significant first here).
template <class Data>
m32 data_crc32(const Data& value) {
  static_assert(std::is_trivially_copyable_v<Data>);
  std::array<m8, sizeof(Data)> bytes;
  std::memcpy(bytes.data(), &value, sizeof(Data));
  m32 r = 0xFFFFFFFFu;
  for (const m8 b : bytes) {
    r = crc32_table[(r ^ b) & 0xFF] ^ (r >> 8);
  }
  return r;
}

}  // namespace crc32
