#pragma once
// The texts submitted before, walked as a shell walks its history: Up shows
// the one before the text shown, Down the one after it, and Down past the
// newest brings back the text that was in the box when the walk began. An
// entry edited while it is shown stays as it was.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace plotwork_test_main {

class text_history {
 public:
  // The newest texts kept; older ones fall out.
  static constexpr std::size_t most_entries = 1000;

  text_history() = default;
  // Oldest first; only the newest most_entries are kept.
  explicit text_history(std::vector<std::string> entries);

  // A text submitted becomes the newest entry, unless it repeats the newest;
  // the next walk starts after it.
  void add(const std::string& text);

  // The next walk starts after the newest entry, from the box's text then.
  void end_walk();

  // The entry before the one shown, or none at the oldest. Starting a walk,
  // `shown` (the box's text) is kept to come back to.
  std::optional<std::string> older(const std::string& shown);
  // The entry after the one shown, then the text the walk began from; none
  // when no walk is under way.
  std::optional<std::string> newer();

  // Oldest first.
  const std::deque<std::string>& entries() const { return entries_; }

 private:
  void keep_newest();

  std::deque<std::string> entries_;  // oldest first, at most most_entries, no two equal in a row
  std::size_t shown_ = 0;            // the entry shown; entries_.size() while none is
  std::string draft_;                // the box's text when the walk began
};

}  // namespace plotwork_test_main
