#pragma once
// The toolkit's application object for tests of the window-system layer that
// need no window: the queue copies toolkit events and consults the toolkit.

#include <QApplication>

// Never deleted, as the program's own: the window system's state, which is
// never destroyed, keeps toolkit events.
inline QApplication& toolkit() {
  static int argc = 1;
  static char name[] = "user_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* const app = new QApplication(argc, argv);
  return *app;
}
