// The zoom band shown over a form.

#include <QRubberBand>

#include "platform/user/user.h"
#include "qt/form_widget.h"
#include "qt/window_table.h"

namespace user {
namespace {

constexpr const char* band_name = "zoom band";

// A child of the form, drawn by the toolkit over whatever the form paints and
// transparent to the mouse, so the form's moves and release still reach it.
QRubberBand* band_of(QWidget& form) {
  if (auto* band = form.findChild<QRubberBand*>(band_name, Qt::FindDirectChildrenOnly)) {
    return band;
  }
  auto* band = new QRubberBand(QRubberBand::Rectangle, &form);
  band->setObjectName(band_name);
  return band;
}

}  // namespace

BOOL show_zoom_band(HWND form, const RECT* area) {
  auto* widget = dynamic_cast<detail::form_widget*>(detail::widget_of(form));
  if (!widget) {
    return FALSE;
  }
  QRubberBand* band = band_of(*widget);
  if (!area) {
    band->hide();
    return TRUE;
  }
  band->setGeometry(area->left, area->top, area->right - area->left, area->bottom - area->top);
  band->show();
  return TRUE;
}

}  // namespace user
