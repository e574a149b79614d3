#pragma once
// A text box's text replaced by editing only the lines that changed. A new table differs from
// the last in a few places (one function's values, the rows a pan brings in or takes out), and
// every other line keeps its layout, which the toolkit would otherwise lay out again. Only the
// rows that show changed lines are repainted, or everything below the first change that moved
// the lines after it, where the toolkit would repaint the whole box after any change that spans
// more than one line.

#include <QString>
#include <QStringList>
#include <vector>

class QPlainTextEdit;

namespace user::detail {

// Lines from first to first + count, each with its line feed (all but the last line of a text).
struct line_run {
  int first = 0;
  int count = 0;
  bool operator==(const line_run&) const = default;
};

// Lines `before` replaced by lines `after`.
struct line_change {
  line_run before;
  line_run after;
  bool operator==(const line_change&) const = default;
};

// The text's lines, each with its line feed; the last is what follows the last line feed.
QStringList lines_of(const QString& text);

// The changes, in order, that turn one list of lines into the other, keeping the longest common
// sequence of lines. Two long lists that differ in many places are one change from the first
// difference to the last, where comparing them all would cost more than it saves.
std::vector<line_change> line_changes(const QStringList& before, const QStringList& after);

// As the box's setPlainText: the text shown from its top, the caret at its start. A box that
// already holds the text is left as it is, scroll position included.
void replace_changed_lines(QPlainTextEdit& box, const QString& text);

}  // namespace user::detail
