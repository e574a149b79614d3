#pragma once
// The clipboard between OpenClipboard and CloseClipboard, and the formats
// the program registered.

#include <QByteArray>
#include <QMimeData>
#include <memory>
#include <vector>

namespace user::detail {

struct clipboard_state {
  // The MIME types registered, in order; a format is first_format plus the index.
  std::vector<QByteArray> formats;
  // What CloseClipboard offers; non-null exactly while the clipboard is open.
  std::unique_ptr<QMimeData> pending;
};

// Formats registered by name live in this range, as on Windows.
inline constexpr unsigned first_format = 0xC000;

}  // namespace user::detail
