#include "qt/no_text_drag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTextCursor>

namespace user::detail {
namespace {

// Lives on the edit's viewport, which receives its mouse events, and dies with it.
class text_drag_stopper : public QObject {
 public:
  explicit text_drag_stopper(QPlainTextEdit& lines) : QObject(lines.viewport()), lines_(lines) {}

  // Before the edit sees a plain left press, its selection is gone: the
  // press then only places the caret (and may begin a new selection).
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) {
      return false;
    }
    const auto* press = static_cast<const QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton || (press->modifiers() & Qt::ShiftModifier)) {
      return false;
    }
    QTextCursor cursor = lines_.textCursor();
    if (cursor.hasSelection()) {
      cursor.clearSelection();
      lines_.setTextCursor(cursor);
    }
    return false;
  }

 private:
  QPlainTextEdit& lines_;
};

}  // namespace

void keep_from_dragging_text(QPlainTextEdit& lines) {
  lines.viewport()->installEventFilter(new text_drag_stopper(lines));
}

}  // namespace user::detail
