#pragma once
// What the button (or Enter) does: "exit", "help", or parsing and drawing
// the expressions, with the table of values written into the table box.

#include <string>

#include "platform/winapi/dispatch.h"

namespace plotwork_test_main {

winapi::forms::thandler_result on_go_click(winapi::forms::tmessage& m);
void count_all();
// Parses the text into the list and draws it: what the field shows from now on.
void draw_expressions(const std::string& text);
// Writes the vocabulary and the gestures into the table box.
void help();
// Parses the text of the expression box, read once by the command, into the
// list; a failure shows its box and selects the unparsed rest.
void create_funcs_vector(const std::string& text);
// One drawing pass of the window, or, while one runs, a request that it
// start over. A pass for a form being closed is abandoned; one started behind
// a box that is then dismissed yields, and is owed: the form's command
// owed_pass_command (on_owed_pass) draws it once the box's caller has gone on.
void show_all_funcs();
winapi::forms::thandler_result on_owed_pass(winapi::forms::tmessage& m);
void show_legend();

}  // namespace plotwork_test_main
