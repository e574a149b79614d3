#pragma once
// What the window system keeps to turn termination signals into a close
// request: the pipe their handler writes to, the toolkit's watch on it and
// the window to close.

#include <array>
#include <csignal>

#include "platform/user/types.h"

class QSocketNotifier;

namespace user::detail {

// A logout (SIGHUP), a kill (SIGTERM) and Ctrl+C in the terminal (SIGINT).
inline constexpr std::array<int, 3> termination_signals{SIGTERM, SIGINT, SIGHUP};

struct termination_watch {
  int pipe_out = -1;  // the end read on the GUI thread; -1 until made
  // Wakes the toolkit when a signal was written; the application owns it.
  QSocketNotifier* notifier = nullptr;
  // Per signal, whether the process found it ignored: it stays so. Set with the pipe.
  std::array<bool, termination_signals.size()> found_ignored{};
  HWND window = 0;  // the window the next signal asks to close; 0 once asked, or before any
};

}  // namespace user::detail
