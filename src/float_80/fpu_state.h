#pragma once
// The x87 control word: the precision, rounding and exception masks under which every f80
// operation runs.

#include <cstdint>

namespace float_80 {

// 64-bit precision (PC = 11), round to nearest (RC = 00), all six exceptions masked.
inline constexpr std::uint16_t extended_control_word = 0x037F;

inline void load_control_word(std::uint16_t word) {
  asm volatile("fldcw %0" : : "m"(word));
}

inline std::uint16_t stored_control_word() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

}  // namespace float_80
