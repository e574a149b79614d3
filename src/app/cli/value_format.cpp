/*
 * Prints a value twice into one stack buffer, as decimal and as bits: 1 ends in
 * 3FFF:8000000000000000.
 */
#include "app/cli/value_format.h"

#include <cinttypes>
#include <cstdio>

#include "float_80/bits.h"

namespace cli {

std::string format_value(f80 v) {
  const float_80::f80_bits bits = float_80::to_bits(v);
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.21Lg\t%04X:%016" PRIX64, v, bits.sign_exponent,
                bits.significand);
  return buffer;
}

}  // namespace cli
