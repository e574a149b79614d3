#pragma once
// When the pump should next ask the toolkit for input: about a millisecond
// after it last did. A thread of its own raises a flag a millisecond after
// the flag was taken, so the pump learns it with one load instead of a clock
// read per call. While nobody takes the flag (an idle program waiting in the
// toolkit) the thread sleeps.

#include <atomic>

namespace user::detail {

class toolkit_ticker {
 public:
  // Starts the thread, which uses the ticker until the process ends: a
  // ticker is never destroyed (the window system that holds it lasts).
  toolkit_ticker();
  toolkit_ticker(const toolkit_ticker&) = delete;
  toolkit_ticker& operator=(const toolkit_ticker&) = delete;

  bool due() const { return due_.load(std::memory_order_relaxed); }
  // The toolkit is being asked now; the flag rises again in a millisecond.
  void take();

 private:
  void tick();

  std::atomic<bool> due_{true};
};

}  // namespace user::detail
