#pragma once
// The record that every picture file carries of what it shows: the text and
// the view, so that the picture can be drawn again exactly. It is a short
// ASCII text of lines KEY=VALUE, each ended by LF, the first one the version:
//
//   corvale-record=1
//   size=300x300                              the picture in logical pixels, W x H
//   pixel-ratio=3FFF:8000000000000000 1       device pixels per logical pixel
//   scale=4005:C800000000000000 100           pixels per unit
//   center-x=0000:0000000000000000 0          x and y at the centre
//   center-y=0000:0000000000000000 0
//   text=sin(x) %D1%85                        the text
//
// A number is given exactly by its 80-bit fields (sign and biased exponent,
// significand, upper-case hex), then, for a reader, in decimal; only the
// fields are read back. In the text every byte outside the printable ASCII
// and every '%' is written as %XX. A reader ignores keys it does not know.

#include <optional>
#include <string>
#include <string_view>

#include "plotwork/drawing_params.h"
#include "plotwork/pixel_ratio.h"

namespace picture_files {

struct picture_record {
  std::string text;
  plotwork::tdrawing_params view;  // its size, scale and centre; the stop is no part of it
  plotwork::tpixel_ratio ratio;

  friend bool operator==(const picture_record&, const picture_record&) = default;
};

std::string record_text(const picture_record& record);

// The text for a viewer's title: in UTF-8 as the legend shows it (a malformed
// sequence as the replacement character), each control character a blank.
std::string title_of(const picture_record& record);

// The record of a text that record_text wrote: nothing when a key is missing
// or repeated or a value is malformed, or when the view has no picture (a side
// below 1, a scale that is not positive and finite, a centre not finite, a
// ratio below 1 or not finite).
std::optional<picture_record> read_record_text(std::string_view text);

}  // namespace picture_files
