#pragma once
// The part of the main window's state that a drawing pass works on. The
// window owns one; corvale-cli makes one per command.

#include <array>

#include "float_80/f80.h"
#include "parser/func_dictionary.h"
#include "parser/func_list.h"
#include "platform/gdi/types.h"
#include "platform/winapi_drawing/bitmap.h"
#include "plotwork/bitmap_canvas.h"
#include "plotwork/canvas.h"
#include "plotwork/drawing_params.h"
#include "plotwork/pixel_ratio.h"

namespace plotwork_test_main {

// Colours of curves and legend lines (0x00BBGGRR); expression n uses color_of(n).
inline constexpr std::array<gdi::COLORREF, 5> colors = {0x00008888, 0x00002288, 0x00662200,
                                                        0x00008822, 0x00444444};

inline gdi::COLORREF color_of(int n) {
  return colors[static_cast<std::size_t>((n - 1) % 5)];
}

struct plot_state {
  func_lib::f80_parser::func_dictionary::dictionary d;
  func_lib::f80_parser::func_list funcs;
  f80 x = 0;                     // the storage the dictionary's "x" reads
  winapi::bitmaps::tbitmap buf;  // the view's picture in device pixels, at ratio
  plotwork::tdrawing_params dp;  // the view, in logical pixels
  plotwork::tpixel_ratio ratio;  // device pixels of buf per logical pixel of dp
  plotwork::tbitmap_canvas picture{buf.dc, ratio};
  // Where a pass draws: the picture, unless the owner points it at another canvas for the
  // state's whole life.
  plotwork::tcanvas* canvas = &picture;
  bool doing_graph = false;  // a drawing pass is running

  // Every request made while a pass runs comes through here: the running pass
  // starts over at its next pump, on whatever the request replaced.
  void restart_running_pass() {
    if (doing_graph) {
      dp.stop = true;
    }
  }

  // Discards the picture for one of width by height logical pixels at `at`.
  void make_picture(int width, int height, plotwork::tpixel_ratio at);

  // Registers the whole vocabulary, with "x" reading this state's x.
  plot_state();
  plot_state(const plot_state&) = delete;
  plot_state& operator=(const plot_state&) = delete;
};

}  // namespace plotwork_test_main
