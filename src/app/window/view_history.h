#pragma once
// The views the field has shown, kept as a browser keeps the pages of a tab:
// a list with a current entry; stepping back and forward moves along it, and
// a new view after stepping back drops the entries ahead.

#include <cstddef>
#include <optional>
#include <vector>

#include "float_80/f80.h"

namespace plotwork_test_main {

// A view as the history keeps it: the exact scale and centre. The field's
// size is not part of it; an entry is shown on the field as it is now.
struct tview {
  f80 scale;
  f80 shiftx;
  f80 shifty;
};

// Two views alike bit for bit.
bool same_view(const tview& a, const tview& b);

class view_history {
 public:
  // Entries beyond this many drop the oldest.
  static constexpr std::size_t capacity = 1000;

  // A view the field shows now: a new entry after the current one, the
  // entries ahead of it dropped; nothing when it is the current entry
  // already. It ends the gesture under way. The first view recorded is the
  // first entry.
  void record(const tview& now);
  // One step of a gesture made of many (a pan's moves, a wheel burst's
  // notches): its first view that differs from the current entry becomes a
  // new entry as record makes it, and each later step replaces that entry, so
  // that the gesture leaves one.
  void record_step(const tview& now);
  // The entry before (after) the current one, which becomes current; none at
  // the oldest (newest) entry. Either ends the gesture under way.
  std::optional<tview> back();
  std::optional<tview> forward();

  std::size_t size() const { return entries_.size(); }

 private:
  bool is_current(const tview& now) const;
  void push(const tview& now);

  std::vector<tview> entries_;  // oldest first
  std::size_t current_ = 0;     // the entry the field shows, or showed last, once there is one
  bool gesture_entry_ = false;  // the current entry is the gesture under way's own
};

}  // namespace plotwork_test_main
