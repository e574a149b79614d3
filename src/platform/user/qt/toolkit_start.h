#pragma once
// The toolkit's messages while its application object is made. They are held
// back until it is: a platform that cannot start ends the process with a
// fatal message, and the program's own line then stands for all of them.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <mutex>
#include <vector>

namespace user::detail {

// One message of the toolkit, with the place it names.
struct toolkit_message {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

struct toolkit_start {
  // Any of the toolkit's threads may give a message while it starts.
  std::mutex lock;
  bool holding = false;                        // between hold and give_out
  std::vector<toolkit_message> messages;       // held, in the order given
  QtMessageHandler toolkit_handler = nullptr;  // the toolkit's own, set aside while holding
  // What the program says when no platform can start; null for our own line.
  void (*report_unreachable)() = nullptr;
};

// Before the application object is made.
void hold_toolkit_messages();
// Once it is: the toolkit's handler is back, and what it was given goes out
// as if never held.
void give_out_toolkit_messages();

}  // namespace user::detail
