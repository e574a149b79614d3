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

// Where the process's streams come from and go to, and how much memory it may have.
struct cli_environment {
  std::string input{};         // standard input, unless input_file is given
  std::string input_file{};    // standard input opened from this path
  std::string output_file{};   // standard output written to this path instead of captured
  long address_space_kib = 0;  // a limit as with `ulimit -v`; 0 for none
  long stack_kib = 0;          // the stack limit as with `ulimit -s`, which a thread reserves
  long file_size_kib = 0;      // the largest file it may write, as with `ulimit -f`; 0 for any
  bool killed_past_file_size = true;     // a write past it kills, as by default, or fails
  std::vector<std::string> variables{};  // NAME=VALUE added to the inherited environment
  std::string program{};  // another copy of corvale-cli to run instead of the built one
};

cli_result run_cli(const std::vector<std::string>& args, const std::string& input = {});
cli_result run_cli(const std::vector<std::string>& args, const cli_environment& environment);
