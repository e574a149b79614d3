#pragma once
// The caret of an edit box blinks for a while after the last key or button,
// then stays lit, as desktops that limit the blinking do: an idle program
// then has no timer left to wake it.

#include <QObject>
#include <QTimer>

namespace user::detail {

class caret_rest final : public QObject {
 public:
  explicit caret_rest(QObject* parent);

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  QTimer rest_;            // single shot: the caret stops blinking when it fires
  int flash_time_ = 1000;  // the toolkit's own blink period, restored on input
};

}  // namespace user::detail
