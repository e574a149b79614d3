/*
 * Passes one flag between the pump's thread and a detached one: take() lowers it, and tick() waits
 * for that, sleeps and raises it again.
 */
#include "qt/toolkit_ticker.h"

#include <chrono>
#include <thread>

namespace user::detail {

toolkit_ticker::toolkit_ticker() {
  std::thread([this] { tick(); }).detach();
}

void toolkit_ticker::take() {
  due_.store(false, std::memory_order_relaxed);
  due_.notify_one();
}

void toolkit_ticker::tick() {
  for (;;) {
    // Returns at once if the flag is already down, so a take() made before this wait is not
    // missed.
    due_.wait(true, std::memory_order_relaxed);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    due_.store(true, std::memory_order_relaxed);
  }
}

}  // namespace user::detail
