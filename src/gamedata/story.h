/*
 * Keeps a story's name and id together with its events.
 */
#pragma once

#include <string>

#include "gamedata/events/event.h"

namespace avg {

struct Story {
    std::string name;
    int id = 0;
    EventList events;
};

}  // namespace avg
