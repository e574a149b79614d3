/*
 * Prints one verdict line; NaN is tested first, since it fails every comparison and would read as
 * MISSED.
 */
#include "target_line.h"

#include <cmath>

namespace bench {

void print_target_line(std::FILE* out, const std::string& what, double value, double target) {
  const char* verdict = std::isnan(value) ? "not run" : value <= target ? "met" : "MISSED";
  std::fprintf(out, "%s: %.3f (target <= %.2f) %s\n", what.c_str(), value, target, verdict);
}

}  // namespace bench
