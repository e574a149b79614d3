#include "qt/form_widget.h"

#include <QBackingStore>
#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/capture.h"
#include "qt/message_queue.h"
#include "qt/tip_window.h"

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

// A toolkit loop of its own, such as a drag and drop, keeps the program from taking its
// messages; a resize held for longer is painted as the toolkit would have painted it.
constexpr int toolkit_loop_limit_ms = 100;
// A program still drawing its new picture this long after it took the size is shown as far as
// it has painted: the preview its first paint copied, while the rest of the drawing goes on.
constexpr int drawing_limit_ms = 16;

QRect to_qrect(const gdi::pixel_rect& r) {
  return QRect(static_cast<int>(r.left), static_cast<int>(r.top),
               static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top));
}

gdi::pixel_rect to_pixel_rect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

form_widget::form_widget(HWND handle, QColor background)
    : handle_(handle), background_(background) {
  hold_limit_.setSingleShot(true);
  connect(&hold_limit_, &QTimer::timeout, this, [this] { end_hold(); });
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);       // moves arrive with no button held too
  setFocusPolicy(Qt::NoFocus);  // the program moves the focus itself
  gdi::register_window(drawing_window(handle), *this);
}

form_widget::~form_widget() {
  gdi::unregister_window(drawing_window(handle_));
}

gdi::pixel_view form_widget::begin_drawing() {
  return pixels_.view();
}

void form_widget::end_drawing() {
  update(uncovered_area());
}

void form_widget::show_lent(const gdi::lent_pixels& lent) {
  const QRect shown = to_qrect(lent.shown());
  if (lent_ && !shown.contains(lent_rect())) {
    keep_lent_outside(shown);  // what the new one leaves uncovered
  }
  lent_ = lent;
  lent_unshown_ = QRegion(shown);
  lent_changed_ = false;
}

// What is not shown yet is copied, not painted at once: a burst of wheel steps
// would flush the window to the screen once a step. Once shown, the bitmap is
// read as far as its drawing has got, as a paint it would ask for next would
// show it.
void form_widget::lent_changing(const void* bitmap) {
  if (!lent_ || lent_->bitmap != bitmap) {
    return;
  }
  if (lent_unshown_.isEmpty()) {
    lent_changed_ = true;
  } else {
    keep_lent();
  }
}

void form_widget::lent_going(const void* bitmap) {
  if (lent_ && (!bitmap || lent_->bitmap == bitmap)) {
    keep_lent();
  }
}

QRect form_widget::lent_rect() const {
  return lent_ ? to_qrect(lent_->shown()) : QRect();
}

// Straight into the toolkit's own image of the window, when it is one of our
// pixel format at one device pixel per pixel; false otherwise.
bool form_widget::paint_lent(QPainter& painter, const QRegion& part) {
  auto* image = dynamic_cast<QImage*>(painter.paintEngine()->paintDevice());
  const QTransform to_device = painter.deviceTransform();
  if (!image || !image->isDetached() || to_device.type() > QTransform::TxTranslate) {
    return false;
  }
  std::uint32_t set_bits = 0;
  if (image->format() == QImage::Format_ARGB32_Premultiplied ||
      image->format() == QImage::Format_ARGB32) {
    set_bits = 0xFF000000;  // opaque, as the toolkit makes our pixels when it draws them
  } else if (image->format() != QImage::Format_RGB32) {
    return false;
  }
  if (lent_changed_) {
    gdi::GdiFlush();  // the drawing as far as it has got
  }
  const gdi::pixel_view target = pixel_view_of(*image);
  const POINT origin{-static_cast<LONG>(to_device.dx()), -static_cast<LONG>(to_device.dy())};
  for (const QRect& r : part) {
    lent_->copy_into(target, origin, to_pixel_rect(r), set_bits);
  }
  if (backingStore() && image == backingStore()->paintDevice()) {
    lent_unshown_ -= part;  // on the screen now, not only in a grab of it
  }
  return true;
}

// The lent pixels become the window's own, and the bitmap is free to change.
void form_widget::keep_lent() {
  keep_lent_outside(QRect());
}

// As keep_lent, but what the window will show from elsewhere is not copied.
void form_widget::keep_lent_outside(const QRect& covered) {
  if (lent_changed_) {
    gdi::GdiFlush();
  }
  for (const QRect& r : QRegion(lent_rect()) - covered) {
    lent_->copy_into(pixels_.view(), POINT{0, 0}, to_pixel_rect(r));
  }
  lent_.reset();
}

void form_widget::erase() {
  lent_.reset();  // covered as well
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

void form_widget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (lent_) {
    const QRegion lent_part = event->region() & lent_rect();
    if (paint_lent(painter, lent_part)) {
      const QRegion rest = event->region() - lent_part;
      if (rest.isEmpty()) {
        return;
      }
      painter.setClipRegion(rest);
    } else {
      keep_lent();
    }
  }
  painter.drawImage(QPoint(0, 0), pixels_.image());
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
  hide_tip_of(*this);
}

void form_widget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    const bool minimized = windowState() & Qt::WindowMinimized;
    if (minimized != minimized_) {
      minimized_ = minimized;
      if (minimized_) {
        take_capture_away_from(handle_);
        hide_tip_of(*this);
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

// The toolkit tells a form nothing when the pointer goes from it onto one of its controls: the
// control's entry is the form's leave.
bool form_widget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && watched != this && watched->isWidgetType() &&
      !static_cast<QWidget*>(watched)->isWindow()) {
    pointer_left();
  }
  if (event->type() == QEvent::Expose && watched == windowHandle() &&
      !windowHandle()->isExposed()) {
    take_capture_away_from(handle_);
  }
  return false;
}

void form_widget::report_leave() {
  leave_wanted_ = true;
}

void form_widget::leaveEvent(QEvent*) {
  pointer_left();
}

void form_widget::pointer_left() {
  if (leave_wanted_) {
    leave_wanted_ = false;
    PostMessageA(handle_, WM_MOUSELEAVE, 0, 0);
  }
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
  pixels_.resize(device_size, ratio, lent_rect(), background_);
  if (minimized_) {
    return;
  }
  const WPARAM kind = isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
  hold_until_size_reported();
  PostMessageA(handle_, WM_SIZE, kind,
               MAKELPARAM(static_cast<WORD>(width()), static_cast<WORD>(height())));
  expose();
}

// Right after a resize the toolkit would repaint the whole window as it was: the old picture,
// the controls where they were. The program lays it out as soon as it takes the size message,
// and paints its picture at the paint message that follows; the window is painted once then.
void form_widget::hold_until_size_reported() {
  if (hold_ != hold::until_size_reported && isVisible()) {
    hold_ = hold::until_size_reported;
    setUpdatesEnabled(false);
    hold_limit_.start(toolkit_loop_limit_ms);
  }
}

// From here the toolkit notes what the layout changes, as the updates are on again, but its
// requests to paint them wait for the program's paint; one is pending, even if the paint the
// resize asked for was taken early. A program that draws its new picture while it handles the
// size (pumping, which takes that paint) is painted once, when it has done: a paint in between
// would be painted over a few milliseconds later. A drawing that takes longer is shown meanwhile.
void form_widget::size_reported() {
  if (hold_ == hold::until_size_reported) {
    hold_ = hold::until_size_handled;
    painted_while_sized_ = false;
    setUpdatesEnabled(true);
    post_paint(handle_);
    hold_limit_.start(drawing_limit_ms);
  }
}

void form_widget::size_handled() {
  if (hold_ == hold::until_size_handled) {
    if (painted_while_sized_) {
      end_hold();
    } else {
      hold_ = hold::until_painted;
    }
  }
}

void form_widget::program_painted() {
  if (hold_ == hold::until_size_handled) {
    painted_while_sized_ = true;
  } else if (hold_ == hold::until_painted) {
    end_hold();
  }
}

// The requests held back leave the toolkit believing one is on its way: one is sent.
void form_widget::end_hold() {
  if (hold_ == hold::none) {
    return;
  }
  if (hold_ == hold::until_size_reported) {
    setUpdatesEnabled(true);
  }
  hold_ = hold::none;
  hold_limit_.stop();
  QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool form_widget::event(QEvent* event) {
  if (event->type() == QEvent::ChildAdded) {
    static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
  }
  if (event->type() == QEvent::UpdateRequest &&
      (hold_ == hold::until_size_handled || hold_ == hold::until_painted)) {
    return true;
  }
  return QWidget::event(event);
}

void form_widget::expose() {
  if (!isVisible() || minimized_) {
    return;
  }
  SendMessageW(handle_, WM_ERASEBKGND, 0, 0);
  post_paint(handle_);
}

}  // namespace user::detail
