// Whole-process time of corvale-cli rendering a 1920x1080 PNG beside gnuplot rendering the same
// three curves, run alternately in a temporary directory; prints both medians and their ratio.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "target_line.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int pairs = 21;
constexpr double target = 0.5;

struct renderer {
  const char* name;
  std::vector<std::string> argv;  // argv[0] is looked up in PATH unless it holds a slash
  const char* picture;            // the file it writes, in the working directory
};

// Runs the command in dir with its output thrown away; seconds from spawn to exit.
double run_once(const renderer& r, const fs::path& dir) {
  std::vector<char*> argv;
  for (const std::string& a : r.argv) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), std::string("spawn ") + argv[0]);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      throw std::system_error(errno, std::generic_category(), "waitpid");
    }
  }
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(std::string(r.name) + " failed, status " + std::to_string(status));
  }
  return std::chrono::duration<double>(end - start).count();
}

// Every run starts without the picture and must leave one behind.
double timed_render(const renderer& r, const fs::path& dir) {
  const fs::path picture = dir / r.picture;
  fs::remove(picture);
  const double seconds = run_once(r, dir);
  if (!fs::exists(picture) || fs::file_size(picture) == 0) {
    throw std::runtime_error(std::string(r.name) + " wrote no picture");
  }
  return seconds;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2;
}

fs::path make_temporary_directory() {
  std::string pattern = (fs::temp_directory_path() / "render_vs_gnuplot.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp");
  }
  return pattern;
}

void compare(const renderer& corvale, const renderer& gnuplot, const fs::path& dir) {
  timed_render(corvale, dir);  // one untimed pair: files, fonts and libraries in the page cache
  timed_render(gnuplot, dir);
  std::vector<double> corvale_seconds;
  std::vector<double> gnuplot_seconds;
  std::vector<double> pair_ratios;
  for (int i = 0; i < pairs; ++i) {
    corvale_seconds.push_back(timed_render(corvale, dir));
    gnuplot_seconds.push_back(timed_render(gnuplot, dir));
    pair_ratios.push_back(corvale_seconds.back() / gnuplot_seconds.back());
  }
  const double c = median(corvale_seconds);
  const double g = median(gnuplot_seconds);
  std::printf("whole process, 1920x1080 PNG, medians of %d alternating runs each\n", pairs);
  std::printf("%-12s%10.2f ms   %s\n", "corvale-cli", c * 1e3,
              "render --size 1920x1080 --out c.png \"sin(x) cos(x) x*x/4\"");
  std::printf("%-12s%10.2f ms   %s\n", "gnuplot", g * 1e3, gnuplot.argv[2].c_str());
  // The machine's speed drifts from second to second; a pair runs back to back, so the
  // median of the pairs' ratios shows how much of the spread of the medians is drift.
  std::printf("corvale-cli / gnuplot, median of the pairs' ratios: %.3f\n", median(pair_ratios));
  bench::print_target_line(stdout, "corvale-cli / gnuplot, medians", c / g, target);
}

}  // namespace

int main() {
  const renderer corvale{
      "corvale-cli",
      {CORVALE_CLI_PATH, "render", "--size", "1920x1080", "--out", "c.png", "sin(x) cos(x) x*x/4"},
      "c.png"};
  const renderer gnuplot{"gnuplot",
                         {"gnuplot", "-e",
                          "set terminal png size 1920,1080; set output 'g.png'; set samples 1920; "
                          "plot sin(x), cos(x), x*x/4"},
                         "g.png"};
  fs::path dir;
  try {
    dir = make_temporary_directory();
    compare(corvale, gnuplot, dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "render_vs_gnuplot: %s\n", e.what());
    if (!dir.empty()) {
      fs::remove_all(dir);
    }
    return 1;
  }
  fs::remove_all(dir);
  return 0;
}
