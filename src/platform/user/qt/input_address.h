#pragma once
// Where a queued input message goes is settled again when the program takes
// it, once the messages before it have been dispatched. The toolkit addressed
// it when it saw it, by its own mouse grab and focus then, which lag behind
// whatever still waits in the queue: a click made while a drag's release
// waited went to the form that held the capture, and the keys typed after the
// click to the window that held the focus before it.

#include "qt/queue_state.h"

namespace user::detail {

// A mouse message that arrived under another capture than the one held now
// goes to the window holding it, or without one to the innermost window of
// ours under the pointer. A key goes to the control that a press made before
// it gave the focus to, when that press was dispatched after the key arrived.
// Anything else keeps the toolkit's address, which also follows the built-in
// controls' own drags and the program's own moves of the focus; so does a
// message with no window of ours to go to.
void address_when_taken(queued& q);

}  // namespace user::detail
