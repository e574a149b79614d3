#pragma once
// A file that is written whole or not at all. The new contents go to a
// temporary file beside the target, which replaces the target in one rename
// when it is complete and on the disk: until then the old file stays as it
// was, and a failure or an interruption leaves no new file at its place.

#include <cstdio>
#include <stdexcept>
#include <string>

namespace runtime {

class replaced_file_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class replaced_file {
 public:
  // Opens the temporary for the file at path (through symbolic links, so that
  // a link keeps pointing where it did). A pipe or a device is no file to
  // replace: it is written directly. Raises replaced_file_error "cannot open
  // PATH for writing" when no file could be written there.
  explicit replaced_file(std::string path);
  replaced_file(const replaced_file&) = delete;
  replaced_file& operator=(const replaced_file&) = delete;
  // Without a commit the temporary goes and the target is left as it was.
  ~replaced_file();

  // Where the new contents are written, until commit.
  std::FILE* stream() const { return stream_; }

  // Flushes the contents to the disk and puts them in the target's place.
  // Raises replaced_file_error "cannot write PATH" when any write failed; the
  // target is then left as it was.
  void commit();

 private:
  void open_temporary_beside(const std::string& target);
  void discard();

  std::string path_;       // as the caller named it, for the messages
  std::string target_;     // the file replaced, past any symbolic link
  std::string temporary_;  // empty when there is none (written directly, or committed)
  std::FILE* stream_ = nullptr;
};

}  // namespace runtime
