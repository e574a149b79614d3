#include "qt/toolkit_start.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/user/user.h"
#include "qt/window_system.h"

namespace user::detail {
namespace {

toolkit_start& start() {
  return the_window_system().start;
}

// No platform could start, and the toolkit would print its trace and abort.
[[noreturn]] void end_unreachable(const QString& message) {
  if (const auto report = start().report_unreachable) {
    report();
  } else {
    std::fprintf(stderr, "cannot open a window: %s\n", message.toLocal8Bit().constData());
  }
  std::_Exit(1);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  toolkit_start& s = start();
  std::unique_lock held(s.lock);
  if (!s.holding) {
    // Given on a thread that found this handler just before it was replaced.
    held.unlock();
    s.toolkit_handler(type, context, message);
    return;
  }
  s.messages.push_back({.type = type,
                        .file = context.file,
                        .function = context.function,
                        .category = context.category,
                        .line = context.line,
                        .text = message});
}

void on_start_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    end_unreachable(message);
  }
  hold(type, context, message);
}

// A place the toolkit did not name stays unnamed (a null array's data is "").
const char* named(const QByteArray& name) {
  return name.isNull() ? nullptr : name.constData();
}

}  // namespace

void hold_toolkit_messages() {
  toolkit_start& s = start();
  s.holding = true;
  s.toolkit_handler = qInstallMessageHandler(on_start_message);
}

void give_out_toolkit_messages() {
  toolkit_start& s = start();
  qInstallMessageHandler(s.toolkit_handler);
  std::vector<toolkit_message> held;
  {
    const std::lock_guard guard(s.lock);
    s.holding = false;
    held = std::exchange(s.messages, {});
  }
  for (const toolkit_message& m : held) {
    const QMessageLogContext context(named(m.file), m.line, named(m.function), named(m.category));
    s.toolkit_handler(m.type, context, m.text);
  }
}

}  // namespace user::detail

namespace user {

void on_unreachable_window_system(void (*report)()) {
  detail::start().report_unreachable = report;
}

}  // namespace user
