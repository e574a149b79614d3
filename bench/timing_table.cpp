/*
 * Collects benchmark times into one row per expression and prints them with ratios. Calls to
 * expect lay out the rows and map benchmark names to cells, fill then stores the measured seconds
 * as nanoseconds, and both print methods read the rows. Until fill runs, every cell is NaN, which
 * print shows as a dash.
 */
#include "timing_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "target_line.h"

namespace bench {

namespace {

// NaN carries through division, so a ratio with a missing side is also shown as not run.
constexpr double not_run = std::numeric_limits<double>::quiet_NaN();

// Indexed by the value of peer, so the order must match the enum.
const char* const peer_names[peer_count] = {"corvale", "muparser", "by hand"};

const char* name_of(peer p) {
  return peer_names[static_cast<std::size_t>(p)];
}

void print_cell(std::FILE* out, double value, const char* format) {
  if (std::isnan(value)) {
    std::fprintf(out, "%10s", "-");
  } else {
    std::fprintf(out, format, value);
  }
}

}  // namespace

void timing_table::expect(const std::string& benchmark_name, const std::string& expression,
                          peer p) {
  auto it = std::find_if(rows_.begin(), rows_.end(),
                         [&](const row& r) { return r.expression == expression; });
  if (it == rows_.end()) {
    rows_.push_back({expression, {not_run, not_run, not_run}});
    it = rows_.end() - 1;
  }
  // The place holds a row index because a later push_back may move the rows and invalidate
  // iterators. A repeated benchmark name replaces its earlier place.
  cells_[benchmark_name] = {static_cast<std::size_t>(it - rows_.begin()), p};
}

void timing_table::fill(const fastest_runs& runs) {
  for (const auto& [benchmark_name, place] : cells_) {
    rows_[place.first].ns[static_cast<std::size_t>(place.second)] =
        runs.seconds(benchmark_name) * 1e9;
  }
}

double timing_table::ns(const std::string& expression, peer p) const {
  for (const row& r : rows_) {
    if (r.expression == expression) {
      return r.ns[static_cast<std::size_t>(p)];
    }
  }
  return not_run;
}

double timing_table::ratio(const row& r, peer numerator, peer denominator) {
  return r.ns[static_cast<std::size_t>(numerator)] / r.ns[static_cast<std::size_t>(denominator)];
}

void timing_table::print(std::FILE* out) const {
  std::fprintf(out, "\nns per evaluation\n%-34s%10s%10s%10s%10s%10s\n", "expression", "corvale",
               "muparser", "by hand", "c/hand", "c/mup");
  for (const row& r : rows_) {
    std::fprintf(out, "%-34s", r.expression.c_str());
    for (const double ns : r.ns) {
      print_cell(out, ns, "%10.2f");
    }
    // 30 ns against 20 ns by hand prints 1.50; above 1 corvale is the slower.
    print_cell(out, ratio(r, peer::corvale, peer::by_hand), "%10.2f");
    print_cell(out, ratio(r, peer::corvale, peer::muparser), "%10.2f");
    std::fprintf(out, "\n");
  }
}

void timing_table::print_target(std::FILE* out, const std::string& expression, peer numerator,
                                peer denominator, double target) const {
  print_target_line(
      out, std::string(name_of(numerator)) + " / " + name_of(denominator) + " for " + expression,
      ns(expression, numerator) / ns(expression, denominator), target);
}

}  // namespace bench
