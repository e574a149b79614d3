#pragma once
// The exit statuses of corvale-cli.

namespace cli {

inline constexpr int status_ok = 0;
inline constexpr int status_pass_failed = 1;  // an exception escaped a drawing pass
inline constexpr int status_parse_error = 2;
inline constexpr int status_leak = 3;  // blocks left in the storage pool
inline constexpr int status_usage = 64;

}  // namespace cli
