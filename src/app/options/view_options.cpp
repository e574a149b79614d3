/*
 * Builds the option readers that check view settings and store them. view_options and
 * pixel_ratio_option return callbacks bound to the caller's variables, so nothing is written until
 * read_options meets the option. Each callback parses, checks the range and assigns last; a
 * usage_error therefore leaves its target as it was. The range checks are shared with
 * within_limits, which applies them to a view that did not come from the options.
 */
#include "app/options/view_options.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/options/arguments.h"
#include "func_lib/f80_parser.h"

namespace command_options {

namespace {

// Two numbers of the literal reader separated by one byte: "300x200", "-1.5,2".
std::pair<f80, f80> read_pair(std::string_view argument, char separator, std::string_view option) {
  const std::string s = std::string(argument) + '\0';
  const func_lib::f80_parser::bounded_text text{s, 1};
  std::int32_t position = 1;
  f80 a = 0;
  f80 b = 0;
  bool ok = false;
  try {
    // For "300x200" the first read stops at 4, on the separator; the second starts at 5 and must
    // stop at 8, the index of the added NUL. The && order matters, as each step continues from the
    // position the previous one left.
    ok = func_lib::val(text, position, a) && text.at(position) == separator &&
         func_lib::val(text, ++position, b) && position == text.last();
  } catch (const std::exception&) {
    ok = false;  // an exponent beyond the 32-bit range
  }
  if (!ok) {
    throw usage_error(std::string(option) + ": expected two numbers separated by '" + separator +
                      "': " + std::string(argument));
  }
  return {a, b};
}

// NaN fails both comparisons and is refused.
bool side_fits(f80 v, int smallest) {
  return v >= smallest && v <= max_picture_side;
}

bool ratio_fits(f80 r) {
  return r >= 1 && r <= max_pixel_ratio;
}

// The bounds come first, so the casts in picture_size get whole numbers that fit an int; 300.5 is
// within them but fails because floorl gives 300.
bool is_picture_side(f80 v, int smallest) {
  return side_fits(v, smallest) && v == floorl(v);
}

gdi::POINT picture_size(std::string_view argument, least_size smallest) {
  const auto [w, h] = read_pair(argument, 'x', "--size");
  if (is_picture_side(w, smallest.width) && is_picture_side(h, smallest.height)) {
    return {static_cast<int>(w), static_cast<int>(h)};
  }
  const std::string most = std::to_string(max_picture_side);
  // Equal minimums share one range in the message; unequal ones, such as 100 by 300, need width
  // and height named separately.
  if (smallest.width == smallest.height) {
    throw usage_error("--size: each side must be a whole number from " +
                      std::to_string(smallest.width) + " to " + most + ": " +
                      std::string(argument));
  }
  throw usage_error("--size: the width must be a whole number from " +
                    std::to_string(smallest.width) + " to " + most + " and the height from " +
                    std::to_string(smallest.height) + " to " + most + ": " + std::string(argument));
}

// A view is drawn by dividing by the scale and taking logarithms of it: zero, a negative, an
// infinite or an undefined scale, or a centre at infinity, has no picture.
f80 view_scale(std::string_view argument) {
  const f80 scale = read_number(argument, "--scale");
  if (!(scale > 0 && std::isfinite(scale))) {
    throw usage_error("--scale: must be a positive finite number: " + std::string(argument));
  }
  return scale;
}

std::pair<f80, f80> view_centre(std::string_view argument) {
  const auto [x, y] = read_pair(argument, ',', "--center");
  if (!std::isfinite(x) || !std::isfinite(y)) {
    throw usage_error("--center: each coordinate must be a finite number: " +
                      std::string(argument));
  }
  return {x, y};
}

}  // namespace

// The readers keep a reference to dp, which must outlive their use; smallest is copied.
std::vector<option> view_options(plotwork::tdrawing_params& dp, least_size smallest) {
  return {
      {"--size",
       [&dp, smallest](std::string_view value) { dp.buf_size = picture_size(value, smallest); }},
      {"--scale", [&dp](std::string_view value) { dp.scale = view_scale(value); }},
      {"--center",
       [&dp](std::string_view value) {
         const auto [x, y] = view_centre(value);
         dp.shiftx = x;
         dp.shifty = y;
       }},
  };
}

option pixel_ratio_option(plotwork::tpixel_ratio& ratio) {
  return {"--pixel-ratio", [&ratio](std::string_view value) {
            const f80 r = read_number(value, "--pixel-ratio");
            if (!ratio_fits(r)) {
              throw usage_error("--pixel-ratio: a number from 1 to " +
                                std::to_string(max_pixel_ratio) + ": " + std::string(value));
            }
            ratio = plotwork::tpixel_ratio(r);
          }};
}

// The least side here is 1, not a command's own minimum, so a 50x50 view passes even where a
// command asks for more.
bool within_limits(const plotwork::tdrawing_params& dp, plotwork::tpixel_ratio ratio) {
  return side_fits(dp.buf_size.x, 1) && side_fits(dp.buf_size.y, 1) && ratio_fits(ratio.value());
}

std::string limits_text() {
  return "sides from 1 to " + std::to_string(max_picture_side) + ", a pixel ratio from 1 to " +
         std::to_string(max_pixel_ratio);
}

}  // namespace command_options
