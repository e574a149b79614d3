// The clipboard over the toolkit's, which offers every format of one entry
// at once.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <memory>

#include "platform/user/user.h"
#include "qt/qt_application.h"
#include "qt/window_system.h"

namespace user {
namespace {

detail::clipboard_state& clipboard() {
  return detail::the_window_system().clipboard;
}

}  // namespace

// A pending entry is what marks the clipboard as open, so a second open fails until
// CloseClipboard. The toolkit's clipboard keeps its content until then.
BOOL OpenClipboard(HWND) {
  if (!detail::application() || clipboard().pending) {
    return FALSE;
  }
  clipboard().pending = std::make_unique<QMimeData>();
  return TRUE;
}

// Drops only what was collected since the clipboard was opened; the fresh entry keeps it open.
BOOL EmptyClipboard() {
  if (!clipboard().pending) {
    return FALSE;
  }
  clipboard().pending = std::make_unique<QMimeData>();
  return TRUE;
}

// A format's id is first_format plus its place in the list. A known name gets its old id again,
// and a new one goes at the end so that earlier ids still hold.
UINT RegisterClipboardFormatA(const char* mime_type) {
  if (!mime_type || *mime_type == '\0') {
    return 0;
  }
  std::vector<QByteArray>& formats = clipboard().formats;
  const QByteArray name(mime_type);
  auto found = std::find(formats.begin(), formats.end(), name);
  if (found == formats.end()) {
    found = formats.insert(formats.end(), name);
  }
  return detail::first_format + static_cast<UINT>(found - formats.begin());
}

BOOL SetClipboardData(UINT format, const void* bytes, std::size_t size) {
  const std::vector<QByteArray>& formats = clipboard().formats;
  // The lower bound is tested first because the unsigned subtraction after it would wrap around
  // for a smaller id.
  if (!clipboard().pending || format < detail::first_format ||
      format - detail::first_format >= formats.size() || (!bytes && size != 0)) {
    return FALSE;
  }
  const QString type = QString::fromLatin1(formats[format - detail::first_format]);
  const QByteArray data(static_cast<const char*>(bytes), static_cast<qsizetype>(size));
  // A PNG is also offered as a decoded image, for programs that ask for an image and not for this
  // type.
  if (type == "image/png") {
    clipboard().pending->setImageData(QImage::fromData(data, "PNG"));
  }
  clipboard().pending->setData(type, data);
  return TRUE;
}

BOOL CloseClipboard() {
  if (!clipboard().pending) {
    return FALSE;
  }
  // The toolkit's clipboard owns the entry from here on.
  QGuiApplication::clipboard()->setMimeData(clipboard().pending.release());
  return TRUE;
}

}  // namespace user
