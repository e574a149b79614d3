/*
 * Works out how much memory the pool may use and charges outside memory against it.
 * default_memory_budget gathers the environment variable, the address-space limit and the memory
 * available, and memory_budget_of picks from them. The two parsers return nothing for text they
 * can't read, so a bad source counts as absent.
 */
#include "debug_options/memory_budget.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "debug_options/checked_pool.h"
#include "runtime/address_space.h"

namespace debug_options {
namespace {

constexpr std::size_t no_limit = std::numeric_limits<std::size_t>::max();

std::optional<std::size_t> available_memory_now() {
  std::ifstream file("/proc/meminfo");
  // A file that can't be opened gives an empty text, in which available_memory finds no key.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return available_memory(text);
}

}  // namespace

budget_exhausted::budget_exhausted(std::size_t budget) noexcept {
  // Formats into the member array, so reporting exhausted memory needs no std::string.
  std::snprintf(text_, sizeof text_, "the memory budget of %zu bytes is exhausted", budget);
}

charged_to_pool::charged_to_pool(std::size_t bytes) : bytes_(bytes) {
  // If this raises, the object was never built and its destructor doesn't run, so nothing is
  // uncharged that wasn't charged.
  d_pool.charge(bytes);
}

charged_to_pool::~charged_to_pool() {
  d_pool.uncharge(bytes_);
}

std::optional<std::size_t> read_byte_count(std::string_view text) {
  std::size_t count = 0;
  const char* const end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, count);
  if (error != std::errc() || rest == text.data()) {
    return std::nullopt;
  }
  const std::string_view suffix(rest, static_cast<std::size_t>(end - rest));
  int shift = 0;
  if (suffix == "K") {
    shift = 10;
  } else if (suffix == "M") {
    shift = 20;
  } else if (suffix == "G") {
    shift = 30;
  } else if (!suffix.empty()) {
    return std::nullopt;
  }
  // Tested before the shift, which would drop high bits silently. With a 64-bit size_t,
  // 17179869183G passes and 17179869184G does not.
  if (count > (no_limit >> shift)) {
    return std::nullopt;
  }
  return count << shift;
}

std::optional<std::size_t> available_memory(std::string_view meminfo) {
  constexpr std::string_view key = "MemAvailable:";
  const std::size_t at = meminfo.find(key);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view rest = meminfo.substr(at + key.size());
  // find_first_not_of gives npos when only spaces are left; min turns that into the whole length,
  // as remove_prefix must not go past the end.
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  std::size_t kilobytes = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
  const std::string_view unit(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
  if (error != std::errc() || !unit.starts_with(" kB")) {
    return std::nullopt;
  }
  return kilobytes * 1024;
}

std::size_t memory_budget_of(const budget_sources& sources) {
  if (sources.variable) {
    // A readable variable wins outright, even above the other limits; an unreadable one falls
    // through to them.
    if (const std::optional<std::size_t> bytes = read_byte_count(*sources.variable)) {
      return *bytes;
    }
  }
  std::size_t budget = no_limit;
  if (sources.address_space_limit) {
    budget = std::min(budget, *sources.address_space_limit);
  }
  if (sources.available_memory) {
    // A 4 GiB limit with 6 GiB available gives 3 GiB.
    budget = std::min(budget, *sources.available_memory / 2);
  }
  return budget;
}

std::size_t default_memory_budget() {
  const char* variable = std::getenv("CORVALE_MEMORY_BUDGET");
  return memory_budget_of({
      .variable = variable ? std::optional<std::string_view>(variable) : std::nullopt,
      .address_space_limit = runtime::address_space_limit(),
      .available_memory = available_memory_now(),
  });
}

}  // namespace debug_options
