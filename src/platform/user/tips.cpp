// The tips of forms and the report of the pointer leaving a form.

#include <QString>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/form_widget.h"
#include "qt/tip_window.h"
#include "qt/window_table.h"

namespace user {
namespace {

using namespace detail;

// Checks the record's kind before the cast. A stale handle, a control, or a form whose widget is
// already gone all give null, so the callers below need only one test.
form_widget* form_of(HWND window) {
  const window_record* record = find_window(window);
  return record && record->kind == window_kind::form
             ? dynamic_cast<form_widget*>(record->widget.data())
             : nullptr;
}

}  // namespace

BOOL show_tip(HWND form, POINT point, const WCHAR* text) {
  form_widget* widget = form_of(form);
  if (!widget) {
    return FALSE;
  }
  show_tip_of(*widget, QPoint(point.x, point.y), QString::fromUtf16(text));
  return TRUE;
}

// TRUE says only that the handle names a form, not that a tip was showing.
BOOL hide_tip(HWND form) {
  form_widget* widget = form_of(form);
  if (!widget) {
    return FALSE;
  }
  hide_tip_of(*widget);
  return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  form_widget* widget = track ? form_of(track->hwndTrack) : nullptr;
  if (!widget) {
    return FALSE;
  }
  // Without TME_LEAVE nothing is armed, yet a form still gets TRUE; a null track is answered with
  // FALSE above.
  if (track->dwFlags & TME_LEAVE) {
    widget->report_leave();
  }
  return TRUE;
}

}  // namespace user
