// Milliseconds per complete drawing pass at 1920x1080, beside a floor: the same evaluations
// done by inline f80 code at the same abscissas, one fill of a plain buffer, and the curves'
// pixel words written into it in the cheapest order, that of their addresses.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "app/plot_state.h"
#include "curve_functions.h"
#include "debug_options/checked_pool.h"
#include "expression_cases.h"
#include "fastest_runs.h"
#include "parser/evaluation.h"
#include "pass_trace.h"
#include "runtime/named_error.h"
#include "target_line.h"

namespace {

using func_lib::f80_parser::parsed_function;
using plotwork_test_main::plot_state;

constexpr int width = 1920;
constexpr int height = 1080;

// Only where a pixel goes matters to the floor, not its colour.
constexpr std::uint32_t background_word = 0x00EEEECC;
constexpr std::uint32_t curve_word = 0x00888800;

// 32-bit words, rows one after another, as in the pass's picture.
class plain_picture {
 public:
  plain_picture() : words_(static_cast<std::size_t>(width) * height) {}

  void clear() { std::fill(words_.begin(), words_.end(), background_word); }
  void set(std::size_t offset) { words_[offset] = curve_word; }
  std::uint32_t* words() { return words_.data(); }

 private:
  std::vector<std::uint32_t> words_;
};

template <f80 (*compute)(f80)>
void evaluate_at(const std::vector<f80>& abscissas) {
  for (const f80 x : abscissas) {
    benchmark::DoNotOptimize(compute(x));
  }
}

// Every curve's pixel offsets, in order of address.
std::vector<std::size_t> pixels_in_address_order(const bench::pass_trace& trace) {
  std::vector<std::size_t> offsets;
  for (const bench::curve_trace& curve : trace.curves) {
    offsets.insert(offsets.end(), curve.pixels.begin(), curve.pixels.end());
  }
  std::sort(offsets.begin(), offsets.end());
  return offsets;
}

// Template arguments, so that every function is inlined into its loops.
template <f80 (*... compute)(f80)>
void time_floor(benchmark::State& state, const bench::pass_trace* trace) {
  plain_picture picture;
  const std::vector<std::size_t> pixels = pixels_in_address_order(*trace);
  // Once the words are seen from outside, ClobberMemory keeps every write to them: without
  // this a compiler drops the writes to a buffer that is never read.
  benchmark::DoNotOptimize(picture.words());
  for (auto _ : state) {
    picture.clear();
    std::size_t n = 0;
    ((evaluate_at<compute>(trace->curves[n].abscissas), ++n), ...);
    for (const std::size_t offset : pixels) {
      picture.set(offset);
    }
    (evaluate_at<compute>(trace->table_abscissas), ...);
    benchmark::ClobberMemory();
  }
}

// The pass as corvale-cli runs it: the table kept, no messages to pump, nothing to repaint.
void time_pass(benchmark::State& state, plot_state* s) {
  std::string table;
  const plotwork_test_main::pass_hooks hooks{
      .process_messages = {},
      .table_wanted = [] { return true; },
      .set_table = [&](const std::string& text) { table = text; },
      .re_paint = [] {},
  };
  for (auto _ : state) {
    plotwork_test_main::show_all_funcs(*s, hooks);
  }
}

using by_hand_function = f80 (*)(f80);

template <by_hand_function... compute>
inline constexpr by_hand_function by_hand_list[] = {compute...};

struct plot_scene {
  const char* name;
  const char* text;
  std::span<const by_hand_function> by_hand;  // one per expression, in order
  void (*time_floor)(benchmark::State&, const bench::pass_trace*);
  double target;  // pass / floor; NaN: none
};

template <by_hand_function... compute>
constexpr plot_scene scene(const char* name, const char* text, double target) {
  return {name, text, by_hand_list<compute...>, time_floor<compute...>, target};
}

constexpr double no_target = std::numeric_limits<double>::quiet_NaN();

namespace by_hand = bench::by_hand;

const plot_scene scenes[] = {
    scene<by_hand::sine, by_hand::cosine, by_hand::quarter_square>("smooth", "sin(x) cos(x) x*x/4",
                                                                   1.3),
    scene<by_hand::reciprocal, by_hand::tangent, by_hand::whole_part, by_hand::fractional_part,
          by_hand::two_poles>("steep", "1/x tg(x) trunc(x) frac(x) 1/(x*x-1)", 1.3),
    scene<by_hand::integral>("heavy", bench::integral_case.corvale_text, no_target),
};

// A scene's state as corvale-cli sets it up, and what its pass does.
struct prepared_scene {
  const plot_scene* scene;
  std::unique_ptr<plot_state> state;
  bench::pass_trace trace;
};

std::unique_ptr<plot_state> state_for(const char* text) {
  auto s = std::make_unique<plot_state>();
  s->buf.set_size(width, height, 32);
  s->dp.buf_size = {width, height};
  if (plotwork_test_main::parse_text(text, s->d, s->funcs)) {
    throw runtime::assertion_error(std::string("does not parse: ") + text);
  }
  return s;
}

f80 tree_value(plot_state& s, const parsed_function& pf, f80 x) {
  s.x = x;
  try {
    return eval_function(pf);
  } catch (...) {
    return std::numeric_limits<f80>::quiet_NaN();
  }
}

bool same_value(f80 a, f80 b) {
  return a == b || (a != a && b != b);
}

// The floor is only a fair yardstick if it computes what the trees compute, to the last bit,
// at every abscissa it replays.
bool by_hand_matches_trees(prepared_scene& p) {
  const auto matches_at = [&](const parsed_function& pf, by_hand_function f,
                              const std::vector<f80>& xs) {
    for (const f80 x : xs) {
      if (!same_value(f(x), tree_value(*p.state, pf, x))) {
        std::fprintf(stderr, "%s: by hand differs from the tree at x = %.21Lg\n", p.scene->name, x);
        return false;
      }
    }
    return true;
  };
  if (p.scene->by_hand.size() != p.trace.curves.size()) {
    std::fprintf(stderr, "%s: %zu functions by hand for %zu expressions\n", p.scene->name,
                 p.scene->by_hand.size(), p.trace.curves.size());
    return false;
  }
  bool matches = true;
  enum_nodes(p.state->funcs, [&](const parsed_function& pf, int n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    matches = matches_at(pf, p.scene->by_hand[i], p.trace.curves[i].abscissas) &&
              matches_at(pf, p.scene->by_hand[i], p.trace.table_abscissas);
    return matches;
  });
  return matches;
}

std::string pass_name(const prepared_scene& p) {
  return std::string("pass/") + p.scene->name;
}

std::string floor_name(const prepared_scene& p) {
  return std::string("floor/") + p.scene->name;
}

void register_benchmarks(std::vector<prepared_scene>& prepared) {
  for (prepared_scene& p : prepared) {
    benchmark::RegisterBenchmark(pass_name(p).c_str(), time_pass, p.state.get())
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);  // the reporter keeps the fastest, the least disturbed by the machine
    benchmark::RegisterBenchmark(floor_name(p).c_str(), p.scene->time_floor, &p.trace)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
  }
}

void print_summary(std::FILE* out, const std::vector<prepared_scene>& prepared,
                   const bench::fastest_runs& runs) {
  std::fprintf(out, "\none drawing pass at %dx%d, fastest of 5 repetitions\n", width, height);
  std::fprintf(out, "%-8s%10s%10s%12s%13s%10s%8s%12s%10s  %s\n", "scene", "pass ms", "floor ms",
               "pass/floor", "evaluations", "samples", "table", "pixels set", "curve px",
               "expressions");
  for (const prepared_scene& p : prepared) {
    const double pass_ms = runs.seconds(pass_name(p)) * 1e3;
    const double floor_ms = runs.seconds(floor_name(p)) * 1e3;
    const std::size_t cleared = static_cast<std::size_t>(width) * height;
    std::fprintf(out, "%-8s%10.3f%10.3f%12.2f%13zu%10zu%8zu%12zu%10zu  %s\n", p.scene->name,
                 pass_ms, floor_ms, pass_ms / floor_ms,
                 p.trace.curve_samples() + p.trace.table_rows(), p.trace.curve_samples(),
                 p.trace.table_rows(), cleared + p.trace.curve_pixels(), p.trace.curve_pixels(),
                 p.scene->text);
  }
  std::fprintf(out,
               "evaluations: the curves' samples plus one per table row.\n"
               "pixels set: the %dx%d the first curve clears plus the curve's SetPixel calls "
               "inside the picture, each counted as often as it is made.\n"
               "floor: those evaluations by inline f80 code at the same abscissas, and those "
               "pixel writes after one fill, in order of address, into a plain %dx%d buffer.\n",
               width, height, width, height);
  for (const prepared_scene& p : prepared) {
    if (!std::isnan(p.scene->target)) {
      bench::print_target_line(
          out, std::string("pass / floor for ") + p.scene->name + " (" + p.scene->text + ")",
          runs.seconds(pass_name(p)) / runs.seconds(floor_name(p)), p.scene->target);
    }
  }
}

std::vector<prepared_scene> prepare_scenes() {
  std::vector<prepared_scene> prepared;
  for (const plot_scene& scene : scenes) {
    std::unique_ptr<plot_state> s = state_for(scene.text);
    bench::pass_trace trace = bench::trace_pass(*s);
    if (trace.curve_pixels() == 0) {
      throw runtime::assertion_error(std::string(scene.name) + ": no SetPixel call was seen");
    }
    prepared.push_back({&scene, std::move(s), std::move(trace)});
  }
  return prepared;
}

}  // namespace

int main(int argc, char** argv) {
  debug_options::configure_d_pool();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  std::vector<prepared_scene> prepared;
  try {
    prepared = prepare_scenes();
    for (prepared_scene& p : prepared) {
      if (!by_hand_matches_trees(p)) {
        return 1;
      }
    }
  } catch (const runtime::named_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  register_benchmarks(prepared);
  bench::fastest_runs reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  print_summary(stdout, prepared, reporter);
  return 0;
}
