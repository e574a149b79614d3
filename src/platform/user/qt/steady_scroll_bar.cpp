#include "qt/steady_scroll_bar.h"

#include <QAbstractScrollArea>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace user::detail {
namespace {

// Rows (or columns) either side of a slider's end that its outline reaches.
constexpr int slider_edge = 2;

// A style whose groove and slider look the same all along the bar, so that a slider that grows
// or shrinks changes the pixels only around its ends.
bool slider_uniform_along(const QStyle& style) {
  return style.name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
}

// The band across the bar from a to b along it, widened by the slider's edge.
QRect band_across(Qt::Orientation orientation, const QRect& bar, int a, int b) {
  const int from = std::min(a, b) - slider_edge;
  const int to = std::max(a, b) + slider_edge;
  return orientation == Qt::Vertical ? QRect(bar.left(), from, bar.width(), to - from + 1)
                                     : QRect(from, bar.top(), to - from + 1, bar.height());
}

}  // namespace

steady_scroll_bar::steady_scroll_bar(Qt::Orientation orientation) : QScrollBar(orientation) {}

void steady_scroll_bar::hold() {
  if (!held_) {
    held_ = current_state();
    signals_were_blocked_ = blockSignals(true);
  }
}

// What the box connects to: the range (its layout, which the range changes only by showing or
// hiding a bar that is there as needed) and the value (its scrolling).
void steady_scroll_bar::release() {
  if (!held_) {
    return;
  }
  const state before = *held_;
  held_.reset();
  blockSignals(signals_were_blocked_);
  const state now = current_state();
  if (now.pixels.in_use != before.pixels.in_use) {
    emit rangeChanged(minimum(), maximum());
  }
  if (now.value != before.value) {
    emit valueChanged(now.value);
  }
  repaint_changes(before.pixels, now.pixels);
}

void steady_scroll_bar::repaint_changes(const painted& before, const painted& now) {
  if (now == before) {
    return;
  }
  const bool slider_alone = now.at_minimum == before.at_minimum &&
                            now.at_maximum == before.at_maximum && now.in_use == before.in_use &&
                            before.slider.isValid() && now.slider.isValid();
  if (!slider_alone || !slider_uniform_along(*style())) {
    update();
    return;
  }
  const bool vertical = orientation() == Qt::Vertical;
  const auto start = [vertical](const QRect& r) { return vertical ? r.top() : r.left(); };
  const auto end = [vertical](const QRect& r) { return vertical ? r.bottom() : r.right(); };
  if (start(before.slider) != start(now.slider)) {
    update(band_across(orientation(), rect(), start(before.slider), start(now.slider)));
  }
  if (end(before.slider) != end(now.slider)) {
    update(band_across(orientation(), rect(), end(before.slider), end(now.slider)));
  }
}

void steady_scroll_bar::sliderChange(SliderChange change) {
  if (!held_) {
    QScrollBar::sliderChange(change);
  }
}

steady_scroll_bar::state steady_scroll_bar::current_state() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect slider =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  return {value(), {slider, value() == minimum(), value() == maximum(), minimum() < maximum()}};
}

void use_steady_scroll_bars(QAbstractScrollArea& area) {
  area.setVerticalScrollBar(new steady_scroll_bar(Qt::Vertical));
  area.setHorizontalScrollBar(new steady_scroll_bar(Qt::Horizontal));
}

scroll_bars_held::scroll_bars_held(QAbstractScrollArea& area)
    : vertical_(dynamic_cast<steady_scroll_bar*>(area.verticalScrollBar())),
      horizontal_(dynamic_cast<steady_scroll_bar*>(area.horizontalScrollBar())) {
  for (steady_scroll_bar* bar : {vertical_, horizontal_}) {
    if (bar) {
      bar->hold();
    }
  }
}

scroll_bars_held::~scroll_bars_held() {
  for (steady_scroll_bar* bar : {vertical_, horizontal_}) {
    if (bar) {
      bar->release();
    }
  }
}

}  // namespace user::detail
