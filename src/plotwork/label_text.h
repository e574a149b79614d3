#pragma once
// The short text of a number, as grid labels and the table of values show it.

#include <string>

#include "float_80/f80.h"

namespace plotwork {

// Whole numbers up to 2147483647 in magnitude as integers ("5", "-20"); other values from
// above 1e-20 to that bound in fixed notation ("0.5", "-0.25") unless it would take more than
// nine integer digits, or eight and the sign; the rest in exponent notation ("3E+09", "1E-25",
// "1.0000000005E+09"); at most 18 significant digits, trailing zeros removed. NaN gives "NaN",
// the infinities "Inf" and "-Inf". Every value has a text.
std::string f80_to_str(f80 f);

}  // namespace plotwork
