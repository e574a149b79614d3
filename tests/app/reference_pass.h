#pragma once
// What corvale-cli draws and tabulates for a text and a view: the reference
// that the window's field and table box must equal.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/winapi_drawing/bitmap.h"
#include "plotwork/drawing_params.h"
#include "plotwork/pixel_ratio.h"

struct reference_result {
  std::vector<std::uint32_t> pixels;  // rows as the picture stores them
  std::string table;
};

// At ratio device pixels per pixel of the view, as the window draws on a scaled screen.
reference_result reference_pass(const std::string& text, const plotwork::tdrawing_params& dp,
                                plotwork::tpixel_ratio ratio = {});

std::vector<std::uint32_t> pixels_of(const winapi::bitmaps::tbitmap& b);

// The values a table gives for x = at (its row text, such as "-1"), one per expression in order.
std::vector<std::string> table_values_at(const std::string& table, const std::string& at);
