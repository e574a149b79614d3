#include "platform/gdi/copy_helper.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace gdi {
namespace {

// Parts given to both threads, each taken once.
struct shared_parts {
  shared_parts(int total, const std::function<void(int)>& work) : count(total), part(work) {}

  void run() {
    for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count;
         i = next.fetch_add(1, std::memory_order_relaxed)) {
      part(i);
    }
  }

  const int count;
  const std::function<void(int)>& part;
  std::atomic<int> next{0};
};

class helper_thread {
 public:
  helper_thread() {
    std::thread([this] { serve(); }).detach();
  }

  void offer(shared_parts& parts) {
    const std::lock_guard lock(mutex_);
    offered_ = &parts;
    changed_.notify_one();
  }

  // Back from the helper: at once if it has not taken the parts up yet, else once it is done.
  void take_back() {
    std::unique_lock lock(mutex_);
    if (offered_) {
      offered_ = nullptr;
      return;
    }
    changed_.wait(lock, [this] { return working_ == nullptr; });
  }

 private:
  void serve() {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return offered_ != nullptr; });
      working_ = offered_;
      offered_ = nullptr;
      lock.unlock();
      working_->run();
      lock.lock();
      working_ = nullptr;
      changed_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  shared_parts* offered_ = nullptr;  // given and not yet taken up
  shared_parts* working_ = nullptr;  // taken up and not yet done
};

// Never destroyed: its thread serves until the process ends.
helper_thread& helper() {
  static helper_thread* const one = new helper_thread;
  return *one;
}

}  // namespace

void run_in_parts(int count, const std::function<void(int)>& part) {
  static std::mutex turns;
  const std::lock_guard turn(turns);
  shared_parts parts(count, part);
  helper_thread& h = helper();
  h.offer(parts);
  parts.run();
  h.take_back();
}

}  // namespace gdi
