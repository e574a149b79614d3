#pragma once
// The view options of table and render: --size WxH, --scale S, --center X,Y.
// Their defaults are the window's start-up view.

#include <vector>

#include "app/cli/arguments.h"
#include "plotwork/drawing_params.h"

namespace cli {

// The largest picture side corvale-cli draws.
inline constexpr int max_picture_side = 8192;

// The three view options, each writing into dp.
std::vector<option> view_options(plotwork::tdrawing_params& dp);

}  // namespace cli
