#include "app/plot_state.h"

#include "app/vocabulary.h"

namespace plotwork_test_main {

plot_state::plot_state() {
  register_vocabulary(d, &x);
}

}  // namespace plotwork_test_main
