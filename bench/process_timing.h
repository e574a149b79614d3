#pragma once
// Timing whole corvale-cli (or peer) processes that write a picture.

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct renderer {
  const char* name;
  std::vector<std::string> argv;  // argv[0] is looked up in PATH unless it holds a slash
  const char* picture;            // the file it writes, in the working directory
};

// Runs the command in dir with its output thrown away; seconds from spawn to exit.
double run_once(const renderer& r, const std::filesystem::path& dir);

// Every run starts without the picture and must leave one behind.
double timed_render(const renderer& r, const std::filesystem::path& dir);

double median(std::vector<double> v);

std::filesystem::path make_temporary_directory();

}  // namespace bench
