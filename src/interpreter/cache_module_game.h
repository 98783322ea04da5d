#pragma once

#include "core/resources/zo_cache.h"
#include "gamedata/events/event.h"

namespace avg {

// The cache that looks ahead: before a story starts or resumes, it queues what the first screens will need.
class CacheModuleGame : public ZoCache {
public:
    // Walks the events from `start` through calls, jumps and both sides of every condition. Each path ends at
    // an event that waits for the reader or for time.
    void AddEventResourceCurrent(EventPosition start);

private:
    class Walk;

    void AddEventResource(const Event& e);
};

}  // namespace avg
