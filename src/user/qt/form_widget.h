#pragma once
// The widget of a form: a top-level window whose client area shows the
// pixels the program draws through the drawing surface. It turns what the
// window system does to it into messages: a resize from outside is offered as
// WM_SIZING first, then reported as WM_SIZE and repainted; minimising reports
// an empty client area; a close request is queued as WM_CLOSE; hiding,
// minimising, unmapping or deactivating it takes the mouse capture away.

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "gdi/window_client_area.h"
#include "user/types.h"

namespace user::detail {

class form_widget final : public QWidget, public gdi::window_client_area {
 public:
  form_widget(HWND handle, QColor background);
  ~form_widget() override;

  gdi::pixel_view begin_drawing() override;
  void end_drawing() override;

  // Fills the client area with the class background (the default erase).
  void erase();
  // The window rectangle, frame included, in screen coordinates.
  RECT window_rect() const;
  // Places the window so that its frame covers rect.
  void place(const RECT& rect);
  // Empty while minimised.
  QSize client_size() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool offer_external_resize();
  void take_client_size();
  void expose();
  QRegion uncovered_area() const;

  HWND handle_;
  QColor background_;
  QImage pixels_;         // the client area in device pixels, at the screen's ratio
  QSize requested_size_;  // the size the program asked for last
  RECT last_rect_{};      // where the window was before the resize at hand
  bool minimized_ = false;
};

}  // namespace user::detail
