#pragma once
// The code the library gives each of its chain operators in the left_chain
// field of its entry: evaluation reads the operation of a link from it.

#include <cstdint>

namespace func_lib {

// none is no chain operator; the others name the function behind the entry
// (add, mul, sub, div).
enum class chain_operation : std::uint8_t { none, sum, product, difference, quotient };

}  // namespace func_lib
