/*
 * Looks for the Russian qtbase catalogue in Qt's own translations folder and installs it for the
 * application only if it loads.
 */
#include "qt/toolkit_translation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace user::detail {

void install_toolkit_translation(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    // Not installed, so nothing would use it; otherwise it would linger as a child of app.
    delete translator;
  }
}

}  // namespace user::detail
