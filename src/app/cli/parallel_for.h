#pragma once
// Runs independent tasks on the processor's cores.

#include <cstddef>
#include <functional>

namespace cli {

// Calls task(k) once for every k in 0 .. count - 1, on the calling thread and
// on up to one helper thread per further core; returns when all are done. The
// first exception of a task is rethrown here once every thread has stopped;
// the tasks not yet started then do not run.
//
// Under a limit on the address space (ulimit -v) the calling thread does all
// the work: each helper would reserve a stack and an allocator arena of its
// own, some 70 MiB of address space, which such a limit is there to bound.
// So it does when no helper thread can be had.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& task);

}  // namespace cli
