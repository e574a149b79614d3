#pragma once
// A second thread for copies of whole pictures into a window's pixels. Such a copy reads a
// picture that has left the cache, and one core's misses in flight limit it to a fraction of
// what the memory gives; two cores halve the wait between a drawing's end and its picture on
// the screen. The thread sleeps until it is given rows, so an idle program stays asleep.

#include <functional>

namespace gdi {

// Runs first_half and second_half at once, the second on the helper thread, and returns once
// both are done. Callers on several threads take turns.
void run_in_two(const std::function<void()>& first_half, const std::function<void()>& second_half);

}  // namespace gdi
