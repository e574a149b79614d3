/*
 * Converts each successful repetition's time to seconds and keeps the smallest per function name,
 * which seconds() looks up after the runs.
 */
#include "fastest_runs.h"

#include <algorithm>
#include <limits>

namespace bench {

void fastest_runs::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred) {
      continue;
    }
    // The adjusted time is in the run's own unit: 2.5 in milliseconds, divided by 1e3, becomes
    // 0.0025.
    const double seconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    const auto [it, first] = fastest_.try_emplace(run.run_name.function_name, seconds);
    if (!first) {
      it->second = std::min(it->second, seconds);
    }
  }
}

double fastest_runs::seconds(const std::string& benchmark_name) const {
  const auto it = fastest_.find(benchmark_name);
  return it == fastest_.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

}  // namespace bench
