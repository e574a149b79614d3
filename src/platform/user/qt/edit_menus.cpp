#include "qt/edit_menus.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <functional>

namespace user::detail {
namespace {

// Lives on the widget that receives the edit's context menu events, and dies with it.
class menu_opener : public QObject {
 public:
  menu_opener(QWidget& receiver, std::function<QMenu*()> make_menu)
      : QObject(&receiver), make_menu_(std::move(make_menu)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) {
      return false;
    }
    QMenu* menu = make_menu_();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<const QContextMenuEvent*>(event)->globalPos());
    return true;
  }

 private:
  std::function<QMenu*()> make_menu_;
};

}  // namespace

void open_menus_without_a_loop(QLineEdit& line) {
  line.installEventFilter(
      new menu_opener(line, [&line] { return line.createStandardContextMenu(); }));
}

// The multi-line edit's events come to its viewport.
void open_menus_without_a_loop(QPlainTextEdit& lines) {
  lines.viewport()->installEventFilter(
      new menu_opener(*lines.viewport(), [&lines] { return lines.createStandardContextMenu(); }));
}

}  // namespace user::detail
