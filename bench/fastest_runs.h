#pragma once
// A console reporter that also keeps, for every benchmark, the fastest of its repetitions: the
// one the machine disturbed least.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class fastest_runs : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Seconds per iteration of the fastest repetition; NaN when the benchmark did not run.
  double seconds(const std::string& benchmark_name) const;

 private:
  std::map<std::string, double> fastest_;  // by name without "/repeats:N"
};

}  // namespace bench
