#pragma once
// The classes the program registers, and the icons and cursors they name.

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QString>

#include "platform/user/types.h"

namespace user::detail {

struct window_class {
  QString name;
  WNDPROC procedure = nullptr;
  UINT style = 0;
  QIcon icon;
  QCursor cursor;
  QColor background;
};

// Class names compare without regard to ASCII case; null when not registered.
const window_class* find_class(const QString& name);

}  // namespace user::detail
