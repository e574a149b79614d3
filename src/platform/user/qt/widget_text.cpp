/*
 * Reads and writes a window's text through whichever widget stands behind it, found by trying
 * casts in turn; any other widget uses its window title. Multi-line text changes its line ends on
 * the way, CR LF outside and a bare line feed in the box. A window whose widget is gone reads as
 * empty and ignores writes.
 */
#include "qt/widget_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "qt/changed_lines.h"
#include "qt/steady_scroll_bar.h"

namespace user::detail {

QString window_text(const window_record& window) {
  QWidget* widget = window.widget;
  if (!widget) {
    return {};
  }
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    return line->text();
  }
  if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
    return lines->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    return button->text();
  }
  return widget->windowTitle();
}

void set_window_text(const window_record& window, const QString& text) {
  QWidget* widget = window.widget;
  if (!widget) {
    return;
  }
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    line->setText(text);
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
    // Must be built before the text changes and outlive the change: its destructor, at the end of
    // this branch, lets the bars go.
    const scroll_bars_held bars(*lines);
    replace_changed_lines(*lines, with_line_feeds(text));
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(text);
  } else {
    widget->setWindowTitle(text);
  }
}

QString with_line_feeds(const QString& text) {
  // Works on a copy, as replace() edits in place. Only pairs change: a lone CR or LF stays.
  return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace user::detail
