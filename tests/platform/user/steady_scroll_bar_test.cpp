// A text box's scroll bars while its text is replaced: left alone when they look the same
// afterwards, repainted once where they changed, the range signalled only when a bar comes into
// use or goes out of it, the box scrolled as before.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "paint_counter.h"
#include "qt/changed_lines.h"
#include "qt/steady_scroll_bar.h"
#include "toolkit.h"

namespace {

using namespace user::detail;

// Lines as wide whatever the digit.
QString table(int lines, int digit) {
  QString text;
  for (int i = 0; i < lines; ++i) {
    text += QStringLiteral("%1\t%2 and some more to be wide\n").arg(i, 2).arg(digit);
  }
  return text;
}

class steady_scroll_bars : public ::testing::Test {
 protected:
  void SetUp() override {
    use_steady_scroll_bars(box);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.resize(200, 300);
    box.setPlainText(table(60, 1));
    box.show();
    let_the_toolkit_work();
    QObject::connect(bar(), &QScrollBar::rangeChanged, [this] { ++range_signals; });
  }

  // As the window system replaces a box's text.
  void replace_text(const QString& text) {
    const scroll_bars_held held(box);
    replace_changed_lines(box, text);
  }

  QScrollBar* bar() { return box.verticalScrollBar(); }

  // The bar as the window shows it, against the bar painted whole.
  QImage bar_shown() {
    const auto* shown = dynamic_cast<QImage*>(box.backingStore()->paintDevice());
    return shown ? shown->copy(QRect(bar()->mapTo(&box, QPoint(0, 0)), bar()->size())) : QImage();
  }
  QImage bar_painted_whole() {
    return bar()->grab().toImage().convertToFormat(bar_shown().format());
  }
  int top_line() { return box.cursorForPosition(QPoint(0, 0)).blockNumber(); }

  QApplication& app = toolkit();  // before the box
  QPlainTextEdit box;
  int range_signals = 0;
};

TEST_F(steady_scroll_bars, a_text_as_long_as_the_last_leaves_them_unpainted) {
  paint_counter vertical(*bar());
  paint_counter horizontal(*box.horizontalScrollBar());
  const int maximum = bar()->maximum();
  ASSERT_GT(maximum, 0) << "the table is longer than the box";
  replace_text(table(60, 2));
  let_the_toolkit_work();
  EXPECT_EQ(vertical.paints, 0);
  EXPECT_EQ(horizontal.paints, 0);
  EXPECT_EQ(range_signals, 0);
  EXPECT_EQ(bar()->maximum(), maximum);
  EXPECT_EQ(box.toPlainText(), table(60, 2));
}

// The box lays itself out again only for a bar that comes into use or goes out of it, which
// would also repaint the other bar.
TEST_F(steady_scroll_bars, a_longer_text_repaints_the_bar_and_leaves_the_box_alone) {
  paint_counter vertical(*bar());
  paint_counter horizontal(*box.horizontalScrollBar());
  const int maximum = bar()->maximum();
  replace_text(table(90, 2));
  let_the_toolkit_work();
  EXPECT_EQ(bar()->maximum(), maximum + 30);
  EXPECT_EQ(range_signals, 0);
  EXPECT_GE(vertical.paints, 1);
  EXPECT_EQ(horizontal.paints, 0);
}

TEST_F(steady_scroll_bars, a_bar_coming_into_use_or_going_out_of_it_is_signalled) {
  replace_text(table(2, 2));
  let_the_toolkit_work();
  EXPECT_EQ(bar()->maximum(), 0);
  EXPECT_EQ(range_signals, 1);
  replace_text(table(60, 2));
  let_the_toolkit_work();
  EXPECT_GT(bar()->maximum(), 0);
  EXPECT_EQ(range_signals, 2);
}

// A slider that grows or shrinks repaints a band at each end, and the bar then shows what a
// whole paint shows; a slider moved off the top repaints the whole bar.
TEST_F(steady_scroll_bars, a_changed_slider_repaints_its_ends_to_the_whole_bars_pixels) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
  ASSERT_TRUE(fusion);
  bar()->setStyle(fusion.get());
  let_the_toolkit_work();
  ASSERT_FALSE(bar_shown().isNull());
  for (const int lines : {61, 64, 75, 58, 300, 60}) {
    paint_counter vertical(*bar());
    replace_text(table(lines, 2));
    let_the_toolkit_work();
    EXPECT_LT(rows(vertical.painted), bar()->height() / 2) << lines << " lines";
    EXPECT_EQ(bar_shown(), bar_painted_whole()) << lines << " lines";
  }
  bar()->setValue(10);
  let_the_toolkit_work();
  paint_counter vertical(*bar());
  replace_text(table(65, 2));
  let_the_toolkit_work();
  EXPECT_EQ(vertical.painted.boundingRect(), bar()->rect()) << "off the top, so an arrow changed";
  EXPECT_EQ(bar_shown(), bar_painted_whole());
  bar()->setStyle(nullptr);
}

TEST_F(steady_scroll_bars, a_scrolled_box_shows_the_new_text_from_its_top) {
  bar()->setValue(20);
  let_the_toolkit_work();
  ASSERT_EQ(top_line(), 20);
  paint_counter vertical(*bar());
  int value_seen = -1;  // by those that follow the bar, as the box's own offsets do
  QObject::connect(bar(), &QScrollBar::valueChanged, [&](int value) { value_seen = value; });
  replace_text(table(60, 3));
  let_the_toolkit_work();
  EXPECT_EQ(bar()->value(), 0);
  EXPECT_EQ(value_seen, 0);
  EXPECT_EQ(top_line(), 0);
  EXPECT_GE(vertical.paints, 1) << "the slider moved to the top";
  bar()->setValue(10);  // and it scrolls the box again afterwards
  let_the_toolkit_work();
  EXPECT_EQ(top_line(), 10);
}

}  // namespace
