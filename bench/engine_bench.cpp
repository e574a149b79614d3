// Nanoseconds per evaluation of Corvale's expression trees, with every node dereference
// checked by the pool, beside muparser and the same computation written by hand.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <string>

#include "app/parse_text.h"
#include "app/vocabulary.h"
#include "debug_options/checked_pool.h"
#include "expression_cases.h"
#include "parser/evaluation.h"
#include "runtime/named_error.h"
#include "sample_points.h"
#include "timing_table.h"

namespace {

using namespace func_lib::f80_parser;
using bench::sample_points;

// One expression parsed once, as the window parses a command, with its own variable x.
class corvale_expression {
 public:
  // Throws unless the text parses to exactly one expression. The vocabulary is registered before
  // parsing and is given the address of x_, which ties the name in the text to this object's own
  // field.
  explicit corvale_expression(const char* text) {
    plotwork_test_main::register_vocabulary(dictionary_, &x_);
    if (plotwork_test_main::parse_text(text, dictionary_, functions_) ||
        get_count(functions_) != 1) {
      throw runtime::assertion_error(std::string("not one expression: ") + text);
    }
    // Returning false ends the walk at the first node. The node's address outlives the callback,
    // so functions_ must not change as long as function_ is used.
    enum_nodes(functions_, [this](const parsed_function& pf, int) {
      function_ = &pf;
      return false;
    });
  }
  // A memberwise copy would keep function_ pointing into the source object's list, and the
  // vocabulary was given the address of that object's x_.
  corvale_expression(const corvale_expression&) = delete;
  corvale_expression& operator=(const corvale_expression&) = delete;

  // The argument reaches the tree through x_, so it must be stored before evaluation, and one
  // object can serve only one evaluation at a time.
  f80 at(f80 x) {
    x_ = x;
    return eval_function(*function_);
  }

 private:
  f80 x_ = 0;
  func_dictionary::dictionary dictionary_;
  func_list functions_;
  const parsed_function* function_ = nullptr;
};

// Parsing happens once, ahead of the loop, so an iteration covers storing x, evaluating the tree
// and stepping to the next sample.
void time_corvale(benchmark::State& state, const char* text) {
  corvale_expression expression(text);
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(expression.at(sample_points[k]));
    k = bench::next_sample(k);
  }
}

// The parser holds the address of x, so assigning x is enough to change the next result. Index k
// steps as in the other two loops, here through the samples in double.
void time_muparser(benchmark::State& state, const char* text) {
  mu::Parser parser;
  double x = 0;
  parser.DefineVar("x", &x);
  parser.SetExpr(text);
  parser.Eval();  // the first evaluation compiles the expression
  std::size_t k = 0;
  for (auto _ : state) {
    x = bench::sample_points_double[k];
    benchmark::DoNotOptimize(parser.Eval());
    k = bench::next_sample(k);
  }
}

// A template argument, so the computation is inlined into the loop.
template <f80 (*compute)(f80)>
void time_by_hand(benchmark::State& state) {
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(compute(sample_points[k]));
    k = bench::next_sample(k);
  }
}

// The same hand-written function in two forms: a plain pointer for the comparison with the tree,
// and a benchmark loop with the function compiled in.
struct timed_expression {
  bench::expression_case texts;
  f80 (*by_hand)(f80);
  void (*time_by_hand)(benchmark::State&);
};

template <f80 (*compute)(f80)>
constexpr timed_expression timed(bench::expression_case texts) {
  // Both members come from one template argument, so the function checked is also the function
  // timed.
  return {texts, compute, time_by_hand<compute>};
}

constexpr timed_expression expressions[] = {
    timed<bench::by_hand::trigonometric>(bench::trigonometric_case),
    timed<bench::by_hand::arithmetic>(bench::arithmetic_case),
    timed<bench::by_hand::polynomial>(bench::polynomial_case),
    timed<bench::by_hand::selection>(bench::selection_case),
    timed<bench::by_hand::integral>(bench::integral_case),
};

// The hand-written peer is only a fair yardstick if it computes what the tree computes,
// to the last bit, at every point timed.
bool by_hand_matches_trees() {
  bool matches = true;
  for (const timed_expression& e : expressions) {
    corvale_expression tree(e.texts.corvale_text);
    for (const f80 x : sample_points) {
      const f80 expected = tree.at(x);
      // Exact comparison is intended, with no tolerance. NaN is unequal to itself, so a sample
      // where both sides give NaN would count as a mismatch.
      if (e.by_hand(x) != expected) {
        std::fprintf(stderr, "by hand %s differs from the tree at x = %.21Lg\n",
                     e.texts.corvale_text, x);
        matches = false;
        // Leaves only the loop over points: each differing expression is reported once, at its
        // first bad sample, and the remaining expressions are still checked.
        break;
      }
    }
  }
  return matches;
}

void register_benchmarks(bench::timing_table& table) {
  const auto add = [&](const std::string& name, const char* expression, bench::peer p,
                       auto&& function, auto&&... arguments) {
    benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
        ->Unit(benchmark::kNanosecond)
        ->Repetitions(5);  // the reporter keeps the fastest, the least disturbed by the machine
    // The Corvale text is passed for every peer, even where the benchmark's name carries another:
    // "muparser/x>=0 ? sqrt(x) : -x" is entered under "case(x,sqrt(x),-x)".
    table.expect(name, expression, p);
  };
  for (const timed_expression& e : expressions) {
    const char* text = e.texts.corvale_text;
    add(std::string("corvale/") + text, text, bench::peer::corvale, time_corvale, text);
    // The integral has no muparser text, so five expressions give 5 * 3 - 1 = 14 benchmarks.
    if (e.texts.muparser_text != nullptr) {
      add(std::string("muparser/") + e.texts.muparser_text, text, bench::peer::muparser,
          time_muparser, e.texts.muparser_text);
    }
    add(std::string("by_hand/") + text, text, bench::peer::by_hand, e.time_by_hand);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the first tree is built, which happens in by_hand_matches_trees.
  debug_options::configure_d_pool();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  try {
    // A mismatch ends the program before anything is timed.
    if (!by_hand_matches_trees()) {
      return 1;
    }
  } catch (const runtime::named_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  bench::timing_table table;
  register_benchmarks(table);
  bench::fastest_runs reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  table.fill(reporter);

  table.print(stdout);
  table.print_target(stdout, bench::trigonometric_case.corvale_text, bench::peer::corvale,
                     bench::peer::by_hand, 1.15);
  table.print_target(stdout, bench::arithmetic_case.corvale_text, bench::peer::corvale,
                     bench::peer::muparser, 2.0);
  return 0;
}
