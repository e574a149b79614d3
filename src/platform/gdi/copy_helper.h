#pragma once
// A second thread for copies of whole pictures into a window's pixels. Such a copy reads a
// picture that has left the cache, and one core's misses in flight limit it to a fraction of
// what the memory gives; two cores halve the wait between a drawing's end and its picture on
// the screen. The thread sleeps until it is given parts, so an idle program stays asleep.

#include <functional>

namespace gdi {

// Runs part(0) to part(count - 1), each once, on this thread and on the helper thread, and
// returns once all are done. Both take the next part not yet taken: a helper that wakes late
// leaves the caller the parts it would have done, and one that wakes after the last was taken
// is not waited for. Callers on several threads take turns.
void run_in_parts(int count, const std::function<void(int)>& part);

}  // namespace gdi
