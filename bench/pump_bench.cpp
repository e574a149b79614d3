// Nanoseconds per call of the pump that long drawings call after every interval,
// with nothing queued and with one message queued, beside a bare processEvents() of
// the toolkit in the same run, on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "empty_pump.h"
#include "fastest_runs.h"
#include "platform/user/user.h"
#include "platform/winapi/dispatch.h"
#include "platform/winapi/form_creation.h"
#include "platform/winapi/message_loop.h"
#include "target_line.h"

namespace {

constexpr user::UINT nothing_to_do = 0x8000;  // the program's own range: no handler, no effect

void process_messages_one_pending(benchmark::State& state, user::HWND form) {
  for (auto _ : state) {
    user::PostMessageA(form, nothing_to_do, 0, 0);
    benchmark::DoNotOptimize(winapi::forms::process_messages());
  }
}

void toolkit_process_events(benchmark::State& state) {
  for (auto _ : state) {
    QCoreApplication::processEvents();
  }
}

void print_summary(const bench::fastest_runs& runs) {
  const double empty = runs.seconds("process_messages/empty");
  const double one = runs.seconds("process_messages/one_pending");
  const double toolkit = runs.seconds("QCoreApplication::processEvents");
  std::printf("\nprocess_messages, nothing pending: %.1f ns\n", empty * 1e9);
  std::printf("process_messages, one pending:     %.1f ns\n", one * 1e9);
  std::printf("processEvents():                   %.1f ns\n", toolkit * 1e9);
  bench::print_target_line(stdout, "empty pump / processEvents()", empty / toolkit, 1.0 / 20);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  winapi::forms::twindow form;
  winapi::forms::create_form(&form, "Corvale", winapi::forms::form_sizeable, 0);
  winapi::forms::show_form(form);
  winapi::forms::process_messages();

  // The reporter keeps the fastest repetition, the least disturbed by the machine.
  benchmark::RegisterBenchmark("process_messages/empty", bench::empty_pump)->Repetitions(5);
  benchmark::RegisterBenchmark("process_messages/one_pending", process_messages_one_pending,
                               form.handle)
      ->Repetitions(5);
  benchmark::RegisterBenchmark("QCoreApplication::processEvents", toolkit_process_events)
      ->Repetitions(5);
  bench::fastest_runs reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  print_summary(reporter);
  return 0;
}
