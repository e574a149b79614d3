// The window's drawing against the command line's, on the offscreen platform
// unless QT_QPA_PLATFORM names another (xcb, with DISPLAY: the real X path),
// at a plot field of 1920 x 1080 pixels of the window's geometry (device
// pixels times QT_SCALE_FACTOR, which the command line's pass then draws at too):
// - one pan step (a mouse move message with its full drawing pass, the table
//   written into the box and the picture painted by the toolkit) beside the same pass
//   through corvale-cli's hooks;
// - the part of the step that is the paint: the picture, unchanged, painted again;
// - the steep scene's pass with the window's pump after every interval beside
//   the same pass with a pump that does nothing: the difference is the pump's
//   share.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/drawing_pass.h"
#include "app/parse_text.h"
#include "app/window/commands.h"
#include "app/window/layout.h"
#include "app/window/main_window.h"
#include "debug_options/checked_pool.h"
#include "empty_pump.h"
#include "fastest_runs.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/dispatch.h"
#include "platform/winapi/form_geometry.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi/window_text.h"
#include "target_line.h"

namespace {

using plotwork_test_main::plot_state;

constexpr int width = 1920;
constexpr int height = 1080;
constexpr const char* smooth = "sin(x) cos(x) x*x/4";
constexpr const char* steep = "1/x tg(x) trunc(x) frac(x) 1/(x*x-1)";

// The window with a 1920 x 1080 field right of the 300-pixel control column.
void open_window(plot_state& s) {
  plotwork_test_main::start(s);
  const winapi::forms::twindow& form = plotwork_test_main::window().form;
  winapi::forms::show_form(form);
  winapi::forms::set_client_size(form.handle, user::SIZE{300 + width, height});
  winapi::forms::process_messages();
  if (s.dp.buf_size.x != width || s.dp.buf_size.y != height) {
    std::fprintf(stderr, "the plot field is %dx%d\n", s.dp.buf_size.x, s.dp.buf_size.y);
    std::exit(1);
  }
}

void show_text(const char* text) {
  const plotwork_test_main::main_window& w = plotwork_test_main::window();
  winapi::strings::set_text(w.expression.handle, text);
  plotwork_test_main::count_all();
  w.state->dp = {};
  w.state->dp.buf_size = {width, height};
}

// The toolkit paints what the step asked for, as it does while the program waits for the next
// input.
void let_the_toolkit_paint() {
  QCoreApplication::processEvents();
}

// A drag one pixel right and back: every move is one pan step, shown before the next.
void window_pan_step(benchmark::State& state) {
  show_text(smooth);
  const user::HWND form = plotwork_test_main::window().form.handle;
  user::PostMessageA(form, user::WM_LBUTTONDOWN, user::MK_LBUTTON, user::point_to_lparam(800, 500));
  winapi::forms::process_messages();
  int x = 800;
  for (auto _ : state) {
    x = x == 800 ? 801 : 800;
    user::PostMessageA(form, user::WM_MOUSEMOVE, user::MK_LBUTTON, user::point_to_lparam(x, 500));
    winapi::forms::process_messages();
    let_the_toolkit_paint();
  }
  user::PostMessageA(form, user::WM_LBUTTONUP, 0, user::point_to_lparam(x, 500));
  winapi::forms::process_messages();
}

// The program's paint of the field and the toolkit's copy of it, with nothing drawn.
void window_paint(benchmark::State& state) {
  show_text(smooth);
  winapi::forms::process_messages();
  let_the_toolkit_paint();
  for (auto _ : state) {
    plotwork_test_main::re_paint();
    let_the_toolkit_paint();
  }
}

// At the window's pixel ratio.
struct cli_scene {
  plot_state s;
  explicit cli_scene(const char* text) {
    plotwork_test_main::parse_text(text, s.d, s.funcs);
    s.make_picture(width, height, plotwork_test_main::window().state->ratio);
  }
};

void run_passes(benchmark::State& state, plot_state& s, std::function<void()> pump) {
  std::string table;
  const plotwork_test_main::pass_hooks hooks{
      .process_messages = std::move(pump),
      .table_wanted = [] { return true; },
      .set_table = [&](const std::string& text) { table = text; },
      .re_paint = [] {},
  };
  const f80 start = s.dp.shiftx;
  for (auto _ : state) {
    s.dp.shiftx = s.dp.shiftx == start ? start + 0.01L : start;  // as the pan step moves
    plotwork_test_main::show_all_funcs(s, hooks);
  }
}

void cli_pass(benchmark::State& state, const char* text) {
  cli_scene scene(text);
  run_passes(state, scene.s, {});
}

void pass_with_window_pump(benchmark::State& state) {
  cli_scene scene(steep);
  run_passes(state, scene.s, [] { winapi::forms::process_messages(); });
}

long long pumps_per_pass = 0;

void pass_with_idle_pump(benchmark::State& state) {
  cli_scene scene(steep);
  long long pumps = 0;
  run_passes(state, scene.s, [&pumps] {
    ++pumps;
    benchmark::ClobberMemory();
  });
  pumps_per_pass = state.iterations() ? pumps / static_cast<long long>(state.iterations()) : 0;
}

void print_summary(const bench::fastest_runs& runs) {
  const double pan = runs.seconds("window/pan_step/smooth");
  const double cli = runs.seconds("cli/pass/smooth");
  const double pumped = runs.seconds("pass/steep/window_pump");
  const double idle = runs.seconds("pass/steep/idle_pump");
  std::printf("\npan step in the window, smooth: %.2f ms\n", pan * 1e3);
  std::printf("same pass through the CLI path: %.2f ms\n", cli * 1e3);
  const double paint = runs.seconds("window/paint/smooth");
  std::printf("of the step, its paint:         %.2f ms; the rest / CLI pass: %.3f\n", paint * 1e3,
              (pan - paint) / cli);
  std::printf("steep pass, window pump:        %.2f ms\n", pumped * 1e3);
  std::printf("steep pass, idle pump:          %.2f ms\n", idle * 1e3);
  const double pump = runs.seconds("pump/empty");
  std::printf("%lld pumps a pass at %.1f ns each: %.2f ms, %.3f of the pass\n", pumps_per_pass,
              pump * 1e9, pumps_per_pass * pump * 1e3, pumps_per_pass * pump / pumped);
  bench::print_target_line(stdout, "pan step / CLI pass", pan / cli, 1.15);
  bench::print_target_line(stdout, "pump share of the steep pass", (pumped - idle) / pumped, 0.05);
}

// The repetitions of all benchmarks run in a random order, so that a machine that slows down
// for a while slows the step and the pass it is compared with alike; flags given still count.
std::vector<char*> interleaved(int argc, char** argv) {
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.begin() + 1, interleave);
  args.push_back(nullptr);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  debug_options::configure_d_pool();
  std::vector<char*> args = interleaved(argc, argv);
  int arg_count = argc + 1;
  benchmark::Initialize(&arg_count, args.data());
  if (benchmark::ReportUnrecognizedArguments(arg_count, args.data())) {
    return 1;
  }
  static plot_state window_state;
  open_window(window_state);

  // The reporter keeps the fastest repetition, the least disturbed by the machine.
  const auto each = [](benchmark::internal::Benchmark* b) {
    b->Repetitions(9)->Unit(benchmark::kMillisecond);
  };
  each(benchmark::RegisterBenchmark("window/pan_step/smooth", window_pan_step));
  each(benchmark::RegisterBenchmark("window/paint/smooth", window_paint));
  each(benchmark::RegisterBenchmark("cli/pass/smooth", cli_pass, smooth));
  each(benchmark::RegisterBenchmark("pass/steep/window_pump", pass_with_window_pump));
  each(benchmark::RegisterBenchmark("pass/steep/idle_pump", pass_with_idle_pump));
  benchmark::RegisterBenchmark("pump/empty", bench::empty_pump)->Repetitions(5);
  bench::fastest_runs reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  print_summary(reporter);
  return 0;
}
