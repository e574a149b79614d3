/*
 * Joins an exception's full name and its message into one line of text.
 */
#include "runtime/exception_information.h"

#include "runtime/named_error.h"

namespace runtime {

std::string exception_information(const std::exception& e) {
  const auto* named = dynamic_cast<const named_error*>(&e);
  // For a named_error, what() is the name again, so its message is read separately.
  const std::string message = named ? named->message() : std::string(e.what());
  std::string information = full_name_of(e);
  if (!message.empty()) {
    information += ": " + message;
  }
  return information;
}

}  // namespace runtime
