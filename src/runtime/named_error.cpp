/*
 * Stores the name and message of an error, and maps exceptions of other types to a fixed name by
 * their dynamic type.
 */
#include "runtime/named_error.h"

#include <new>
#include <utility>

namespace runtime {

named_error::named_error(const char* full_name, std::string message)
    : full_name_(full_name), message_(std::move(message)) {}

const char* full_name_of(const std::exception& e) noexcept {
  if (const auto* named = dynamic_cast<const named_error*>(&e)) {
    return named->full_name();
  }
  // Types derived from bad_alloc, such as bad_array_new_length, match too.
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
    return "STORAGE_ERROR";
  }
  return "PROGRAM_ERROR";
}

}  // namespace runtime
