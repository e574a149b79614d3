#include "app/cli/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "app/cli/address_space.h"

namespace cli {

namespace {

// The tasks are taken in order by whichever thread is free.
class task_queue {
 public:
  task_queue(std::size_t count, const std::function<void(std::size_t)>& task)
      : count_(count), task_(task) {}

  // Runs tasks until none is left or one has failed.
  void work() noexcept {
    try {
      for (std::size_t k = next_++; k < count_ && !failed_; k = next_++) {
        task_(k);
      }
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!error_) {
        error_ = std::current_exception();
      }
      failed_ = true;
    }
  }

  void rethrow_failure() const {
    if (error_) {
      std::rethrow_exception(error_);
    }
  }

 private:
  const std::size_t count_;
  const std::function<void(std::size_t)>& task_;
  std::atomic<std::size_t> next_ = 0;
  std::atomic<bool> failed_ = false;
  std::mutex mutex_;
  std::exception_ptr error_;
};

std::size_t helpers_for(std::size_t count) {
  if (count < 2 || address_space_is_limited()) {
    return 0;
  }
  return std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), count) - 1;
}

}  // namespace

void parallel_for(std::size_t count, const std::function<void(std::size_t)>& task) {
  task_queue queue(count, task);
  {
    const std::size_t helper_count = helpers_for(count);
    std::vector<std::jthread> helpers;
    helpers.reserve(helper_count);
    try {
      while (helpers.size() < helper_count) {
        helpers.emplace_back([&queue] { queue.work(); });
      }
    } catch (const std::system_error&) {
      // fewer helpers: the threads there are share the work
    }
    queue.work();
  }  // joins the helpers
  queue.rethrow_failure();
}

}  // namespace cli
