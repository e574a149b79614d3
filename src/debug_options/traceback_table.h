#pragma once
// Allocation tracebacks, stored once per distinct call stack: millions of
// blocks from a handful of call sites share a handful of tracebacks.

#include <cstdint>
#include <cstdio>
#include <span>
#include <unordered_map>
#include <vector>

#include "debug_options/checked_pool.h"

namespace debug_options {

struct checked_pool::traceback_table {
  // Indices fit a block record's field; past the last one, new stacks are
  // stored as the empty traceback, index 0.
  static constexpr std::uint32_t capacity = std::uint32_t{1} << 26;

  traceback_table() { intern({}); }

  // The caller's stack, up to depth frames (none when depth <= 0); returns its index.
  std::uint32_t capture(int depth);

  std::span<void* const> frames(std::uint32_t index) const;
  // The tracebacks stored besides the empty one.
  std::size_t size() const { return tracebacks_.size() - 1; }

  // One line per frame, each starting with indent.
  void print(std::FILE* out, std::uint32_t index, const char* indent) const;

 private:
  struct traceback {
    std::size_t first;  // into frames_
    std::uint32_t depth;
  };

  std::uint32_t intern(std::span<void* const> stack);

  std::vector<void*> frames_;  // every stored traceback, back to back
  std::vector<traceback> tracebacks_;
  std::unordered_multimap<std::size_t, std::uint32_t> by_hash_;
  std::vector<void*> scratch_;  // capture's buffer, kept to spare an allocation per call
};

}  // namespace debug_options
