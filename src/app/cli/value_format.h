#pragma once
// How corvale-cli prints a value: 21 significant digits, then its exact bits.

#include <string>

#include "float_80/f80.h"

namespace cli {

// "%.21Lg" TAB "EEEE:MMMMMMMMMMMMMMMM" (sign and biased exponent, significand; upper-case hex).
std::string format_value(f80 v);

}  // namespace cli
