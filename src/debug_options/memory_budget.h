#pragma once
// The memory the program allows its engine: past it an allocation from the
// pool fails as exhausted memory does, long before the machine runs short and
// the kernel ends a process of its choosing.

#include <cstddef>
#include <new>
#include <optional>
#include <string_view>

namespace debug_options {

// An allocation that the budget refuses. It is a std::bad_alloc, so that it
// ends a command exactly as exhausted memory does.
class budget_exhausted : public std::bad_alloc {
 public:
  explicit budget_exhausted(std::size_t budget) noexcept;
  const char* what() const noexcept override { return text_; }

 private:
  char text_[80];
};

// Memory held outside the pool (a text being parsed) that counts against
// d_pool's budget while this lives; raises budget_exhausted when it does not fit.
class charged_to_pool {
 public:
  explicit charged_to_pool(std::size_t bytes);
  charged_to_pool(const charged_to_pool&) = delete;
  charged_to_pool& operator=(const charged_to_pool&) = delete;
  ~charged_to_pool();

 private:
  std::size_t bytes_;
};

// The budget from what the process finds at start: the variable
// CORVALE_MEMORY_BUDGET when it is set and readable, otherwise the smaller of
// the address-space limit (when there is one) and half the memory available;
// no limit when neither is known.
struct budget_sources {
  std::optional<std::string_view> variable{};
  std::optional<std::size_t> address_space_limit{};
  std::optional<std::size_t> available_memory{};
};
std::size_t memory_budget_of(const budget_sources& sources);

// memory_budget_of what this process finds now: the variable, RLIMIT_AS and
// MemAvailable of /proc/meminfo.
std::size_t default_memory_budget();

// A number of bytes with an optional suffix K, M or G (powers of 1024);
// nothing for any other text.
std::optional<std::size_t> read_byte_count(std::string_view text);

// MemAvailable of a /proc/meminfo text, in bytes.
std::optional<std::size_t> available_memory(std::string_view meminfo);

}  // namespace debug_options
