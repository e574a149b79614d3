/*
 * Measures the wall time of a child process from spawn to exit and turns failures into exceptions.
 * timed_render also demands a non-empty picture, while time_alternately interleaves two
 * measurements whose results median condenses.
 */
#include "process_timing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace bench {

namespace fs = std::filesystem;

double run_once(const renderer& r, const std::filesystem::path& dir) {
  // These pointers borrow the strings of r.argv, and the closing null ends the list for the spawn
  // call.
  std::vector<char*> argv;
  for (const std::string& a : r.argv) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Changes directory in the child only.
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
  // A signal can interrupt the wait, so EINTR just retries.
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

double timed_render(const renderer& r, const std::filesystem::path& dir) {
  const std::filesystem::path picture = dir / r.picture;
  // Removing an earlier picture first makes the check below prove that this run wrote one.
  fs::remove(picture);
  const double seconds = run_once(r, dir);
  if (!fs::exists(picture) || fs::file_size(picture) == 0) {
    throw std::runtime_error(std::string(r.name) + " wrote no picture");
  }
  return seconds;
}

// Sorts its own copy and needs at least one value: {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2;
}

alternating_times time_alternately(int pairs, const std::function<double()>& first,
                                   const std::function<double()>& second) {
  // One unrecorded run of each keeps first-run costs out of the results.
  first();
  second();
  alternating_times times;
  for (int i = 0; i < pairs; ++i) {
    times.first.push_back(first());
    times.second.push_back(second());
    times.pair_ratios.push_back(times.first.back() / times.second.back());
  }
  return times;
}

std::filesystem::path make_temporary_directory() {
  std::string pattern = (fs::temp_directory_path() / "corvale_bench.XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the created directory's name.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp");
  }
  return pattern;
}

}  // namespace bench
