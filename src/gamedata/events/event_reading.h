#pragma once

#include "gamedata/events/event.h"
#include "gamedata/simple_reader.h"

namespace avg {

// Both read a count and that many events, and find their jump targets. They throw GameDataError.

// The events get the unique ids 2, 4, 6 and so on.
EventList read_story_events(SimpleReader& sr, int story_id);
// A list of a custom screen, a control or a floating button: story id 0, and one unique id for all.
EventList read_screen_events(SimpleReader& sr, int unique_id = 0);

}  // namespace avg
