/*
 * Fills one dialog request for both opening and saving, and puts together the text of the error
 * box for a file that failed.
 */
#include "app/window/file_dialog.h"

#include <array>
#include <cstring>

#include "app/window/main_window.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/message_loop.h"

namespace plotwork_test_main {

std::string chosen_path(const char* title, const char* filters, bool save) {
  std::array<char, 4096> path{};  // a Linux path's limit, its NUL included
  // The dialog writes its answer into path, whose zeroed first byte also means that no name is
  // proposed.
  user::OPENFILENAMEA dialog{
      .hwndOwner = window().form.handle,
      .lpstrFilter = filters,
      .nFilterIndex = 1,
      .lpstrFile = path.data(),
      .nMaxFile = static_cast<user::DWORD>(path.size()),
      .lpstrTitle = title,
      .Flags = save ? user::OFN_OVERWRITEPROMPT : user::OFN_FILEMUSTEXIST,
      .lpstrDefExt = save ? "png" : nullptr,
  };
  const user::BOOL chosen =
      save ? user::GetSaveFileNameA(&dialog) : user::GetOpenFileNameA(&dialog);
  return chosen ? std::string(path.data()) : std::string();
}

void show_file_failure(const std::string& what, const std::string& path, const std::exception& e,
                       int system_error) {
  std::string text = what + " \"" + path + "\"!\n" + e.what();
  // Zero means the system gave no cause, so the parentheses are left out; on Linux, 2 adds " (No
  // such file or directory)".
  if (system_error != 0) {
    text += " (" + std::string(std::strerror(system_error)) + ")";
  }
  winapi::forms::show_error(text);
}

}  // namespace plotwork_test_main
