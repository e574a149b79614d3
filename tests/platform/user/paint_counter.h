#pragma once
// What the toolkit paints of a widget: the paint events that reach it and their region.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

class paint_counter : public QObject {
 public:
  explicit paint_counter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

// The painted rows, a row counted once for each rectangle of the region that holds it.
inline int rows(const QRegion& painted) {
  int rows = 0;
  for (const QRect& r : painted) {
    rows += r.height();
  }
  return rows;
}

// Whatever the toolkit has queued, painting included, done.
inline void let_the_toolkit_work() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
  }
}
