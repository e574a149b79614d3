// A box's text replaced line by line: the changes found between two texts, and the box's text
// afterwards, which must be what replacing it whole gives.

#include "qt/changed_lines.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <ostream>
#include <random>

#include "paint_counter.h"
#include "toolkit.h"

namespace user::detail {

void PrintTo(const line_change& c, std::ostream* out) {
  *out << "lines " << c.before.first << "+" << c.before.count << " -> " << c.after.first << "+"
       << c.after.count;
}

}  // namespace user::detail

namespace {

using namespace user::detail;

struct changes_case {
  const char* before;
  const char* after;
  std::vector<line_change> changes;
};

class line_changes_of : public ::testing::TestWithParam<changes_case> {};

TEST_P(line_changes_of, two_texts_are_the_runs_that_differ) {
  const changes_case& c = GetParam();
  EXPECT_EQ(
      line_changes(lines_of(QString::fromUtf8(c.before)), lines_of(QString::fromUtf8(c.after))),
      c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    cases, line_changes_of,
    ::testing::Values(
        changes_case{"a\nb\nc\n", "a\nb\nc\n", {}},
        changes_case{"a\nb\nc\n", "a\nB\nc\n", {{{1, 1}, {1, 1}}}},
        changes_case{"b\nc\n", "a\nb\nc\n", {{{0, 0}, {0, 1}}}},   // a row comes in
        changes_case{"a\nb\nc\n", "a\nb\n", {{{2, 1}, {2, 0}}}},   // one goes out
        changes_case{"a\nb\nc", "a\nb\nc\n", {{{2, 1}, {2, 2}}}},  // the last line's feed
        changes_case{"x\na\nb\ny\nc\n",
                     "a\nB\nb\nc\nz\n",  // pan-like, both ends
                     {{{0, 1}, {0, 0}}, {{2, 0}, {1, 1}}, {{3, 1}, {3, 0}}, {{5, 0}, {4, 1}}}},
        changes_case{"", "a\n", {{{0, 0}, {0, 1}}}}, changes_case{"a\n", "", {{{0, 1}, {0, 0}}}}));

// Texts made of few distinct lines, so that lines repeat, are found again and move.
QString random_text(std::mt19937& random, int lines) {
  static const char* const words[] = {"sin(x)", "  -1\t0.5", "  0\t0", "", "  1\t\t2", "x\r"};
  QString text;
  for (int i = 0; i < lines; ++i) {
    text += QString::fromUtf8(words[random() % 6]);
    if (i + 1 < lines || random() % 2 == 0) {
      text += u'\n';
    }
  }
  return text;
}

TEST(replace_changed_lines, leaves_the_box_as_replacing_its_text_whole_does) {
  QApplication& app = toolkit();
  (void)app;
  std::mt19937 random(7);
  QPlainTextEdit box;
  QPlainTextEdit whole;
  for (int round = 0; round < 300; ++round) {
    const QString text = random_text(random, static_cast<int>(random() % 40));
    replace_changed_lines(box, text);
    whole.setPlainText(text);
    ASSERT_EQ(box.toPlainText(), whole.toPlainText()) << "round " << round;
    ASSERT_EQ(box.document()->blockCount(), whole.document()->blockCount()) << "round " << round;
  }
}

TEST(replace_changed_lines, shows_the_text_from_its_top_with_the_caret_at_the_start) {
  QApplication& app = toolkit();
  (void)app;
  QPlainTextEdit box;
  box.setLineWrapMode(QPlainTextEdit::NoWrap);
  box.resize(120, 100);
  QString text;
  for (int i = 0; i < 80; ++i) {
    text += QStringLiteral("line %1 and enough more to be wider than the box\n").arg(i);
  }
  box.setPlainText(text);
  box.show();
  box.verticalScrollBar()->setValue(30);
  box.horizontalScrollBar()->setValue(40);
  box.moveCursor(QTextCursor::End);
  replace_changed_lines(box,
                        QString(text).replace(QStringLiteral("line 50"), QStringLiteral("row 50")));
  EXPECT_EQ(box.verticalScrollBar()->value(), 0);
  EXPECT_EQ(box.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(box.textCursor().position(), 0);
  EXPECT_FALSE(box.textCursor().hasSelection());
}

// Two long tables that differ in every other line are one change from the first difference to
// the last, found without comparing every pair.
TEST(line_changes, long_texts_that_differ_throughout_are_one_change) {
  QStringList before;
  QStringList after;
  for (int i = 1; i <= 1000; ++i) {
    before << QStringLiteral("%1\n").arg(i);
    after << QStringLiteral("%1\n").arg(i % 2 ? i : -i);
  }
  EXPECT_EQ(line_changes(before, after), (std::vector<line_change>{{{1, 999}, {1, 999}}}));
}

// Lines first to first + count - 1 of a table, each with the value given.
QString table_lines(int first, int count, const QString& value = QStringLiteral("0.5")) {
  QString text;
  for (int i = first; i < first + count; ++i) {
    text += QStringLiteral("  %1\t%2\n").arg(i).arg(value);
  }
  return text;
}

struct shown_case {
  const char* name;
  QString before;
  QString after;
  int scrolled_to;  // the vertical bar's value before the change
  bool few_rows;    // the change repaints rows within less than half the box
  bool wraps = false;
};

// A read-only box of a table, as the window's, shown: what the window shows of it after its text
// is replaced, against the box painted whole, and its scroll bars' ranges, against those the text
// given whole sets.
class shown_box : public ::testing::TestWithParam<shown_case> {
 protected:
  void SetUp() override {
    box.setReadOnly(true);
    box.setLineWrapMode(GetParam().wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    box.resize(200, 300);
    box.show();
  }

  QImage shown() {
    const auto* image = dynamic_cast<QImage*>(box.backingStore()->paintDevice());
    return image ? image->copy(box.rect()) : QImage();
  }
  QImage painted_whole() { return box.grab().toImage().convertToFormat(shown().format()); }

  QSize bar_ranges() {
    return {box.horizontalScrollBar()->maximum(), box.verticalScrollBar()->maximum()};
  }

  QApplication& app = toolkit();  // before the box
  QPlainTextEdit box;
};

TEST_P(shown_box, shows_the_new_text_as_painting_it_whole_does) {
  const shown_case& c = GetParam();
  box.setPlainText(c.before);
  let_the_toolkit_work();
  box.verticalScrollBar()->setValue(c.scrolled_to);
  let_the_toolkit_work();
  const paint_counter viewport(*box.viewport());
  replace_changed_lines(box, c.after);
  let_the_toolkit_work();
  // The box paints every line within the bounds of what it repaints.
  const int painted_height = viewport.painted.boundingRect().height();  // before the grab
  EXPECT_EQ(box.toPlainText(), c.after);
  EXPECT_TRUE(shown() == painted_whole());
  if (c.few_rows) {
    EXPECT_LT(painted_height, box.viewport()->height() / 2);
  }
  const QSize ranges = bar_ranges();
  box.setPlainText(c.after);
  let_the_toolkit_work();
  EXPECT_EQ(ranges, bar_ranges()) << "as the text given whole sets them";
}

const QString long_table = table_lines(0, 60);

INSTANTIATE_TEST_SUITE_P(
    replace_changed_lines, shown_box,
    ::testing::Values(
        shown_case{"one_line_changed", long_table,
                   table_lines(0, 5) + table_lines(5, 1, "0.75") + table_lines(6, 54), 0, true},
        shown_case{"one_line_changed_low_in_the_view", long_table,
                   table_lines(0, 14) + table_lines(14, 1, "0.75") + table_lines(15, 45), 0, true},
        shown_case{"lines_changed_below_the_view", long_table,
                   table_lines(0, 50) + table_lines(50, 3, "7") + table_lines(53, 7), 0, true},
        shown_case{"two_runs_changed", long_table,
                   table_lines(0, 2) + table_lines(2, 2, "1") + table_lines(4, 6) +
                       table_lines(10, 1, "2") + table_lines(11, 49),
                   0, true},
        shown_case{"a_line_taken_out_near_the_top", long_table,
                   table_lines(0, 3) + table_lines(4, 56), 0, false},
        shown_case{"a_line_put_in_near_the_top", long_table,
                   table_lines(0, 3) + table_lines(100, 1) + table_lines(3, 57), 0, false},
        shown_case{"lines_added_to_a_short_text", table_lines(0, 6), table_lines(0, 10), 0, false},
        shown_case{"a_short_text_cut_shorter", table_lines(0, 10), table_lines(0, 4), 0, false},
        shown_case{"one_line_wider_than_the_box", long_table,
                   table_lines(0, 2) + table_lines(2, 1, QString(60, u'9')) + table_lines(3, 57), 0,
                   false},
        shown_case{"the_wide_line_narrow_again",
                   table_lines(0, 2) + table_lines(2, 1, QString(60, u'9')) + table_lines(3, 57),
                   long_table, 0, false},
        shown_case{"a_changed_line_in_a_scrolled_box", long_table,
                   table_lines(0, 30) + table_lines(30, 1, "3") + table_lines(31, 29), 25, false},
        shown_case{"a_wrapped_line_grown_longer", long_table,
                   table_lines(0, 2) + table_lines(2, 1, QString(80, u'9')) + table_lines(3, 57), 0,
                   false, true},
        shown_case{"from_nothing", QString(), table_lines(0, 8), 0, false},
        shown_case{"to_nothing", table_lines(0, 8), QString(), 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
