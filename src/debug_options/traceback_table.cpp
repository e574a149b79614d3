#include "debug_options/traceback_table.h"

#include <execinfo.h>
#include <pthread.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace debug_options {
namespace {

// The return address into checked_pool::allocate, which called capture.
constexpr int pool_frames = 1;

struct stack_range {
  char* low = nullptr;
  char* high = nullptr;
};

stack_range this_thread_stack() {
  stack_range range;
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
    void* address = nullptr;
    std::size_t size = 0;
    if (pthread_attr_getstack(&attributes, &address, &size) == 0) {
      range.low = static_cast<char*>(address);
      range.high = range.low + size;
    }
    pthread_attr_destroy(&attributes);
  }
  return range;
}

// Follows the chain of saved frame pointers (the project is built with
// -fno-omit-frame-pointer): a few loads per frame, where unwinding through
// the unwind tables costs microseconds per allocation. Every step must stay
// inside this thread's stack and move towards its base, so a frame without a
// frame pointer ends the walk instead of leading anywhere.
[[gnu::always_inline]] inline int walk_frame_pointers(void** out, int max) {
  static thread_local const stack_range stack = this_thread_stack();
  auto* frame = static_cast<void**>(__builtin_frame_address(0));
  int taken = 0;
  while (taken < max) {
    const auto* at = reinterpret_cast<char*>(frame);
    if (at < stack.low || at + 2 * sizeof(void*) > stack.high ||
        reinterpret_cast<std::uintptr_t>(frame) % alignof(void*) != 0) {
      break;
    }
    void* return_address = frame[1];
    if (return_address == nullptr) {
      break;
    }
    out[taken++] = return_address;
    auto* next = static_cast<void**>(frame[0]);
    if (next <= frame) {
      break;
    }
    frame = next;
  }
  return taken;
}

std::size_t hash_of(std::span<void* const> stack) {
  std::size_t h = stack.size();
  for (void* frame : stack) {
    h ^= std::hash<void*>{}(frame) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  }
  return h;
}

}  // namespace

[[gnu::noinline]] std::uint32_t checked_pool::traceback_table::capture(int depth) {
  if (depth <= 0) {
    return intern({});
  }
  scratch_.resize(static_cast<std::size_t>(depth + pool_frames));
  const int taken = walk_frame_pointers(scratch_.data(), static_cast<int>(scratch_.size()));
  const int skipped = std::min(taken, pool_frames);
  return intern(
      std::span<void* const>(scratch_.data() + skipped, static_cast<std::size_t>(taken - skipped)));
}

std::uint32_t checked_pool::traceback_table::intern(std::span<void* const> stack) {
  const std::size_t h = hash_of(stack);
  const auto [begin, end] = by_hash_.equal_range(h);
  for (auto it = begin; it != end; ++it) {
    const std::span<void* const> stored = frames(it->second);
    if (std::equal(stored.begin(), stored.end(), stack.begin(), stack.end())) {
      return it->second;
    }
  }
  if (tracebacks_.size() == capacity) {
    return 0;
  }
  // Should a step fail for want of memory, what was stored before it is
  // merely unreferenced or not found again: the table stays consistent.
  const auto index = static_cast<std::uint32_t>(tracebacks_.size());
  const std::size_t first = frames_.size();
  frames_.insert(frames_.end(), stack.begin(), stack.end());
  tracebacks_.push_back({first, static_cast<std::uint32_t>(stack.size())});
  by_hash_.emplace(h, index);
  return index;
}

std::span<void* const> checked_pool::traceback_table::frames(std::uint32_t index) const {
  const traceback& t = tracebacks_[index];
  return std::span<void* const>(frames_.data() + t.first, t.depth);
}

void checked_pool::traceback_table::print(std::FILE* out, std::uint32_t index,
                                          const char* indent) const {
  const std::span<void* const> stack = frames(index);
  if (stack.empty()) {
    return;
  }
  // Symbols are looked up only here, on the cold path; without them the
  // addresses alone are printed.
  char** symbols = ::backtrace_symbols(stack.data(), static_cast<int>(stack.size()));
  for (std::size_t i = 0; i < stack.size(); ++i) {
    if (symbols != nullptr) {
      std::fprintf(out, "%s%s\n", indent, symbols[i]);
    } else {
      std::fprintf(out, "%s%p\n", indent, stack[i]);
    }
  }
  std::free(symbols);
}

}  // namespace debug_options
