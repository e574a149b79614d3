#pragma once
// What the readout under the pointer says: the point's x and y, then each
// expression's value at that x, every number as the table writes it.

#include <string>

#include "app/plot_state.h"
#include "plotwork/tpoint.h"

namespace plotwork_test_main {

// Lines "x = ...", "y = ...", then "<expression> = ..." for each expression
// in the order of the list, separated by LF; a failed evaluation reads as
// the table's row reads it. The state's x is as it was before: a drawing
// pass may be waiting in a pump for this to return.
std::string readout_text(plot_state& s, plotwork::tpoint at);

}  // namespace plotwork_test_main
