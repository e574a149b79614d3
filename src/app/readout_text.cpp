#include "app/readout_text.h"

#include "app/drawing_pass.h"
#include "app/texts.h"
#include "plotwork/label_text.h"
#include "runtime/scoped_change.h"

namespace plotwork_test_main {

using func_lib::f80_parser::parsed_function;

std::string readout_text(plot_state& s, plotwork::tpoint at) {
  // A pass pumps only between two evaluations, so only the variable is in use across the pump;
  // the integral's own variable is set afresh by every integral it evaluates.
  const runtime::save_and_restore keep_x(s.x);
  std::string text = "x = " + plotwork::f80_to_str(at.x) + "\ny = " + plotwork::f80_to_str(at.y);
  enum_nodes(s.funcs, [&](const parsed_function& pf, int) {
    text += "\n" + plotwork_test_main::get_expression(pf) + " = " +
            plotwork::f80_to_str(value_or_nan(s, pf, at.x));
    return true;
  });
  return text;
}

}  // namespace plotwork_test_main
