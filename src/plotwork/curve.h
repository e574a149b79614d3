#pragma once
// The graph of a function of x, drawn dot by dot into a picture.

#include "float_80/f80.h"
#include "gdi/types.h"
#include "plotwork/canvas.h"
#include "plotwork/drawing_params.h"
#include "plotwork/function_ref.h"

namespace plotwork {

// The function drawn; it may throw anything.
using tfunc = tfunction_ref<f80(f80)>;
// Called after every drawn interval; may be empty.
using tprocess = tfunction_ref<void()>;

// Samples f once per device pixel column of the canvas and, where neighbouring samples lie more
// than one row apart, again at thirds of the interval for as long as the gap keeps shrinking, so
// the dots follow the function and a jump or a pole stays open. A sample that fails or lies
// beyond one picture height above or below the picture is skipped. With clear_pred every
// column is first cleared to bk_color. process_when_drawing runs after every interval and may
// change dp; the drawing then stops at once and the result is false. True when the whole
// width was drawn. Each dot is dot_size() device pixels square, so that at any ratio the curve
// has the weight of one logical pixel and follows the function at device resolution.
bool draw_func(tcanvas& canvas, const tdrawing_params& dp, tfunc f, gdi::COLORREF color,
               bool clear_pred, tprocess process_when_drawing);
// The same into the picture of dc at ratio 1.
bool draw_func(gdi::HDC dc, const tdrawing_params& dp, tfunc f, gdi::COLORREF color,
               bool clear_pred, tprocess process_when_drawing);

// Every column of the picture of dp cleared to bk_color, as a clearing curve clears them one by
// one ahead of its dots: the picture such a curve leaves where it draws nothing.
void clear_picture(tcanvas& canvas, const tdrawing_params& dp);

}  // namespace plotwork
