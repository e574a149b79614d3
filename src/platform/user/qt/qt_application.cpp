#include "qt/qt_application.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "qt/accessibility.h"
#include "qt/caret_rest.h"
#include "qt/input_filter.h"
#include "qt/toolkit_start.h"
#include "qt/toolkit_translation.h"
#include "qt/window_system.h"

namespace user::detail {
namespace {

bool window_system_named() {
  return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

QApplication* create_application() {
  // The toolkit keeps referring to its arguments.
  static int argc = 1;
  static char name[] = "corvale";
  static char* argv[] = {name, nullptr};
  hold_toolkit_messages();
  // Never deleted: from an exit handler the deletion would race the
  // toolkit's own statics, torn down in an order we do not control.
  auto* app = new QApplication(argc, argv);
  give_out_toolkit_messages();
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
