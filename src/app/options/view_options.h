#pragma once
// The view options of corvale-cli's table and render and of corvale's start:
// --size WxH, --scale S, --center X,Y, --pixel-ratio R. Their defaults are
// the window's start-up view.

#include <string>
#include <vector>

#include "app/options/arguments.h"
#include "plotwork/drawing_params.h"
#include "plotwork/pixel_ratio.h"

namespace command_options {

// The largest picture side drawn, in logical pixels.
inline constexpr int max_picture_side = 8192;
// The largest pixel ratio: a screen of 8 device pixels per logical one is beyond any made.
inline constexpr int max_pixel_ratio = 8;

// The smallest picture a command takes, in logical pixels.
struct least_size {
  int width;
  int height;
};

// The three view options, each writing into dp: a picture from smallest to max_picture_side
// each way, a positive finite scale, a finite centre.
std::vector<option> view_options(plotwork::tdrawing_params& dp, least_size smallest);

// --pixel-ratio R: device pixels per logical pixel of the picture, from 1 to max_pixel_ratio.
option pixel_ratio_option(plotwork::tpixel_ratio& ratio);

// Whether a view read from elsewhere (a picture's record) has sides and a ratio the options
// would take; its scale and centre are checked where it is read.
bool within_limits(const plotwork::tdrawing_params& dp, plotwork::tpixel_ratio ratio);

// The limits within_limits checks, for a message.
std::string limits_text();

}  // namespace command_options
