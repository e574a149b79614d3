/*
 * shown_ is a position in the entries, equal to their count while no walk is under way. The first
 * step back saves the box's text as the draft, and stepping past the newest returns it.
 */
#include "app/window/text_history.h"

#include <utility>

namespace plotwork_test_main {

text_history::text_history(std::vector<std::string> entries)
    : entries_(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end())) {
  keep_newest();
}

void text_history::add(const std::string& text) {
  if (entries_.empty() || entries_.back() != text) {
    entries_.push_back(text);
    keep_newest();
  }
  end_walk();
}

void text_history::end_walk() {
  shown_ = entries_.size();
  draft_.clear();
}

std::optional<std::string> text_history::older(const std::string& shown) {
  if (shown_ == 0) {
    return std::nullopt;
  }
  if (shown_ == entries_.size()) {
    draft_ = shown;
  }
  return entries_[--shown_];
}

std::optional<std::string> text_history::newer() {
  if (shown_ >= entries_.size()) {
    return std::nullopt;
  }
  ++shown_;
  // With two entries and shown_ at 1, Down makes it 2 and hands back the draft, leaving it empty.
  return shown_ == entries_.size() ? std::exchange(draft_, {}) : entries_[shown_];
}

void text_history::keep_newest() {
  while (entries_.size() > most_entries) {
    entries_.pop_front();
  }
  shown_ = entries_.size();
}

}  // namespace plotwork_test_main
