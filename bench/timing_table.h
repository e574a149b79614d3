#pragma once
// Collects the time per evaluation of every (expression, peer) pair as the benchmarks
// finish, and prints them side by side with the ratios against Corvale.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

enum class peer : std::size_t { corvale, muparser, by_hand };
inline constexpr std::size_t peer_count = 3;

class timing_table {
 public:
  // The benchmark named benchmark_name times expression with peer p.
  void expect(const std::string& benchmark_name, const std::string& expression, peer p);
  // Keeps the fastest of repeated runs.
  void record(const std::string& benchmark_name, double ns_per_evaluation);

  void print(std::FILE* out) const;
  // One line: numerator / denominator for expression, against its target.
  void print_target(std::FILE* out, const std::string& expression, peer numerator, peer denominator,
                    double target) const;

 private:
  struct row {
    std::string expression;
    std::array<double, peer_count> ns;
  };
  // NaN when the pair was not run.
  double ns(const std::string& expression, peer p) const;
  static double ratio(const row& r, peer numerator, peer denominator);

  std::vector<row> rows_;
  std::map<std::string, std::pair<std::size_t, peer>> cells_;  // benchmark name -> place
};

// The console output as usual, and every finished run into the table.
class collecting_reporter : public benchmark::ConsoleReporter {
 public:
  explicit collecting_reporter(timing_table& table) : table_(table) {}
  void ReportRuns(const std::vector<Run>& runs) override;

 private:
  timing_table& table_;
};

}  // namespace bench
