#pragma once
// The view options of table and render: --size WxH, --scale S, --center X,Y.
// Their defaults are the window's start-up view.

#include <vector>

#include "app/cli/arguments.h"
#include "plotwork/drawing_params.h"
#include "plotwork/pixel_ratio.h"

namespace cli {

// The largest picture side corvale-cli draws, in logical pixels.
inline constexpr int max_picture_side = 8192;
// The largest pixel ratio: a screen of 8 device pixels per logical one is beyond any made.
inline constexpr int max_pixel_ratio = 8;

// The three view options, each writing into dp: a side of the picture from smallest_side to
// max_picture_side, a positive finite scale, a finite centre.
std::vector<option> view_options(plotwork::tdrawing_params& dp, int smallest_side);

// --pixel-ratio R: device pixels per logical pixel of the picture, from 1 to max_pixel_ratio.
option pixel_ratio_option(plotwork::tpixel_ratio& ratio);

}  // namespace cli
