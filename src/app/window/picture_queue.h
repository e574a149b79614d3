#pragma once
// Pictures for files and the clipboard, drawn one at a time. Each drawing
// pumps the window's messages, so a save or a copy asked for inside it would
// otherwise draw on top of it: the first would wait for the second, the
// window's own pass under both, and every further request would stack one
// more drawing and its picture. A request made while a picture is drawn waits
// for it instead, and they are drawn in the order asked; copies waiting come
// to the last one, as the clipboard would only keep that.

#include <functional>

namespace plotwork_test_main {

enum class picture_job_kind { save, copy };

// Runs job now, or, if a picture is being drawn, once it and the jobs that
// waited before this one are done.
void draw_in_turn(picture_job_kind kind, std::function<void()> job);

}  // namespace plotwork_test_main
