#pragma once
// A picture file that could not be made or read: its text is a one-line message
// that names the file ("cannot write out.png").

#include <stdexcept>

namespace picture_files {

class picture_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace picture_files
