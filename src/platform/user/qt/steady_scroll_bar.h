#pragma once
// A text box's scroll bar that replacing the box's text leaves alone when it looks the same
// afterwards. Replacing the text takes the bar through an empty range and back: the bar would
// repaint itself, and its range signals make the box lay its children out again, which raises
// both bars' containers in turn and so repaints them too. A tall bar costs the toolkit a fill
// split over its thread pool, about a millisecond for each paint, mostly in handing the pieces
// to its threads and back. So a bar whose slider only grew or shrank repaints only the rows (or
// columns) around the slider's ends, where the pixels change.

#include <QRect>
#include <QScrollBar>
#include <optional>

class QAbstractScrollArea;

namespace user::detail {

class steady_scroll_bar final : public QScrollBar {
 public:
  explicit steady_scroll_bar(Qt::Orientation orientation);

  // Until release(), changes are neither painted nor signalled; release() paints and signals
  // them once, if they changed the bar.
  void hold();
  void release();

 protected:
  void sliderChange(SliderChange change) override;

 private:
  // What the bar's pixels are made of.
  struct painted {
    QRect slider;
    bool at_minimum;
    bool at_maximum;
    bool in_use;  // a range to scroll over
    bool operator==(const painted&) const = default;
  };
  // What release() compares: what the box follows (the value) and what the screen shows.
  struct state {
    int value;
    painted pixels;
  };
  state current_state() const;
  void repaint_changes(const painted& before, const painted& now);

  std::optional<state> held_;  // the bar when the hold began
  bool signals_were_blocked_ = false;
};

// Gives the area steady scroll bars.
void use_steady_scroll_bars(QAbstractScrollArea& area);

// Holds the area's steady scroll bars for as long as it lives.
class scroll_bars_held {
 public:
  explicit scroll_bars_held(QAbstractScrollArea& area);
  ~scroll_bars_held();
  scroll_bars_held(const scroll_bars_held&) = delete;
  scroll_bars_held& operator=(const scroll_bars_held&) = delete;

 private:
  steady_scroll_bar* vertical_;
  steady_scroll_bar* horizontal_;
};

}  // namespace user::detail
