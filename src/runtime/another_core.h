#pragma once
// Keeping a helper thread off the core its creator runs on.

#include <thread>

namespace runtime {

// Lets `helper` run on any core of the process but the caller's present one,
// when there is another. A new thread can wait on its creator's core until the
// scheduler moves it, which on some (virtual) machines takes longer than a few
// milliseconds of work beside the creator: the two then take turns.
void keep_off_this_core(std::jthread& helper);

}  // namespace runtime
