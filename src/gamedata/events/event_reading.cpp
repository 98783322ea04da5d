/*
 * Reads whole event lists for stories and screens through one shared loop, which sets each
 * position, parses the record and then resolves the jumps. The two public functions differ in the
 * story id they pass and in how they number the events afterwards.
 */
#include "gamedata/events/event_reading.h"

#include <optional>

#include "gamedata/decoding/arguments.h"
#include "gamedata/events/jump_analysis.h"
#include "gamedata/game_data_error.h"

namespace avg {
namespace {

constexpr std::size_t kMinEventBytes = 16;

EventList read_events(SimpleReader& sr, std::optional<int> story_id) {
    const int count = sr.read_count(kMinEventBytes);
    EventList events;
    events.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        // Taken before the tag is skipped, so that an error in a screen's event names the start of
        // its record.
        const std::size_t start = sr.pos();
        Event& event = events.emplace_back();
        // Must be set before parse, since the error for a story event reports this position.
        event.pos = {story_id.value_or(0), index};
        sr.skip_tag();
        try {
            event.parse(sr);
        } catch (const ArgumentError& error) {
            throw story_id ? GameDataError(event.pos, error.what()) : GameDataError(start, error.what());
        }
    }
    // Needs the complete list, because it walks back from the last event to pair blocks with their
    // ends.
    analyse_all(events);
    return events;
}

}  // namespace

EventList read_story_events(SimpleReader& sr, int story_id) {
    EventList events = read_events(sr, story_id);
    for (Event& event : events) event.unique_id = 2 * event.pos.index + 2;
    return events;
}

EventList read_screen_events(SimpleReader& sr, int unique_id) {
    EventList events = read_events(sr, std::nullopt);
    for (Event& event : events) event.unique_id = unique_id;
    return events;
}

}  // namespace avg
