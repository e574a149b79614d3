#pragma once
// The two fields of an f80, for building exact constants and for printing and comparing values
// bit for bit.

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <limits>
#include <type_traits>

#include "float_80/f80.h"
#include "runtime/named_error.h"

namespace float_80 {

// Sign bit with the 15-bit biased exponent, and the 64-bit significand with its explicit
// integer bit; stored little-endian as significand bytes 0..7, sign_exponent bytes 8..9.
struct f80_bits {
  std::uint16_t sign_exponent;
  std::uint64_t significand;

  friend bool operator==(const f80_bits&, const f80_bits&) = default;
};

// Written as 0x4000:C90FDAA22168C235.
std::ostream& operator<<(std::ostream& out, const f80_bits& bits);

// Whether two values have the same bits, read where they are stored: the padding after their
// ten bytes is not compared, and no value passes through the x87 unit.
inline bool same_bits(const f80& a, const f80& b) {
  return std::memcmp(&a, &b, sizeof(std::uint64_t) + sizeof(std::uint16_t)) == 0;
}

inline f80_bits to_bits(f80 value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  f80_bits bits;
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, bytes + sizeof bits.significand, sizeof bits.sign_exponent);
  return bits;
}

namespace detail {

inline constexpr std::uint16_t sign_bit = 0x8000;
inline constexpr int special_exponent = 0x7FFF;
inline constexpr int exponent_bias = 16383;
inline constexpr std::uint64_t integer_bit = std::uint64_t{1} << 63;

// Any pattern, byte for byte (an 80-bit load and store never alters a NaN or an unnormal).
inline f80 f80_from_bytes(std::uint16_t sign_exponent, std::uint64_t significand) {
  unsigned char bytes[sizeof(f80)] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &sign_exponent, sizeof sign_exponent);
  f80 value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Exact whenever the result is representable: doubling and halving only move the exponent,
// and every intermediate value has no more significant bits than the result.
constexpr f80 scaled_by_power_of_two(f80 value, int power) {
  for (; power > 0; --power) {
    value *= 2;
  }
  for (; power < 0; ++power) {
    value /= 2;
  }
  return value;
}

// Zeros, denormals, normal numbers and the infinities, by arithmetic; the other patterns (NaNs,
// unnormals, pseudo-denormals) have no arithmetic construction and are rejected.
constexpr f80 f80_from_fields(std::uint16_t sign_exponent, std::uint64_t significand) {
  const bool negative = (sign_exponent & sign_bit) != 0;
  const int exponent = sign_exponent & special_exponent;
  const bool normal_form = (exponent != 0) == ((significand & integer_bit) != 0);
  f80 magnitude;
  if (exponent == special_exponent && significand == integer_bit) {
    magnitude = std::numeric_limits<f80>::infinity();
  } else if (exponent != special_exponent && normal_form) {
    // A denormal has the scale of the smallest normal exponent without the integer bit.
    const int unbiased = (exponent == 0 ? 1 : exponent) - exponent_bias;
    magnitude = scaled_by_power_of_two(static_cast<f80>(significand), unbiased - 63);
  } else {
    throw runtime::argument_error("f80 pattern without an arithmetic construction");
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace detail

// Whether the double nearest to value gives value back bit for bit (the sign
// of a zero and a NaN's payload included), so that a 64-bit load of it, one
// plain operation, can stand for the 80-bit load, which is microcoded on x87.
inline bool is_exact_double(f80 value) {
  return to_bits(static_cast<f80>(static_cast<double>(value))) == to_bits(value);
}

// The f80 with these fields. At run time every pattern is reproduced exactly; in a constant
// expression the zeros, denormals, normal numbers and infinities are.
constexpr f80 from_bits(std::uint16_t sign_exponent, std::uint64_t significand) {
  if (std::is_constant_evaluated()) {
    return detail::f80_from_fields(sign_exponent, significand);
  }
  return detail::f80_from_bytes(sign_exponent, significand);
}

}  // namespace float_80
