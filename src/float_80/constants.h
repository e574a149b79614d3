#pragma once
// The f80 constants of the elementary functions, built from their exact bits.

#include "float_80/bits.h"
#include "float_80/f80.h"

namespace float_80 {

// 2^-31.5 rounded: below it sin x and tan x round to x, and cos x to 1.
inline constexpr f80 sqrt_epsilon = from_bits(0x3FDF, 0xB504F333F9DE6484);

inline constexpr f80 quarter_pi = from_bits(0x3FFE, 0xC90FDAA22168C235);
inline constexpr f80 half_pi = from_bits(0x3FFF, 0xC90FDAA22168C235);
inline constexpr f80 minus_half_pi = from_bits(0xBFFF, 0xC90FDAA22168C235);
// The processor's own pi (fldpi).
inline constexpr f80 pi = from_bits(0x4000, 0xC90FDAA22168C235);

}  // namespace float_80
