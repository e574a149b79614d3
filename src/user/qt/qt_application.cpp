#include "user/qt/qt_application.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "user/qt/accessibility.h"
#include "user/qt/caret_rest.h"
#include "user/qt/input_filter.h"
#include "user/qt/toolkit_translation.h"
#include "user/qt/window_system.h"
#include "user/user.h"

namespace user::detail {
namespace {

bool window_system_named() {
  return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void hold_start_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  the_window_system().start_messages.push_back({.type = type,
                                                .file = context.file,
                                                .function = context.function,
                                                .category = context.category,
                                                .line = context.line,
                                                .text = message});
}

// The toolkit ends the process when no platform can start: the program's own
// line (or one of ours) then stands for the toolkit's trace and abort.
void end_unreachable(const QString& message) {
  if (const auto report = the_window_system().report_unreachable) {
    report();
  } else {
    std::fprintf(stderr, "cannot open a window: %s\n", message.toLocal8Bit().constData());
  }
  std::_Exit(1);
}

void on_start_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    end_unreachable(message);
  }
  hold_start_message(type, context, message);
}

// The platform started: what it said goes out as if never held.
void give_out_start_messages() {
  window_system& ws = the_window_system();
  for (const toolkit_message& m : ws.start_messages) {
    const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                     m.category.constData());
    ws.toolkit_handler(m.type, context, m.text);
  }
  ws.start_messages.clear();
}

QApplication* create_application() {
  // The toolkit keeps referring to its arguments.
  static int argc = 1;
  static char name[] = "corvale";
  static char* argv[] = {name, nullptr};
  QtMessageHandler& toolkit_handler = the_window_system().toolkit_handler;
  toolkit_handler = qInstallMessageHandler(on_start_message);
  // Never deleted: from an exit handler the deletion would race the
  // toolkit's own statics, torn down in an order we do not control.
  auto* app = new QApplication(argc, argv);
  qInstallMessageHandler(toolkit_handler);
  give_out_start_messages();
  QApplication::setQuitOnLastWindowClosed(false);
  QGuiApplication::setDesktopFileName(CORVALE_APP_ID);  // the desktop entry's name
  return app;
}

// A program that made its own application object keeps it; ours is made
// only when a window system is named.
QApplication* find_or_create_application() {
  if (qApp) {
    return qApp;
  }
  return window_system_named() ? create_application() : nullptr;
}

}  // namespace

QApplication* application() {
  QApplication*& app = the_window_system().application;
  if (!app && (app = find_or_create_application())) {
    app->installEventFilter(new input_filter(app));
    app->installEventFilter(new caret_rest(app));
    install_toolkit_translation(*app);
    install_form_accessibility();
  }
  return app;
}

}  // namespace user::detail

namespace user {

void on_unreachable_window_system(void (*report)()) {
  detail::the_window_system().report_unreachable = report;
}

}  // namespace user
