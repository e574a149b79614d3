/*
 * Keeps a list of texts in a file of one line each. Writing makes the folder, escapes each text
 * and commits the new file after the last line; reading splits the lines, drops the blank ones and
 * undoes the escapes. The two escape functions must stay exact inverses, or texts change from one
 * session to the next. Failures of the file or its folder reach the caller as history_file_error.
 */
#include "app/window/history_file.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "runtime/replaced_file.h"

namespace plotwork_test_main {
namespace {

constexpr const char* file_in_state_home = "corvale/history";

// Blank lines hold no text: an empty text is never kept.
std::vector<std::string> texts_of(std::istream& in) {
  std::vector<std::string> texts;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) {
      texts.push_back(unescaped_text(line));
    }
  }
  return texts;
}

// A folder made here is private, as the XDG rules ask of a user's state
// folders; one that is there keeps its permissions.
void make_folder_of(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  // True only when a folder was made; one already there gives false without an error, so its
  // permissions are not touched.
  if (std::filesystem::create_directories(folder, error)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
  }
  // The last test keeps the cause is_directory itself reported from being replaced by
  // not_a_directory.
  if (!error && !std::filesystem::is_directory(folder, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) {
    throw history_file_error("cannot make the folder " + folder.string() + ": " + error.message());
  }
}

}  // namespace

std::optional<std::string> history_path() {
  const char* state_home = std::getenv("XDG_STATE_HOME");
  // A relative value is passed over as if unset, and HOME decides.
  if (state_home && state_home[0] == '/') {
    return std::string(state_home) + "/" + file_in_state_home;
  }
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') {
    return std::string(home) + "/.local/state/" + file_in_state_home;
  }
  return std::nullopt;
}

std::string escaped_text(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    // The backslash needs its own escape: otherwise a typed backslash followed by n would come
    // back as a line feed.
    switch (c) {
      case '\\':
        line += "\\\\";
        break;
      case '\n':
        line += "\\n";
        break;
      case '\r':
        line += "\\r";
        break;
      default:
        line += c;
    }
  }
  return line;
}

std::string unescaped_text(std::string_view line) {
  std::string text;
  text.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // At the last character next is NUL, which matches no escape, so a closing backslash is copied
    // as it is.
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    if (line[i] == '\\' && (next == '\\' || next == 'n' || next == 'r')) {
      text += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
      // Skips the second half of the pair, so that two backslashes and an n give one backslash and
      // an n, not a line feed.
      ++i;
    } else {
      text += line[i];
    }
  }
  return text;
}

std::vector<std::string> read_history(const std::string& path) {
  std::error_code error;
  // With an error code status does not throw; a failure other than a missing file goes on to the
  // open below.
  const std::filesystem::file_type type = std::filesystem::status(path, error).type();
  if (type == std::filesystem::file_type::not_found) {
    return {};
  }
  const auto cannot_read = [&path](std::errc cause) {
    return history_file_error("cannot read " + path + ": " + std::make_error_code(cause).message());
  };
  // Linux lets a directory be opened for reading and fails only at the read, so it is told apart
  // beforehand.
  if (type == std::filesystem::file_type::directory) {
    throw cannot_read(std::errc::is_a_directory);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    throw cannot_read(errno != 0 ? std::errc(errno) : std::errc::permission_denied);
  }
  std::vector<std::string> texts = texts_of(in);
  // The end of the file sets only the eof and fail bits; bad means that reading broke off, and the
  // partial list is dropped.
  if (in.bad()) {
    throw cannot_read(std::errc::io_error);
  }
  return texts;
}

void write_history(const std::string& path, const std::deque<std::string>& texts) {
  make_folder_of(path);
  try {
    runtime::replaced_file file(path);
    for (const std::string& text : texts) {
      const std::string line = escaped_text(text) + '\n';
      std::fwrite(line.data(), 1, line.size(), file.stream());
    }
    file.commit();
  } catch (const runtime::replaced_file_error& e) {
    // Callers have one exception type to catch, whether the folder or the file failed.
    throw history_file_error(e.what());
  }
}

}  // namespace plotwork_test_main
