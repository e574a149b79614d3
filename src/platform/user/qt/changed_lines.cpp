#include "qt/changed_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstddef>

namespace user::detail {
namespace {

// Lines compared one with another beyond which the middle of two texts is replaced whole: a
// table of a few hundred lines a side.
constexpr std::size_t compared_lines_limit = std::size_t{1} << 18;

// Lengths of the longest common sequences of every pair of tails: at [i][j], of before from
// first + i and after from first + j on.
class common_tails {
 public:
  common_tails(const QStringList& before, line_run b, const QStringList& after, line_run a)
      : columns_(static_cast<std::size_t>(a.count) + 1),
        lengths_((static_cast<std::size_t>(b.count) + 1) * columns_) {
    for (int i = b.count - 1; i >= 0; --i) {
      for (int j = a.count - 1; j >= 0; --j) {
        at(i, j) = before[b.first + i] == after[a.first + j] ? at(i + 1, j + 1) + 1
                                                             : std::max(at(i + 1, j), at(i, j + 1));
      }
    }
  }
  int length(int i, int j) const { return lengths_[index(i, j)]; }

 private:
  std::size_t index(int i, int j) const {
    return static_cast<std::size_t>(i) * columns_ + static_cast<std::size_t>(j);
  }
  int& at(int i, int j) { return lengths_[index(i, j)]; }

  std::size_t columns_;
  std::vector<int> lengths_;
};

// The changes within the runs, walking both along a longest common sequence.
std::vector<line_change> changes_within(const QStringList& before, line_run b,
                                        const QStringList& after, line_run a) {
  const common_tails tails(before, b, after, a);
  std::vector<line_change> changes;
  line_change open{{b.first, 0}, {a.first, 0}};
  const auto close = [&] {
    if (open.before.count > 0 || open.after.count > 0) {
      changes.push_back(open);
    }
  };
  int i = 0;
  int j = 0;
  while (i < b.count || j < a.count) {
    if (i < b.count && j < a.count && before[b.first + i] == after[a.first + j]) {
      close();
      ++i;
      ++j;
      open = {{b.first + i, 0}, {a.first + j, 0}};
    } else if (j == a.count || (i < b.count && tails.length(i + 1, j) >= tails.length(i, j + 1))) {
      ++i;
      ++open.before.count;
    } else {
      ++j;
      ++open.after.count;
    }
  }
  close();
  return changes;
}

// Where each line starts in its text, and where the text ends.
std::vector<int> line_starts(const QStringList& lines) {
  std::vector<int> starts{0};
  for (const QString& line : lines) {
    starts.push_back(starts.back() + static_cast<int>(line.size()));
  }
  return starts;
}

// Where the box shows the top of a line, in its viewport; below the last line for one past it.
int line_top(const QPlainTextEdit& box, int line) {
  const QTextDocument& document = *box.document();
  if (line < document.blockCount()) {
    return box.cursorRect(QTextCursor(document.findBlockByNumber(line))).top();
  }
  QTextCursor end(document.lastBlock());
  end.movePosition(QTextCursor::EndOfBlock);
  return box.cursorRect(end).bottom() + 1;
}

// The rows of the box that show the changed lines, and everything below a change that may have
// moved the lines after it: one that changed their count, or any in a box that wraps its lines.
QRegion changed_rows(const QPlainTextEdit& box, const std::vector<line_change>& changes) {
  const QRect view = box.viewport()->rect();
  const bool heights_may_change = box.lineWrapMode() != QPlainTextEdit::NoWrap;
  QRegion rows;
  for (const line_change& change : changes) {
    const int top = line_top(box, change.after.first);
    const bool moves_the_rest = change.after.count != change.before.count || heights_may_change;
    const int bottom =
        moves_the_rest ? view.bottom() + 1 : line_top(box, change.after.first + change.after.count);
    rows += QRect(0, top, view.width(), bottom - top) & view;
    if (moves_the_rest) {
      return rows;
    }
  }
  return rows;
}

// The edits in one block, from the last change back, so that the earlier ones' positions still
// hold.
void edit_lines(QTextDocument& document, const std::vector<line_change>& changes,
                const QStringList& before, const QStringList& after) {
  const std::vector<int> starts = line_starts(before);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
    cursor.setPosition(starts[static_cast<std::size_t>(change->before.first)]);
    cursor.setPosition(
        starts[static_cast<std::size_t>(change->before.first + change->before.count)],
        QTextCursor::KeepAnchor);
    cursor.insertText(after.mid(change->after.first, change->after.count).join(QString()));
  }
  cursor.endEditBlock();
}

// The caret is moved only when it is elsewhere: even a move onto itself repaints its row at the
// top, and the box paints every line within the bounds of what it repaints, so that the caret's
// row would make it paint every line from the top down to the changed ones.
void show_from_top(QPlainTextEdit& box) {
  if (box.textCursor().position() != 0) {
    box.moveCursor(QTextCursor::Start);
  }
  box.verticalScrollBar()->setValue(box.verticalScrollBar()->minimum());
  box.horizontalScrollBar()->setValue(box.horizontalScrollBar()->minimum());
}

}  // namespace

QStringList lines_of(const QString& text) {
  QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    lines[i] += u'\n';
  }
  return lines;
}

std::vector<line_change> line_changes(const QStringList& before, const QStringList& after) {
  const auto b_size = static_cast<int>(before.size());
  const auto a_size = static_cast<int>(after.size());
  int head = 0;
  while (head < b_size && head < a_size && before[head] == after[head]) {
    ++head;
  }
  int tail = 0;
  while (tail < b_size - head && tail < a_size - head &&
         before[b_size - 1 - tail] == after[a_size - 1 - tail]) {
    ++tail;
  }
  const line_run b{head, b_size - head - tail};
  const line_run a{head, a_size - head - tail};
  if (b.count == 0 && a.count == 0) {
    return {};
  }
  const auto compared = static_cast<std::size_t>(b.count) * static_cast<std::size_t>(a.count);
  if (b.count == 0 || a.count == 0 || compared > compared_lines_limit) {
    return {{b, a}};
  }
  return changes_within(before, b, after, a);
}

void replace_changed_lines(QPlainTextEdit& box, const QString& text) {
  QTextDocument& document = *box.document();
  const QStringList before = lines_of(document.toPlainText());
  const QStringList after = lines_of(text);
  const std::vector<line_change> changes = line_changes(before, after);
  if (changes.empty()) {
    return;
  }
  // The layout asks for the whole box to be repainted after nearly any change (all but an edit
  // whose removed and added characters together stay within one line); only the changed rows
  // are. It still reports a new size, on which the scroll bars depend.
  QAbstractTextDocumentLayout& layout = *document.documentLayout();
  const QSizeF size = layout.documentSize();
  {
    const QSignalBlocker whole_box_repaint(layout);
    edit_lines(document, changes, before, after);
  }
  if (layout.documentSize() != size) {
    emit layout.documentSizeChanged(layout.documentSize());
  }
  box.viewport()->update(changed_rows(box, changes));
  show_from_top(box);
}

}  // namespace user::detail
