#pragma once
// The toolkit's own texts (the edit boxes' context menus, standard buttons)
// in Russian, as every other text of the window is.

class QApplication;

namespace user::detail {

// Loads Qt's Russian translation into app; without it (Debian:
// qt6-translations-l10n) those texts stay English.
void install_toolkit_translation(QApplication& app);

}  // namespace user::detail
