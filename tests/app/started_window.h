#pragma once
// The main window of a test program, started once on first use: the first
// form of a program is its main form, so every test of the program shares it.

#include "app/plot_state.h"
#include "form_widgets.h"

// The state the window works on, for the program's whole run.
plotwork_test_main::plot_state& state();

// The shown window's widgets.
const form_widgets& program();

// The start-up layout and client size, laid out even when the size held,
// and the start-up view; nothing is drawn.
void back_to_the_start_up_layout_and_view();
