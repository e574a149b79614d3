#pragma once
// The widget of a form: a top-level window whose client area shows the
// pixels the program draws through the drawing surface. It turns what the
// window system does to it into messages: a resize from outside is offered as
// WM_SIZING first, then reported as WM_SIZE and repainted once the program has
// handled that and painted; minimising reports
// an empty client area; a close request is queued as WM_CLOSE; hiding,
// minimising, unmapping or deactivating it takes the mouse capture away.

#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/gdi/window_client_area.h"
#include "platform/user/types.h"
#include "qt/client_pixels.h"

class QPainter;

namespace user::detail {

class form_widget final : public QWidget, public gdi::window_client_area {
 public:
  form_widget(HWND handle, QColor background);
  ~form_widget() override;

  gdi::pixel_view begin_drawing() override;
  void end_drawing() override;
  void show_lent(const gdi::lent_pixels& lent) override;
  void lent_changing(const void* bitmap) override;
  void lent_going(const void* bitmap) override;

  // Fills the client area with the class background (the default erase).
  void erase();
  // The window rectangle, frame included, in screen coordinates.
  RECT window_rect() const;
  // Places the window so that its frame covers rect.
  void place(const RECT& rect);
  // Empty while minimised.
  QSize client_size() const;
  // The size message that a resize posted has reached the form's procedure.
  void size_reported();
  // The form's procedure has returned from a size message, whatever it did.
  void size_handled();
  // The form's procedure has returned from a paint message, whatever it did.
  void program_painted();
  // The next time the pointer leaves the client area, WM_MOUSELEAVE is posted.
  void report_leave();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool offer_external_resize();
  void take_client_size();
  void expose();
  void hold_until_size_reported();
  void end_hold();
  QRegion uncovered_area() const;
  QRect lent_rect() const;
  bool paint_lent(QPainter& painter, const QRegion& part);
  void keep_lent();
  void keep_lent_outside(const QRect& covered);
  void pointer_left();

  HWND handle_;
  QColor background_;
  client_pixels pixels_;  // at the screen's ratio
  // Shown over pixels_ straight from a bitmap's pixels, as long as the bitmap is unchanged
  // or its drawing has been shown; then as far as it has got.
  std::optional<gdi::lent_pixels> lent_;
  QRegion lent_unshown_;       // what of lent_ has not been painted yet, in device pixels
  bool lent_changed_ = false;  // the bitmap changed since it was lent
  QSize requested_size_;       // the size the program asked for last
  RECT last_rect_{};           // where the window was before the resize at hand
  bool minimized_ = false;
  bool leave_wanted_ = false;  // a leave is to be reported, once
  // After a resize the toolkit paints nothing until the program has laid the window out, and
  // then nothing until the program has handled the size and painted the window.
  enum class hold { none, until_size_reported, until_size_handled, until_painted };
  hold hold_ = hold::none;
  bool painted_while_sized_ = false;  // a paint returned while the size was being handled
  QTimer hold_limit_;  // ends a hold that the program's messages have not ended in time
};

}  // namespace user::detail
