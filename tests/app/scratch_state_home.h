#pragma once
// The window keeps the texts submitted to it under XDG_STATE_HOME. A test's
// window keeps them in a folder of its own instead of the user's, made
// empty and gone with this object.

#include <stdlib.h>

#include <filesystem>
#include <string>

class scratch_state_home {
 public:
  scratch_state_home() {
    std::string name = (std::filesystem::temp_directory_path() / "corvale-state-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) {
      folder = name;
      setenv("XDG_STATE_HOME", name.c_str(), 1);
    }
  }
  scratch_state_home(const scratch_state_home&) = delete;
  scratch_state_home& operator=(const scratch_state_home&) = delete;
  ~scratch_state_home() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path history() const { return folder / "corvale" / "history"; }

  std::filesystem::path folder;
};
