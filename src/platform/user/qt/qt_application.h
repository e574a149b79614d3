#pragma once
// The toolkit's application object, which every window needs.

class QApplication;

namespace user::detail {

// Made on first use and destroyed at exit; null when no window system can be
// reached (no display named and no platform chosen).
QApplication* application();

}  // namespace user::detail
