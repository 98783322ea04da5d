#pragma once

#include "gamedata/events/event.h"

namespace avg {

// Gives every choice, condition and loop of the list its jump targets, and logs the blocks that lack a
// marker. A block runs to the next end marker of its kind and indent, and owns every branch marker on the
// way.
void analyse_all(EventList& events);
// The marks that close a choice, a condition or a loop.
bool is_block_end(Inst code);

}  // namespace avg
