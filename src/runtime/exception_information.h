#pragma once
// What a catch-all shows of an exception: its full name and its message.

#include <exception>
#include <string>

namespace runtime {

// "NAME: message", or the name alone when there is no message.
std::string exception_information(const std::exception& e);

}  // namespace runtime
