// The file dialogs over the toolkit's QFileDialog, which is the desktop's own
// dialog where the platform theme offers one.

#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <cstring>
#include <vector>

#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "qt/modal_dialog.h"
#include "qt/qt_application.h"
#include "qt/window_table.h"

namespace user {
namespace {

struct name_filter {
  QString shown;     // "label (patterns)", the form the toolkit reads its patterns from
  QString patterns;  // "*.png", or several separated by ';'
};

// Reads label and patterns as consecutive null-terminated strings until an empty label ends the
// list. The label "Images" with "*.png;*.jpg" is shown as "Images (*.png *.jpg)".
std::vector<name_filter> filters_of(const char* pairs) {
  std::vector<name_filter> filters;
  if (!pairs) {
    return filters;
  }
  while (*pairs != '\0') {
    const QString label = QString::fromUtf8(pairs);
    pairs += std::strlen(pairs) + 1;
    const QString patterns = QString::fromUtf8(pairs);
    pairs += std::strlen(pairs) + 1;
    filters.push_back({label + " (" + QString(patterns).replace(';', ' ') + ")", patterns});
  }
  return filters;
}

// Keeps the order of the filters, so that a position in this list is also one in theirs.
QStringList shown_filters(const std::vector<name_filter>& filters) {
  QStringList shown;
  for (const name_filter& f : filters) {
    shown.push_back(f.shown);
  }
  return shown;
}

// The extension of a filter's first pattern ("svg" of "*.svg"); empty for "*".
QString extension_of(const name_filter& filter) {
  // Only the first pattern counts: "*.svg;*.png" gives "svg", and "*.tar.gz" gives "tar.gz".
  const QString first = filter.patterns.section(';', 0, 0);
  return first.startsWith("*.") ? first.mid(2) : QString();
}

// A name typed without an extension gets the chosen filter's, or lpstrDefExt
// for a filter of any name, as the Windows dialogs do.
void follow_chosen_filter(QFileDialog& dialog, const std::vector<name_filter>& filters,
                          const QString& default_extension) {
  // Captured by value, since the connection below calls this after the function has returned.
  const auto extension_for = [filters, default_extension](const QString& shown) {
    for (const name_filter& f : filters) {
      if (f.shown == shown && !extension_of(f).isEmpty()) {
        return extension_of(f);
      }
    }
    return default_extension;
  };
  // The signal reports later choices only, so the filter already selected is applied here.
  dialog.setDefaultSuffix(extension_for(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, extension_for](const QString& shown) {
                     dialog.setDefaultSuffix(extension_for(shown));
                   });
}

// The filter is selected before follow_chosen_filter reads it for the first suffix. The caller
// deletes the dialog.
QFileDialog* make_dialog(const OPENFILENAMEA& d, bool save,
                         const std::vector<name_filter>& filters) {
  QWidget* const owner = detail::widget_of(d.hwndOwner);
  auto* dialog = new QFileDialog(owner ? owner->window() : nullptr,
                                 d.lpstrTitle ? QString::fromUtf8(d.lpstrTitle) : QString());
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The toolkit asks before overwriting unless told not to, hence the inverted flag.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, !(d.Flags & OFN_OVERWRITEPROMPT));
  if (!filters.empty()) {
    dialog->setNameFilters(shown_filters(filters));
    // nFilterIndex counts from one; 0 or a number past the end leaves the toolkit's own choice.
    if (d.nFilterIndex >= 1 && d.nFilterIndex <= filters.size()) {
      dialog->selectNameFilter(filters[d.nFilterIndex - 1].shown);
    }
  }
  // Without lpstrDefExt no suffix is set at all, not even the chosen filter's.
  if (d.lpstrDefExt) {
    follow_chosen_filter(*dialog, filters, QString::fromUtf8(d.lpstrDefExt));
  }
  if (d.lpstrFile[0] != '\0') {
    dialog->selectFile(QString::fromUtf8(d.lpstrFile));
  }
  return dialog;
}

BOOL run_file_dialog(OPENFILENAMEA* d, bool save) {
  if (!detail::application() || !d || !d->lpstrFile || d->nMaxFile == 0) {
    return FALSE;
  }
  const std::vector<name_filter> filters = filters_of(d->lpstrFilter);
  // The dialog is a child of the owner's window and goes with it if that is destroyed while the
  // dialog runs; the pointer then turns null.
  const QPointer<QFileDialog> dialog = make_dialog(*d, save, filters);
  detail::run_modal_dialog(dialog.data());
  if (!dialog) {
    return FALSE;
  }
  const QStringList chosen = dialog->selectedFiles();
  const bool accepted = dialog->result() == QDialog::Accepted && !chosen.isEmpty();
  const QByteArray path = accepted ? QFile::encodeName(chosen.first()) : QByteArray();
  const QStringList shown = shown_filters(filters);
  // A filter that is not found gives -1 + 1 = 0, which below leaves the caller's index as it was.
  // The third filter gives 2 + 1 = 3.
  const auto filter_index = static_cast<DWORD>(shown.indexOf(dialog->selectedNameFilter()) + 1);
  delete dialog.data();
  // The terminating null needs a byte too: an nMaxFile of 260 takes a path of at most 259 bytes.
  // On failure the caller's structure stays unchanged.
  if (!accepted || static_cast<DWORD>(path.size()) >= d->nMaxFile) {
    return FALSE;
  }
  std::memcpy(d->lpstrFile, path.constData(), static_cast<std::size_t>(path.size()) + 1);
  if (filter_index != 0) {
    d->nFilterIndex = filter_index;
  }
  return TRUE;
}

}  // namespace

BOOL GetSaveFileNameA(OPENFILENAMEA* dialog) {
  return run_file_dialog(dialog, true);
}

BOOL GetOpenFileNameA(OPENFILENAMEA* dialog) {
  return run_file_dialog(dialog, false);
}

}  // namespace user
