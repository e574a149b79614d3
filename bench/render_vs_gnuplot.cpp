// Whole-process time of corvale-cli rendering a 1920x1080 PNG beside gnuplot rendering the same
// three curves, run alternately in a temporary directory; prints both medians and their ratio.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "process_timing.h"
#include "target_line.h"

namespace {

namespace fs = std::filesystem;
using bench::make_temporary_directory;
using bench::median;
using bench::renderer;
using bench::timed_render;

constexpr int pairs = 21;
constexpr double target = 0.4;

void compare(const renderer& corvale, const renderer& gnuplot, const fs::path& dir) {
  const bench::alternating_times times = bench::time_alternately(
      pairs, [&] { return timed_render(corvale, dir); },
      [&] { return timed_render(gnuplot, dir); });
  const double c = median(times.first);
  const double g = median(times.second);
  std::printf("whole process, 1920x1080 PNG, medians of %d alternating runs each\n", pairs);
  std::printf("%-12s%10.2f ms   %s\n", "corvale-cli", c * 1e3,
              "render --size 1920x1080 --out c.png \"sin(x) cos(x) x*x/4\"");
  std::printf("%-12s%10.2f ms   %s\n", "gnuplot", g * 1e3, gnuplot.argv[2].c_str());
  // The machine's speed drifts from second to second; a pair runs back to back, so the
  // median of the pairs' ratios shows how much of the spread of the medians is drift.
  std::printf("corvale-cli / gnuplot, median of the pairs' ratios: %.3f\n",
              median(times.pair_ratios));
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
