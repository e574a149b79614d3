/*
 * Keeps a list of views with a current index that back and forward move along. New views enter
 * through push, which makes the added entry current. A flag kept between calls lets later steps of
 * one gesture overwrite the entry its first step added, until record, back or forward clears it.
 */
#include "app/window/view_history.h"

#include "float_80/bits.h"

namespace plotwork_test_main {

bool same_view(const tview& a, const tview& b) {
  return float_80::same_bits(a.scale, b.scale) && float_80::same_bits(a.shiftx, b.shiftx) &&
         float_80::same_bits(a.shifty, b.shifty);
}

bool view_history::is_current(const tview& now) const {
  return !entries_.empty() && same_view(now, entries_[current_]);
}

void view_history::push(const tview& now) {
  if (!entries_.empty()) {
    // With five entries and current_ at 2, three stay and the new view becomes index 3.
    entries_.resize(current_ + 1);
  }
  if (entries_.size() == capacity) {
    entries_.erase(entries_.begin());
  }
  entries_.push_back(now);
  current_ = entries_.size() - 1;
}

void view_history::record(const tview& now) {
  gesture_entry_ = false;
  if (!is_current(now)) {
    push(now);
  }
}

void view_history::record_step(const tview& now) {
  if (gesture_entry_) {
    entries_[current_] = now;
  } else if (!is_current(now)) {
    push(now);
    gesture_entry_ = true;
  }
}

std::optional<tview> view_history::back() {
  gesture_entry_ = false;
  if (current_ == 0) {
    return std::nullopt;
  }
  return entries_[--current_];
}

std::optional<tview> view_history::forward() {
  gesture_entry_ = false;
  // Adding to current_, not subtracting from size(), keeps an empty list from wrapping around.
  if (current_ + 1 >= entries_.size()) {
    return std::nullopt;
  }
  return entries_[++current_];
}

}  // namespace plotwork_test_main
