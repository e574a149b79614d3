/*
 * Scroll bars that stay still while their area changes in several steps. A scroll_bars_held object
 * holds both bars for its lifetime, passing over a bar of another class. In that time signals are
 * blocked and sliderChange does nothing; release then reports the net difference.
 */
#include "user/qt/steady_scroll_bar.h"

#include <QAbstractScrollArea>

namespace user::detail {

steady_scroll_bar::steady_scroll_bar(Qt::Orientation orientation) : QScrollBar(orientation) {}

void steady_scroll_bar::hold() {
  // Holds do not nest: a second one keeps the first look, and the first release ends both.
  if (!held_) {
    held_ = current_look();
    signals_were_blocked_ = blockSignals(true);
  }
}

// What the box connects to: the range (its layout) and the value (its scrolling).
void steady_scroll_bar::release() {
  if (!held_) {
    return;
  }
  const look before = *held_;
  const look now = current_look();
  // Cleared before the signals go out, so changes made by a connected slot reach sliderChange as
  // usual.
  held_.reset();
  blockSignals(signals_were_blocked_);
  // A value that went from 10 to 50 and back to 10 causes no signal and no repaint.
  if (now == before) {
    return;
  }
  if (now.minimum != before.minimum || now.maximum != before.maximum) {
    emit rangeChanged(now.minimum, now.maximum);
  }
  if (now.value != before.value) {
    emit valueChanged(now.value);
  }
  QScrollBar::sliderChange(SliderRangeChange);
}

void steady_scroll_bar::sliderChange(SliderChange change) {
  if (!held_) {
    QScrollBar::sliderChange(change);
  }
}

steady_scroll_bar::look steady_scroll_bar::current_look() const {
  return {minimum(), maximum(), value(), sliderPosition(), singleStep(), pageStep()};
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
