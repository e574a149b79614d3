#pragma once
// The complete picture of a text in a view, drawn by the shared pass and
// written as a PNG or an SVG: what corvale-cli render writes and what the
// window saves and copies. A fresh state draws it, so that nothing of the
// window's own pass is touched; the window's pump may run inside it.

#include <cstdio>
#include <functional>
#include <string>

#include "app/text_drawing.h"
#include "picture_files/picture_format.h"
#include "plotwork/drawing_params.h"
#include "plotwork/pixel_ratio.h"

namespace plotwork_test_main {

struct picture_request {
  std::string text;
  plotwork::tdrawing_params view;  // the size in logical pixels, the scale and the centre
  plotwork::tpixel_ratio ratio;    // device pixels per logical pixel
  picture_files::picture_format format = picture_files::picture_format::png;
  // Run after every drawn interval, so that a window answers while its
  // picture is drawn for a file; none when empty, as in corvale-cli.
  std::function<void()> process_messages = {};
};

// Writes the picture to out and flushes it; `name` says where it goes in the
// message of a failure. Raises picture_files::picture_error.
drawing_report write_picture(std::FILE* out, const std::string& name,
                             const picture_request& request);

// Replaces the file at path with the picture, whole or not at all; raises
// picture_files::picture_error or runtime::replaced_file_error.
drawing_report save_picture(const std::string& path, const picture_request& request);

// The picture's bytes; raises picture_files::picture_error.
std::string render_picture(const picture_request& request, drawing_report& report);

}  // namespace plotwork_test_main
