#pragma once
// What one drawing pass asks of the evaluator and of the picture, seen from outside the
// plotting: where every curve samples its function, which pixels it sets, and where the table
// evaluates. Recorded in a run of its own, apart from the timed passes.

#include <cstddef>
#include <vector>

#include "app/plot_state.h"
#include "float_80/f80.h"

namespace bench {

// One curve, column by column. Column c opens with the sample at c, then come the samples
// between c - 1 and c, then the pixels set for that interval.
struct curve_trace {
  struct column {
    std::size_t first_abscissa;  // into abscissas
    std::size_t first_pixel;     // into pixels
  };
  std::vector<column> columns;
  std::vector<f80> abscissas;       // every x the function was called at, in order
  std::vector<std::size_t> pixels;  // word offsets into the picture's memory, in order
};

struct pass_trace {
  std::vector<curve_trace> curves;   // one per expression, in order
  std::vector<f80> table_abscissas;  // the rows of every expression's block

  std::size_t curve_samples() const;
  std::size_t table_rows() const { return curves.size() * table_abscissas.size(); }
  std::size_t curve_pixels() const;
};

// Draws every curve of s once, as the pass does, and lists what the table evaluates; s holds
// the parsed expressions and a picture of the view's size. Counts only the SetPixel calls that
// land inside the picture: the others write nothing.
pass_trace trace_pass(plotwork_test_main::plot_state& s);

}  // namespace bench
