#pragma once
// How the window starts, as its command line asks.

#include <string>

#include "plotwork/drawing_params.h"

namespace plotwork_test_main {

struct start_request {
  // The plot field's size (buf_size, in logical pixels) and the view in it; by default the
  // start-up view of a 300 x 300 field.
  plotwork::tdrawing_params view;
  std::string text = "x";  // in the expression box, drawn before the window shows
};

}  // namespace plotwork_test_main
