#pragma once
// A small program of the windowing layer's own: a form with an edit box, a
// button and a read-only table box, a handler for every message the layer
// routes, and an accelerator table like the plotter's (Enter presses the
// button, Alt+E and Alt+T move the focus). Every handler writes what it saw
// to a log, which tests read and the program prints.
//
// The button's command reads the edit box: "raise" makes it throw, "pump"
// makes it pump messages until the form is gone, "exit" closes the form;
// anything else is written into the table box.

#include <functional>
#include <string>
#include <vector>

#include "platform/winapi/dispatch.h"
#include "platform/winapi/message_loop.h"

namespace demo {

inline constexpr const char* title = "Демо Corvale";

struct demo_windows {
  winapi::forms::twindow form;
  winapi::forms::twindow expression;
  winapi::forms::twindow go;
  winapi::forms::twindow table;
};

demo_windows& windows();

// One line a handled message; observe, when set, sees each line as written.
std::vector<std::string>& log();
void observe(std::function<void(const std::string&)> observer);

// Creates the form and its controls and installs the handlers; the form is
// then ready for winapi::forms::run.
void create();

}  // namespace demo
