#pragma once
// Every failure of the program is an exception that carries its full name
// ("FUNC_LIB.F80_PARSER.BAD_BRACKETS") and a message, which the window's
// catch-all and the CLI show together.

#include <exception>
#include <string>

namespace runtime {

class named_error : public std::exception {
 public:
  explicit named_error(const char* full_name, std::string message = {});

  // The full name; what() returns the same text.
  const char* full_name() const noexcept { return full_name_; }
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return full_name_; }

 private:
  const char* full_name_;  // always a string literal
  std::string message_;
};

// Checked conversions, index checks and poles.
class constraint_error : public named_error {
 public:
  explicit constraint_error(std::string message = {})
      : named_error("CONSTRAINT_ERROR", std::move(message)) {}
};

// Arguments outside the domain of an elementary function.
class argument_error : public named_error {
 public:
  explicit argument_error(std::string message = {})
      : named_error("ARGUMENT_ERROR", std::move(message)) {}
};

// A broken precondition of a container (a vector index outside its range).
class assertion_error : public named_error {
 public:
  explicit assertion_error(std::string message = {})
      : named_error("ASSERTION_ERROR", std::move(message)) {}
};

// The full name of any exception that may reach a catch-all: a named_error's
// own, "STORAGE_ERROR" for exhausted memory, "PROGRAM_ERROR" for anything else.
const char* full_name_of(const std::exception& e) noexcept;

}  // namespace runtime
