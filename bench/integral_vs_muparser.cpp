// Whole-process time of corvale-cli evaluating an integral of the arithmetic chain in intvar
// over 2^20 + 1 points beside muparser_integral summing the same points, run alternately;
// prints both medians and their ratio. Run it pinned to one core (taskset -c N); an argument
// names another corvale-cli to time, for a build beside this one.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "process_timing.h"
#include "target_line.h"

namespace {

using bench::median;
using bench::renderer;
using bench::run_once;

constexpr int pairs = 11;
constexpr double target = 2.0;
constexpr const char* chain = "intvar*intvar+intvar*intvar-intvar/2+3*intvar+1";
constexpr const char* max_points = "2097152";

void compare(const renderer& corvale, const renderer& muparser, const std::filesystem::path& dir) {
  const bench::alternating_times times = bench::time_alternately(
      pairs, [&] { return run_once(corvale, dir); }, [&] { return run_once(muparser, dir); });
  const double c = median(times.first);
  const double m = median(times.second);
  std::printf(
      "whole process, the chain in intvar integrated over [0, 1] with at most %s points,"
      " medians of %d alternating runs each\n",
      max_points, pairs);
  std::printf("%-18s%10.2f ms   eval \"%s\"\n", "corvale-cli", c * 1e3, corvale.argv[2].c_str());
  std::printf("%-18s%10.2f ms\n", "muparser_integral", m * 1e3);
  std::printf("corvale-cli / muparser_integral, median of the pairs' ratios: %.3f\n",
              median(times.pair_ratios));
  bench::print_target_line(stdout, "corvale-cli / muparser_integral, medians", c / m, target);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: integral_vs_muparser [CORVALE_CLI]\n");
    return 64;
  }
  const std::string integral = std::string("integral(") + chain + ",0,1," + max_points + ")";
  const renderer corvale{
      "corvale-cli", {argc == 2 ? argv[1] : CORVALE_CLI_PATH, "eval", integral}, nullptr};
  const renderer muparser{
      "muparser_integral", {MUPARSER_INTEGRAL_PATH, chain, "0", "1", max_points}, nullptr};
  try {
    compare(corvale, muparser, std::filesystem::current_path());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "integral_vs_muparser: %s\n", e.what());
    return 1;
  }
  return 0;
}
