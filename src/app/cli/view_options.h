#pragma once
// The view options of table and render: --size WxH, --scale S, --center X,Y.
// Their defaults are the window's start-up view.

#include <string>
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

// Whether a view read from elsewhere (a picture's record) has sides and a ratio the options
// would take; its scale and centre are checked where it is read.
bool within_limits(const plotwork::tdrawing_params& dp, plotwork::tpixel_ratio ratio);

// The limits within_limits checks, for a message.
std::string limits_text();

}  // namespace cli
