// Whole-process time of corvale-cli writing the same scenes as a 1x PNG, as a PNG at pixel
// ratio 2 and as SVG, run alternately; prints the medians and their ratios to the 1x PNG.
// table runs the same drawing pass and writes no picture, so render minus table is the time
// the picture's output takes.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "process_timing.h"

namespace {

namespace fs = std::filesystem;

constexpr int rounds = 15;

struct scene {
  const char* name;
  std::vector<std::string> view_and_text;
};

bench::renderer run_of(const char* name, const char* picture, std::vector<std::string> head,
                       const scene& s) {
  std::vector<std::string> argv{CORVALE_CLI_PATH};
  argv.insert(argv.end(), head.begin(), head.end());
  argv.insert(argv.end(), s.view_and_text.begin(), s.view_and_text.end());
  return {name, argv, picture};
}

void compare(const scene& s, const fs::path& dir) {
  // table writes no picture, so its runs are timed without the check for one.
  const std::vector<bench::renderer> runs{
      run_of("png 1x", "p.png", {"render", "--out", "p.png"}, s),
      run_of("png 2x", "p2.png", {"render", "--pixel-ratio", "2", "--out", "p2.png"}, s),
      run_of("svg", "p.svg", {"render", "--out", "p.svg"}, s),
  };
  const std::vector<bench::renderer> passes{
      run_of("pass 1x", "", {"table"}, s),
      run_of("pass 2x", "", {"table", "--pixel-ratio", "2"}, s),
  };
  std::vector<std::vector<double>> seconds(runs.size() + passes.size());
  for (int round = -1; round < rounds; ++round) {  // round -1 warms the page cache
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const double t = bench::timed_render(runs[i], dir);
      if (round >= 0) {
        seconds[i].push_back(t);
      }
    }
    for (std::size_t i = 0; i < passes.size(); ++i) {
      const double t = bench::run_once(passes[i], dir);
      if (round >= 0) {
        seconds[runs.size() + i].push_back(t);
      }
    }
  }
  std::printf("%s, medians of %d alternating runs\n", s.name, rounds);
  const double base = bench::median(seconds[0]);
  for (std::size_t i = 0; i < seconds.size(); ++i) {
    const char* name = i < runs.size() ? runs[i].name : passes[i - runs.size()].name;
    const double m = bench::median(seconds[i]);
    std::printf("  %-8s%9.2f ms   %.2f x png 1x\n", name, m * 1e3, m / base);
  }
}

}  // namespace

int main() {
  const fs::path dir = bench::make_temporary_directory();
  compare({"1920x1080 logical, sin(x) cos(x) x*x/4",
           {"--size", "1920x1080", "--scale", "200", "sin(x) cos(x) x*x/4"}},
          dir);
  compare({"steep scene 1920x1080, tg(x) 1/x trunc(x) sin(x)",
           {"--size", "1920x1080", "--scale", "200", "tg(x) 1/x trunc(x) sin(x)"}},
          dir);
  fs::remove_all(dir);
}
