#pragma once
// A fault that ends a command with status 1: standard input that cannot be
// read, output that cannot be written, a picture whose memory cannot be had.
// Its text is the one-line message for standard error.

#include <stdexcept>

namespace cli {

class failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cli
