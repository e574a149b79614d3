/*
 * Splits a job between the calling thread and one lasting helper thread: the caller posts the
 * second half, runs the first itself, then blocks until the helper reports completion.
 */
#include "gdi/copy_helper.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace gdi {
namespace {

class helper_thread {
 public:
  helper_thread() {
    std::thread([this] { serve(); }).detach();
  }

  void start(const std::function<void()>& work) {
    const std::lock_guard lock(mutex_);
    // Only the address is kept, so the function must stay alive until wait returns.
    work_ = &work;
    done_ = false;
    changed_.notify_one();
  }

  void wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_; });
  }

 private:
  void serve() {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return work_ != nullptr; });
      const std::function<void()>* work = work_;
      lock.unlock();
      (*work)();
      lock.lock();
      // Cleared under the lock, or the next pass would run the same work again.
      work_ = nullptr;
      done_ = true;
      changed_.notify_one();
    }
  }

  std::mutex mutex_;
  // Signals both new and finished work; notify_one suffices because turns admits one caller at a
  // time.
  std::condition_variable changed_;
  const std::function<void()>* work_ = nullptr;  // given and not yet done
  bool done_ = true;
};

// Never destroyed: its thread serves until the process ends.
helper_thread& helper() {
  static helper_thread* const one = new helper_thread;
  return *one;
}

}  // namespace

void run_in_two(const std::function<void()>& first_half, const std::function<void()>& second_half) {
  static std::mutex turns;
  const std::lock_guard turn(turns);
  helper_thread& h = helper();
  h.start(second_half);
  first_half();
  h.wait();
}

}  // namespace gdi
