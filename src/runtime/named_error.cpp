#include "runtime/named_error.h"

#include <utility>

namespace runtime {

named_error::named_error(const char* full_name, std::string message)
    : full_name_(full_name), message_(std::move(message)) {}

}  // namespace runtime
