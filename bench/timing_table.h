#pragma once
// The time per evaluation of every (expression, peer) pair, side by side with the ratios
// against Corvale.

#include <array>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fastest_runs.h"

namespace bench {

enum class peer : std::size_t { corvale, muparser, by_hand };
inline constexpr std::size_t peer_count = 3;

class timing_table {
 public:
  // The benchmark named benchmark_name times expression with peer p.
  void expect(const std::string& benchmark_name, const std::string& expression, peer p);
  // Takes the time of every expected benchmark; one iteration is one evaluation.
  void fill(const fastest_runs& runs);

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

}  // namespace bench
