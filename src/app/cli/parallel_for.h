#pragma once
// Runs independent tasks on the processor's cores.

#include <cstddef>
#include <functional>

namespace cli {

// Calls task(k) once for every k in 0 .. count - 1, on the calling thread and
// on up to one helper thread per further core; returns when all are done. The
// first exception of a task is rethrown here once every thread has stopped;
// the tasks not yet started then do not run. When no helper thread can be had
// (limited address space), the calling thread does all the work.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& task);

}  // namespace cli
