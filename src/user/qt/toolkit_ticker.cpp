#include "user/qt/toolkit_ticker.h"

#include <chrono>
#include <thread>

namespace user::detail {

toolkit_ticker& toolkit_ticker::instance() {
  // Never destroyed: the detached thread uses it until the process ends.
  static toolkit_ticker* const ticker = [] {
    auto* t = new toolkit_ticker;
    std::thread([t] { t->tick(); }).detach();
    return t;
  }();
  return *ticker;
}

void toolkit_ticker::take() {
  due_.store(false, std::memory_order_relaxed);
  due_.notify_one();
}

void toolkit_ticker::tick() {
  for (;;) {
    // A take() made before this wait is not lost, since the flag already reads false.
    due_.wait(true, std::memory_order_relaxed);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    due_.store(true, std::memory_order_relaxed);
  }
}

}  // namespace user::detail
