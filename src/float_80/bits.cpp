/*
 * Writes the two fields as zero-padded hexadecimal, whatever number base the stream is set to.
 */
#include "float_80/bits.h"

#include <cinttypes>
#include <cstdio>
#include <ostream>

namespace float_80 {

std::ostream& operator<<(std::ostream& out, const f80_bits& bits) {
  // The sample sizes the buffer: 23 characters and the terminating zero.
  char text[sizeof "0x0000:0000000000000000"];
  std::snprintf(text, sizeof text, "0x%04X:%016" PRIX64, unsigned{bits.sign_exponent},
                bits.significand);
  return out << text;
}

}  // namespace float_80
