// A box's text replaced line by line: the changes found between two texts, and the box's text
// afterwards, which must be what replacing it whole gives.

#include "user/qt/changed_lines.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <ostream>
#include <random>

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

}  // namespace
