#include "user/qt/form_widget.h"

#include <QCloseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "user/constants.h"
#include "user/qt/capture.h"
#include "user/qt/message_queue.h"
#include "user/user.h"

namespace user::detail {
namespace {

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The edge being dragged, as far as the two rectangles tell: the side that
// moved while its opposite stayed. A change that moved neither alone counts
// as the bottom-right corner, where a resize request pulls.
WPARAM sizing_edge(const RECT& before, const RECT& after) {
  const bool left = after.left != before.left && after.right == before.right;
  const bool top = after.top != before.top && after.bottom == before.bottom;
  const bool right = !left && after.right != before.right;
  const bool bottom = !top && after.bottom != before.bottom;
  if (top)
    return left ? WMSZ_TOPLEFT : right ? WMSZ_TOPRIGHT : WMSZ_TOP;
  if (bottom)
    return left ? WMSZ_BOTTOMLEFT : right ? WMSZ_BOTTOMRIGHT : WMSZ_BOTTOM;
  if (left)
    return WMSZ_LEFT;
  if (right)
    return WMSZ_RIGHT;
  return WMSZ_BOTTOMRIGHT;
}

}  // namespace

form_widget::form_widget(HWND handle, QColor background)
    : handle_(handle), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);       // moves arrive with no button held too
  setFocusPolicy(Qt::NoFocus);  // the program moves the focus itself
  gdi::register_window(drawing_window(handle), *this);
}

form_widget::~form_widget() {
  gdi::unregister_window(drawing_window(handle_));
}

gdi::pixel_view form_widget::begin_drawing() {
  if (pixels_.isNull()) {
    return {};
  }
  return gdi::pixel_view{.top_row = reinterpret_cast<std::uint32_t*>(pixels_.bits()),
                         .width = pixels_.width(),
                         .height = pixels_.height(),
                         .row_step = pixels_.bytesPerLine() / 4};
}

void form_widget::end_drawing() {
  update(uncovered_area());
}

void form_widget::erase() {
  pixels_.fill(background_);
  update(uncovered_area());
}

// The controls cover their part of the client area and paint themselves; a
// repaint of the drawing there would repaint them for nothing.
QRegion form_widget::uncovered_area() const {
  QRegion uncovered(rect());
  for (const QObject* child : children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    if (control && !control->isWindow() && control->isVisible()) {  // a box is a window of its own
      uncovered -= control->geometry();
    }
  }
  return uncovered;
}

// From the native window: while the toolkit reports a move and resize made in
// one request, the widget has the new size at the old place until its move
// event comes, and the resize would look as if the far edges had moved.
RECT form_widget::window_rect() const {
  const QWindow* native = windowHandle();
  const QRect frame = native ? native->frameGeometry() : frameGeometry();
  return RECT{frame.left(), frame.top(), frame.left() + frame.width(),
              frame.top() + frame.height()};
}

void form_widget::place(const RECT& rect) {
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const int extra_width = frame.width() - client.width();
  const int extra_height = frame.height() - client.height();
  const QRect target(rect.left + (client.left() - frame.left()),
                     rect.top + (client.top() - frame.top()),
                     std::max(0, rect.right - rect.left - extra_width),
                     std::max(0, rect.bottom - rect.top - extra_height));
  requested_size_ = target.size();
  setGeometry(target);
}

QSize form_widget::client_size() const {
  return minimized_ ? QSize(0, 0) : size();
}

void form_widget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), pixels_);
}

void form_widget::resizeEvent(QResizeEvent*) {
  const bool from_outside = isVisible() && size() != requested_size_ &&
                            !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  if (from_outside && offer_external_resize()) {
    return;
  }
  take_client_size();
}

// A move alone is no resize, but the next resize is judged from here. When a
// request moves and resizes at once, the toolkit reports the resize first.
void form_widget::moveEvent(QMoveEvent*) {
  last_rect_ = window_rect();
}

void form_widget::showEvent(QShowEvent*) {
  // An unmapping the toolkit did not ask for shows only on the native window.
  windowHandle()->installEventFilter(this);
  expose();
}

void form_widget::hideEvent(QHideEvent*) {
  take_capture_away_from(handle_);
}

void form_widget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    const bool minimized = windowState() & Qt::WindowMinimized;
    if (minimized != minimized_) {
      minimized_ = minimized;
      if (minimized_) {
        take_capture_away_from(handle_);
        PostMessageA(handle_, WM_SIZE, SIZE_MINIMIZED, 0);
      } else {
        take_client_size();
      }
    }
  } else if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    take_capture_away_from(handle_);
  }
  QWidget::changeEvent(event);
}

bool form_widget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle() &&
      !windowHandle()->isExposed()) {
    take_capture_away_from(handle_);
  }
  return false;
}

void form_widget::closeEvent(QCloseEvent* event) {
  event->ignore();  // the program decides, through its window procedure
  PostMessageA(handle_, WM_CLOSE, 0, 0);
}

// True when the form's procedure changed the proposed rectangle: the window
// then moves there, and that move reports the size.
bool form_widget::offer_external_resize() {
  const RECT proposed = window_rect();
  RECT held = proposed;
  SendMessageW(handle_, WM_SIZING, sizing_edge(last_rect_, proposed),
               reinterpret_cast<LPARAM>(&held));
  if (held == proposed) {
    return false;
  }
  // Not from inside the toolkit's own handling of the resize.
  QMetaObject::invokeMethod(
      this, [this, held] { place(held); }, Qt::QueuedConnection);
  return true;
}

void form_widget::take_client_size() {
  requested_size_ = size();
  last_rect_ = window_rect();
  // Device pixels, so that what the program draws at the screen's ratio is shown unscaled.
  const qreal ratio = devicePixelRatioF();
  const QSize device_size(static_cast<int>(std::ceil(ratio * width())),
                          static_cast<int>(std::ceil(ratio * height())));
  if (pixels_.size() != device_size || pixels_.devicePixelRatio() != ratio) {
    QImage grown(device_size, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(background_);
    QPainter(&grown).drawImage(QPoint(0, 0), pixels_);
    pixels_ = std::move(grown);
  }
  if (minimized_) {
    return;
  }
  const WPARAM kind = isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
  PostMessageA(handle_, WM_SIZE, kind,
               MAKELPARAM(static_cast<WORD>(width()), static_cast<WORD>(height())));
  expose();
}

void form_widget::expose() {
  if (!isVisible() || minimized_) {
    return;
  }
  SendMessageW(handle_, WM_ERASEBKGND, 0, 0);
  post_paint(handle_);
}

}  // namespace user::detail
