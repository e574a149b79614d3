/*
 * Records live handles in two sets, one for contexts and one for objects, created together on
 * first use. Liveness is decided by looking up the pointer value alone, so a stale handle can be
 * tested without being dereferenced.
 */
#include "platform/gdi/handle_registry.h"

#include <unordered_set>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

struct live_handles {
  std::unordered_set<HDC> contexts;
  std::unordered_set<HGDIOBJ> objects;
};

// Never destroyed: static objects of the program release their contexts
// during static destruction, in an order nobody controls.
live_handles& handles() {
  static live_handles* const all = new live_handles;
  return *all;
}

}  // namespace

void track_context(HDC dc) {
  handles().contexts.insert(dc);
}
bool untrack_context(HDC dc) {
  // erase reports how many entries it removed, so releasing the same handle twice gives true, then
  // false.
  return handles().contexts.erase(dc) == 1;
}
bool is_live_context(HDC dc) {
  return handles().contexts.contains(dc);
}

void track_object(HGDIOBJ object) {
  handles().objects.insert(object);
}
bool untrack_object(HGDIOBJ object) {
  return handles().objects.erase(object) == 1;
}
bool is_live_object(HGDIOBJ object) {
  return handles().objects.contains(object);
}

bool is_selected_anywhere(HGDIOBJ object) {
  // Asks each live context in turn, so the cost grows with their number.
  for (HDC dc : handles().contexts) {
    if (dc->holds(object)) {
      return true;
    }
  }
  return false;
}

// visit must not track or untrack objects: changing the set would upset the iteration under way.
void for_each_live_object(const std::function<void(HGDIOBJ)>& visit) {
  for (HGDIOBJ object : handles().objects) {
    visit(object);
  }
}

int live_object_count() {
  return static_cast<int>(handles().contexts.size() + handles().objects.size());
}

}  // namespace gdi
