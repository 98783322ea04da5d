/*
 * Keeps the recent presses in a queue, oldest first, and for each tested area the last press that
 * was new to it with the answer of the tick. begin_tick has to come before the tick's other calls,
 * which stamp presses with the tick that it sets or compare against it.
 */
#include "core/touch_log.h"

#include <algorithm>
#include <functional>

namespace avg {

bool TouchLog::lies_in(Vec2 point, const Rect& rect) {
    return point.x > rect.x && point.x < rect.x + rect.width && point.y > rect.y &&
           point.y < rect.y + rect.height;
}

std::size_t TouchLog::AreaHash::operator()(const TouchArea& area) const {
    std::size_t hash = std::hash<int>{}(area.slot);
    for (const float value : {area.rect.x, area.rect.y, area.rect.width, area.rect.height}) {
        hash = hash * 31 + std::hash<float>{}(value);
    }
    return hash;
}

// Dropping from the front alone relies on presses being added in order of read_tick. One read in
// tick 10 is still there in tick 36 and gone in tick 37.
void TouchLog::begin_tick(int tick) {
    _tick = tick;
    while (!_presses.empty() && _tick - _presses.front().read_tick >= kPatienceTicks) _presses.pop_front();
}

void TouchLog::begin(int serial, Vec2 start, int read_tick) {
    _presses.push_back({.serial = serial, .read_tick = read_tick, .shown_tick = _tick, .start = start});
}

void TouchLog::end(int serial, Vec2 point) {
    if (Press* const press = find(serial); press && !press->end) press->end = point;
}

void TouchLog::show_again(int serial) {
    if (Press* const press = find(serial)) press->shown_tick = _tick;
}

void TouchLog::take(int serial) {
    if (Press* const press = find(serial)) press->is_taken = true;
}

void TouchLog::look_at(int serial) {
    if (Press* const press = find(serial)) press->is_looked_at = true;
}

TouchAnswer TouchLog::see(const TouchArea& area, const Rect& rect, bool is_held_now) {
    Sight& sight = _sights[area];
    // Later tests in the same tick repeat the first answer; otherwise a press would be new to the
    // first test and old to the second.
    if (sight.tick == _tick) return sight.answer;
    sight.tick = _tick;
    // Takes the oldest press that qualifies: if 4 and 5 both began here, one tick answers 4 and
    // the next 5. This needs serials that rise and start above 0.
    const auto found = std::ranges::find_if(_presses, [&](const Press& press) {
        return press.serial > sight.last_seen && is_offered(press) && lies_in(press.start, rect);
    });
    const bool is_new = found != _presses.end();
    if (is_new) sight.last_seen = found->serial;
    // A press that has come and gone between two looks at the area was held there once.
    const bool was_held = is_new && found->end && lies_in(*found->end, rect);
    sight.answer = {.is_new = is_new, .is_held = is_held_now || was_held};
    return sight.answer;
}

TouchLog::Press* TouchLog::find(int serial) {
    const auto found = std::ranges::find(_presses, serial, &Press::serial);
    return found == _presses.end() ? nullptr : &*found;
}

bool TouchLog::is_offered(const Press& press) const {
    return !press.is_taken && (!press.is_looked_at || press.shown_tick == _tick);
}

}  // namespace avg
