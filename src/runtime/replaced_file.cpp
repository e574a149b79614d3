#include "runtime/replaced_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace runtime {

namespace {

// The file a path names, past the symbolic links of its last part, as open()
// would follow them; a link to nothing names where the file will be.
std::string followed_links(const std::string& path) {
  constexpr int most_links = 40;  // the kernel's own limit on a chain of links
  std::filesystem::path target = path;
  std::error_code error;
  for (int links = 0; links < most_links && std::filesystem::is_symlink(target, error); ++links) {
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) {
      break;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.string();
}

// Six letters or digits drawn at random, so that writers of one target do not
// meet on one name; when they do, the exclusive create picks again.
std::string random_suffix(unsigned attempt) {
  constexpr char symbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[6];
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    for (unsigned char& b : bytes) {  // a kernel without the call: the attempt picks the name
      b = static_cast<unsigned char>(attempt++);
    }
  }
  std::string suffix;
  for (const unsigned char b : bytes) {
    suffix += symbols[b % (sizeof symbols - 1)];
  }
  return suffix;
}

// An existing file that is not a regular one, such as a pipe or a device.
bool is_special(const std::string& target) {
  struct stat status;
  return stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

replaced_file::replaced_file(std::string path)
    : path_(std::move(path)), target_(followed_links(path_)) {
  if (is_special(target_)) {
    stream_ = std::fopen(target_.c_str(), "wb");
  } else if (access(target_.c_str(), W_OK) == 0 || errno == ENOENT) {
    open_temporary_beside(target_);
  }
  if (stream_ == nullptr) {
    throw replaced_file_error("cannot open " + path_ + " for writing");
  }
}

replaced_file::~replaced_file() {
  discard();
}

// The temporary is always a new file, never another writer's, and has the mode
// a new target would: the umask and the folder's default permissions give it.
// Its name is the target's with a dot before and a suffix after, the target's
// cut where a long one would pass the 255 bytes a name may have.
void replaced_file::open_temporary_beside(const std::string& target) {
  constexpr std::size_t longest_start = 240;
  const std::filesystem::path place = target;
  const std::string stem = "." + place.filename().string().substr(0, longest_start) + ".";
  constexpr unsigned attempts = 100;
  for (unsigned attempt = 0; attempt < attempts; ++attempt) {
    const std::string candidate = (place.parent_path() / (stem + random_suffix(attempt))).string();
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) {
        continue;
      }
      return;
    }
    temporary_ = candidate;
    stream_ = fdopen(fd, "wb");
    if (stream_ == nullptr) {
      close(fd);
      discard();
    }
    return;
  }
}

void replaced_file::commit() {
  std::FILE* const stream = std::exchange(stream_, nullptr);
  bool written = std::fflush(stream) == 0 && !std::ferror(stream) &&
                 (temporary_.empty() || fsync(fileno(stream)) == 0);
  written = std::fclose(stream) == 0 && written;
  if (!written || (!temporary_.empty() && std::rename(temporary_.c_str(), target_.c_str()) != 0)) {
    discard();
    throw replaced_file_error("cannot write " + path_);
  }
  temporary_.clear();
}

void replaced_file::discard() {
  if (stream_ != nullptr) {
    std::fclose(std::exchange(stream_, nullptr));
  }
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
  }
}

}  // namespace runtime
