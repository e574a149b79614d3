#pragma once
// The picture of the plot field as a file and on the clipboard: Ctrl+S saves
// it, Ctrl+Shift+C copies it, Ctrl+O opens a saved one again. The picture is
// the one corvale-cli render writes for the field's view and the text the
// field shows (the text last drawn, not an edited box not yet submitted),
// drawn whole for the file, so that a save during a drawing holds the complete
// picture and leaves the running pass as it was.

#include <string>

#include "app/picture.h"
#include "platform/winapi/dispatch.h"

namespace plotwork_test_main {

winapi::forms::thandler_result on_save_picture(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_copy_picture(winapi::forms::tmessage& m);
winapi::forms::thandler_result on_open_picture(winapi::forms::tmessage& m);

// What the field shows, as a request for its picture in that format.
picture_request shown_picture(picture_files::picture_format format);

// Writes the field's picture to path, PNG unless the name ends in ".svg",
// once any picture already being drawn for a file or the clipboard is done
// (picture_queue.h); a failure shows a box naming the file and the cause, and
// an existing file stays as it was.
void save_shown_picture(const std::string& path);

// Reads the record of the picture at path, puts its text into the expression
// box and draws it at the recorded centre and scale; a file without a
// record shows a box naming it, and nothing changes.
void open_picture(const std::string& path);

}  // namespace plotwork_test_main
