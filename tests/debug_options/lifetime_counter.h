#pragma once
// An element that counts its constructions and destructions, and can refuse
// to be constructed.

#include "runtime/named_error.h"

namespace debug_options_test {

class construction_refused : public runtime::named_error {
 public:
  construction_refused() : named_error("DEBUG_OPTIONS_TEST.CONSTRUCTION_REFUSED") {}
};

struct lifetime_counter {
  static inline int constructed = 0;
  static inline int destroyed = 0;
  static void reset() { constructed = destroyed = 0; }

  explicit lifetime_counter(int v, bool refuse = false) : value(v) {
    if (refuse) {
      throw construction_refused();
    }
    ++constructed;
  }
  lifetime_counter(const lifetime_counter&) = delete;
  lifetime_counter& operator=(const lifetime_counter&) = delete;
  ~lifetime_counter() { ++destroyed; }

  int value;
};

}  // namespace debug_options_test
