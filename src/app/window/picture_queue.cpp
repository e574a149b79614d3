/*
 * One static queue holds a busy flag and the waiting jobs. The outermost call runs its own job and
 * then empties the queue, while a call made from inside a job only appends and returns.
 */
#include "app/window/picture_queue.h"

#include <deque>
#include <utility>

#include "runtime/scoped_change.h"

namespace plotwork_test_main {
namespace {

struct waiting_job {
  picture_job_kind kind;
  std::function<void()> run;
};

struct picture_queue {
  bool drawing = false;
  std::deque<waiting_job> waiting;
};

picture_queue& queue() {
  static picture_queue q;
  return q;
}

void wait_in_turn(picture_job_kind kind, std::function<void()> job) {
  auto& waiting = queue().waiting;
  if (kind == picture_job_kind::copy) {
    std::erase_if(waiting, [](const waiting_job& j) { return j.kind == picture_job_kind::copy; });
  }
  waiting.push_back({kind, std::move(job)});
}

}  // namespace

void draw_in_turn(picture_job_kind kind, std::function<void()> job) {
  picture_queue& q = queue();
  if (q.drawing) {
    wait_in_turn(kind, std::move(job));
    return;
  }
  const runtime::save_and_restore busy(q.drawing, true);
  job();
  while (!q.waiting.empty()) {
    // The job is moved out and its entry popped before it runs, because it may itself change the
    // queue.
    const std::function<void()> next = std::move(q.waiting.front().run);
    q.waiting.pop_front();
    next();
  }
}

}  // namespace plotwork_test_main
