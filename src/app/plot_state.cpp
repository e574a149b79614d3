/*
 * Binds the dictionary to this state's x, and sizes the bitmap in device pixels but the view in
 * logical ones.
 */
#include "app/plot_state.h"

#include "app/vocabulary.h"

namespace plotwork_test_main {

plot_state::plot_state() {
  register_vocabulary(d, &x);
}

void plot_state::make_picture(int width, int height, plotwork::tpixel_ratio at) {
  ratio = at;
  buf.set_size(ratio.device_edge(width), ratio.device_edge(height), 32);
  dp.buf_size = {width, height};
}

}  // namespace plotwork_test_main
