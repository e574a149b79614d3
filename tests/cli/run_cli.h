#pragma once
// Runs the corvale-cli binary with arguments and standard input, capturing
// both output streams and the exit status.

#include <string>
#include <vector>

struct cli_result {
  int status = -1;  // the exit status, or 128 + signal when killed
  std::string out;
  std::string err;
};

cli_result run_cli(const std::vector<std::string>& args, const std::string& input = {});
