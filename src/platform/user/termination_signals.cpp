// Termination signals as close requests: the handler only writes the
// signal's number into a pipe (the one thing it may safely do), and the GUI
// thread, woken by the toolkit's watch on that pipe, posts the close.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <utility>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/qt_application.h"
#include "qt/window_system.h"

namespace user {
namespace {

// The pipe's end the handler writes to; -1 until the pipe is made. The only
// state the handler touches, so it lives apart from the window system's.
constinit std::atomic<int> signal_pipe_in{-1};

extern "C" void note_signal(int signal) {
  const int saved_errno = errno;
  const auto number = static_cast<unsigned char>(signal);
  // A full pipe already holds a request; this signal then needs no byte of its own.
  [[maybe_unused]] const ssize_t written =
      ::write(signal_pipe_in.load(std::memory_order_relaxed), &number, 1);
  errno = saved_errno;
}

detail::termination_watch& watch() {
  return detail::the_window_system().termination;
}

void set_action(int signal, void (*action)(int)) {
  struct sigaction a {};
  a.sa_handler = action;
  sigemptyset(&a.sa_mask);
  a.sa_flags = SA_RESTART;
  sigaction(signal, &a, nullptr);
}

// Each signal the process did not find ignored gets action.
void set_actions(void (*action)(int)) {
  const auto& watched = detail::termination_signals;
  for (std::size_t i = 0; i < watched.size(); ++i) {
    if (!watch().found_ignored[i]) {
      set_action(watched[i], action);
    }
  }
}

void answer_signal(int signal) {
  const HWND window = std::exchange(watch().window, 0);
  set_actions(SIG_DFL);  // from now on a signal ends the process at once
  if (!window || !PostMessageA(window, WM_CLOSE, 0, 0)) {
    // Asked before, or nothing is left to close: the signal's own end.
    std::raise(signal);
  }
}

void answer_signals() {
  unsigned char numbers[16];
  const ssize_t count = ::read(watch().pipe_out, numbers, sizeof numbers);
  for (ssize_t i = 0; i < count; ++i) {
    answer_signal(numbers[i]);
  }
}

bool found_ignored(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

// Once for the program: the pipe, the toolkit's watch on it, and which
// signals stay ignored.
bool make_watch() {
  detail::termination_watch& w = watch();
  if (w.notifier) {
    return true;
  }
  QApplication* const app = detail::application();
  int ends[2];
  if (!app || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    return false;
  }
  w.pipe_out = ends[0];
  signal_pipe_in.store(ends[1]);
  const auto& watched = detail::termination_signals;
  for (std::size_t i = 0; i < watched.size(); ++i) {
    w.found_ignored[i] = found_ignored(watched[i]);
  }
  w.notifier = new QSocketNotifier(w.pipe_out, QSocketNotifier::Read, app);
  QObject::connect(w.notifier, &QSocketNotifier::activated, answer_signals);
  return true;
}

}  // namespace

BOOL close_on_termination_signals(HWND window) {
  if (!IsWindow(window) || !make_watch()) {
    return FALSE;
  }
  watch().window = window;
  set_actions(note_signal);
  return TRUE;
}

}  // namespace user
