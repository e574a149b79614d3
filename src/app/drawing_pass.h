#pragma once
// One drawing pass over every expression of the list: curves, the table of
// values, grid, axes, labels and legend. The window and corvale-cli run the
// very same pass; the window supplies the hooks that pump messages, show the
// table and repaint.

#include <functional>
#include <string>

#include "app/plot_state.h"

namespace plotwork_test_main {

struct pass_hooks {
  std::function<void()> process_messages;  // run after every drawn interval; may be empty
  std::function<bool()> table_wanted;      // false while the table box shows the help text
  std::function<void(const std::string&)> set_table;  // the table text, CR LF line ends
  std::function<void()> re_paint;                     // show the picture now
};

// Draws expression n in its colour, the first one clearing each column ahead
// of itself; false when the view changed while drawing.
bool draw_parsed_function(plot_state& s, const func_lib::f80_parser::parsed_function& pf, int n,
                          const std::function<void()>& process_messages);

// The value of expression pf at x = at, or NaN where its evaluation fails, as the table gives
// it; leaves x at `at`.
f80 value_or_nan(plot_state& s, const func_lib::f80_parser::parsed_function& pf, f80 at);

// Appends the block of one expression: its name, then a row for every multiple
// of the grid step in the visible x range (left edge in, right edge out), then
// an empty line.
bool tabulate(plot_state& s, const func_lib::f80_parser::parsed_function& pf, std::string& table);

// Grid, axes and labels, then the names of the expressions at the bottom left.
void show_legend(plot_state& s);

// Draws until a repetition ends with the view unchanged; a nested call while a
// pass runs returns at once (the running pass starts over instead).
void show_all_funcs(plot_state& s, const pass_hooks& hooks);

}  // namespace plotwork_test_main
