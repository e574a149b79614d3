#pragma once
// The exit statuses of corvale-cli.

namespace cli {

inline constexpr int status_ok = 0;
// An exception escaped a drawing pass, memory ran out, standard input could
// not be read or the output not be written.
inline constexpr int status_failure = 1;
inline constexpr int status_parse_error = 2;
inline constexpr int status_leak = 3;  // blocks left in the storage pool, or a misuse raised
inline constexpr int status_usage = 64;

}  // namespace cli
