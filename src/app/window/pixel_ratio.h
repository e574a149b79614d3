#pragma once
// The pixel ratio the plot field is drawn at: the form's screen's.

#include "plotwork/pixel_ratio.h"

namespace plotwork_test_main {

plotwork::tpixel_ratio form_pixel_ratio();

}  // namespace plotwork_test_main
