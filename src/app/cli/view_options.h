#pragma once
// The view options of table and render: --size WxH, --scale S, --center X,Y.
// Their defaults are the window's start-up view.

#include <cstddef>
#include <span>

#include "plotwork/drawing_params.h"

namespace cli {

// The largest picture side corvale-cli draws.
inline constexpr int max_picture_side = 8192;

// Reads the view option at args[i] into dp (advancing i past its value) and
// returns true, or returns false when args[i] is no view option.
bool read_view_option(std::span<char* const> args, std::size_t& i, plotwork::tdrawing_params& dp);

}  // namespace cli
