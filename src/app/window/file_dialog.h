#pragma once
// The file dialogs of the picture commands and the box that names a file
// they could not write or read.

#include <exception>
#include <string>

namespace plotwork_test_main {

// The path chosen in a file dialog of that title over the main form, with
// filters as the dialog takes them (label and pattern pairs); empty when it
// was cancelled. A save dialog asks before replacing a file and gives a name
// typed without an extension the chosen filter's.
std::string chosen_path(const char* title, const char* filters, bool save);

// The error box: what failed and the file, then the library's one-line
// message and what the system said of the last failing call (errno), when it
// said anything.
void show_file_failure(const std::string& what, const std::string& path, const std::exception& e,
                       int system_error);

}  // namespace plotwork_test_main
