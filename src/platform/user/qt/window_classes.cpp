/*
 * Keeps the program's window classes and icons and hands out small numbers dressed as pointers for
 * them. LoadIconA stores an icon and returns its token, which RegisterClassA turns back into the
 * icon while building a class. find_class then serves lookups by name, and also stops a name from
 * being registered twice. Loading an icon or registering a class fails until the application
 * object exists.
 */
#include "qt/window_classes.h"

#include <QApplication>
#include <QDir>
#include <QPalette>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/qt_application.h"
#include "qt/window_system.h"

namespace user::detail {
namespace {

std::deque<window_class>& classes() {
  return the_window_system().classes;
}

std::vector<QIcon>& icons() {
  return the_window_system().icons;
}

// Tokens are numbers from 1, so that null stays "none".
template <class Token>
Token* token_of(std::size_t index) {
  // Index 0 becomes token 1 and index 4 token 5; the result is a number and must never be
  // dereferenced.
  return reinterpret_cast<Token*>(index + 1);
}

template <class Token>
std::size_t index_of(Token* token) {
  // A null token would wrap round to the largest std::size_t, so callers test for null first.
  return reinterpret_cast<std::uintptr_t>(token) - 1;
}

QIcon icon_of(HICON icon) {
  // A null or out-of-range token gives an empty icon instead of reading past the list.
  return icon && index_of(icon) < icons().size() ? icons()[index_of(icon)] : QIcon();
}

// A class brush names a system colour by its index plus one.
QColor background_of(HBRUSH brush) {
  // COLOR_BTNFACE + 1 cast to a brush gives the button colour; a null brush gives -1 and so takes
  // the window colour, like every other index.
  const auto colour_index = static_cast<int>(reinterpret_cast<std::uintptr_t>(brush)) - 1;
  const QPalette palette = QApplication::palette();
  return colour_index == COLOR_BTNFACE ? palette.color(QPalette::Button)
                                       : palette.color(QPalette::Window);
}

}  // namespace

const window_class* find_class(const QString& name) {
  for (const window_class& c : classes()) {
    if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
      return &c;
    }
  }
  return nullptr;
}

}  // namespace user::detail

namespace user {

using namespace detail;

HINSTANCE GetModuleHandleA(const char*) {
  // The same non-null value on every call, whatever module is named.
  static instance_token* const program = reinterpret_cast<instance_token*>(0x400000);
  return program;
}

// An icon resource is the folder :/icons/<name> of the program's resources,
// one image a size.
HICON LoadIconA(HINSTANCE, const char* name) {
  if (!application() || !name) {
    return nullptr;
  }
  const QDir folder(QStringLiteral(":/icons/") + QString::fromUtf8(name));
  QIcon icon;
  // A missing or empty folder adds nothing, so the icon stays null and no token is spent on it.
  for (const QString& file : folder.entryList(QDir::Files)) {
    icon.addFile(folder.filePath(file));
  }
  if (icon.isNull()) {
    return nullptr;
  }
  icons().push_back(icon);
  return token_of<icon_token>(icons().size() - 1);
}

// Only the standard arrow is provided.
HCURSOR LoadCursorA(HINSTANCE instance, const char* name) {
  // The arrow is recognised by its resource number held in the pointer, not by text, so name is
  // compared and never read.
  const bool arrow = !instance && name == MAKEINTRESOURCEA(IDC_ARROW_ID);
  return arrow ? token_of<cursor_token>(0) : nullptr;
}

ATOM RegisterClassA(const WNDCLASSA* window_class) {
  if (!application() || !window_class || !window_class->lpszClassName ||
      !window_class->lpfnWndProc) {
    return 0;
  }
  const QString name = QString::fromUtf8(window_class->lpszClassName);
  // The two control names are reserved in any letter case, so "EDIT" is refused just as a repeated
  // class is.
  if (find_class(name) || name.compare("Edit", Qt::CaseInsensitive) == 0 ||
      name.compare("Button", Qt::CaseInsensitive) == 0) {
    return 0;
  }
  // Icon and background are resolved to values here, so a later palette change does not reach a
  // class already registered.
  classes().push_back(
      detail::window_class{.name = name,
                           .procedure = window_class->lpfnWndProc,
                           .style = window_class->style,
                           .icon = icon_of(window_class->hIcon),
                           .cursor = QCursor(Qt::ArrowCursor),
                           .background = background_of(window_class->hbrBackground)});
  // Taken after the push, so the first class gets 1 and 0 is left to mean failure.
  return static_cast<ATOM>(classes().size());
}

}  // namespace user
