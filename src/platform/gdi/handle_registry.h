#pragma once
// The contexts and objects created and not yet released. Creation and release
// calls look handles up here, so a foreign or released handle fails instead of
// being used; stock objects are never listed.

#include <functional>

#include "platform/gdi/types.h"

namespace gdi {

void track_context(HDC dc);
// False when dc is not a live context.
bool untrack_context(HDC dc);
bool is_live_context(HDC dc);

void track_object(HGDIOBJ object);
bool untrack_object(HGDIOBJ object);
bool is_live_object(HGDIOBJ object);

// Whether any live context has object selected.
bool is_selected_anywhere(HGDIOBJ object);

void for_each_live_object(const std::function<void(HGDIOBJ)>& visit);

}  // namespace gdi
