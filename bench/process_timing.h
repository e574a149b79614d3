#pragma once
// Timing whole corvale-cli (or peer) processes that write a picture.

#include <filesystem>
#include <functional>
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

// Seconds of two timed runs, `pairs` times one after the other, after one untimed run of each
// (the programs, files and libraries in the page cache).
struct alternating_times {
  std::vector<double> first;
  std::vector<double> second;
  std::vector<double> pair_ratios;  // first / second, pair by pair
};
alternating_times time_alternately(int pairs, const std::function<double()>& first,
                                   const std::function<double()>& second);

std::filesystem::path make_temporary_directory();

}  // namespace bench
