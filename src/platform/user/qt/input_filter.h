#pragma once
// Turns the toolkit's input events for our windows into queued messages.
// Installed on the application, it sees every event before its receiver:
// keys, buttons, moves and wheel turns addressed to a widget of one of our
// windows are queued and go no further, unless the queue is handing that
// very event back. While a message box is open they are refused instead.

#include <QObject>

namespace user::detail {

class input_filter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;
};

}  // namespace user::detail
