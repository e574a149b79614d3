#pragma once
// The closing line of a benchmark: a measured ratio against the ratio it should not exceed.

#include <cstdio>
#include <string>

namespace bench {

// "<what>: <value> (target <= <target>) met|MISSED", or "not run" for a NaN value.
void print_target_line(std::FILE* out, const std::string& what, double value, double target);

}  // namespace bench
