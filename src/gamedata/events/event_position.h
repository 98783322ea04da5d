#pragma once

namespace avg {

// Where an event stands. Events of custom screens and floating buttons carry story id 0.
struct EventPosition {
    int story_id = 0;
    int index = 0;

    bool operator==(const EventPosition&) const = default;
};

}  // namespace avg
