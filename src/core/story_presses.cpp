#include "core/story_presses.h"

#include <algorithm>

namespace avg {

bool StoryPresses::lies_in(Vec2 point, const Rect& rect) {
    return point.x > rect.x && point.x < rect.x + rect.width && point.y > rect.y &&
           point.y < rect.y + rect.height;
}

std::size_t StoryPresses::AreaHash::operator()(const TouchArea& area) const {
    std::size_t hash = std::hash<int>{}(area.slot);
    for (const float value : {area.rect.x, area.rect.y, area.rect.width, area.rect.height}) {
        hash = hash * 31 + std::hash<float>{}(value);
    }
    return hash;
}

void StoryPresses::begin_tick(int tick) {
    _tick = tick;
    if (std::erase_if(_presses,
                      [&](const Press& press) { return std::ranges::max(press.last_tick) < _tick; }) > 0) {
        forget_records();
    }
    find_open_starts();
}

// Of the presses open to each kind. One that a test ends stays till the next tick, so that the tests that saw
// it in this one answer alike.
void StoryPresses::find_open_starts() {
    for (const TouchKind kind : {TouchKind::Held, TouchKind::Tapped}) {
        std::vector<Vec2>& starts = _open_starts[index(kind)];
        starts.clear();
        for (const Press& press : _presses) {
            if (press.last_tick[index(kind)] >= _tick) starts.push_back(press.start);
        }
    }
}

// A record of presses that have all gone would answer as a new one: what an area saw matters only while a
// press that it saw is open. So the records last no longer than the taps, and taps that never stop keep at
// most twice the records of the open ones: they are gone over only when they have doubled.
void StoryPresses::forget_records() {
    // Clearing goes over every bucket, however few records there are.
    if (_presses.empty()) {
        if (!_records.empty()) _records.clear();
    } else if (_records.size() >= 2 * _kept_records + kFewRecords) {
        const int oldest = _presses.front().serial;
        std::erase_if(_records, [&](const auto& entry) {
            const AreaRecord& record = entry.second;
            return record.held.new_press < oldest && record.tapped.new_press < oldest;
        });
    } else {
        return;
    }
    _kept_records = _records.size();
}

void StoryPresses::add(int serial, Vec2 start, int read_tick, std::vector<Rect> pictures) {
    const int last_tick = read_tick + kPatienceTicks - 1;
    _presses.push_back({.serial = serial,
                        .first_tick = _tick,
                        .last_tick = {last_tick, last_tick},
                        .start = start,
                        .pictures = std::move(pictures)});
    for (std::vector<Vec2>& starts : _open_starts) starts.push_back(start);
}

void StoryPresses::repeat_first_tick(int serial) {
    if (Press* const press = find(serial)) press->first_tick = _tick;
}

void StoryPresses::release(int serial, Vec2 point) {
    if (Press* const press = find(serial); press && !press->end) press->end = point;
}

void StoryPresses::give_away(int serial) {
    std::erase_if(_presses, [&](const Press& press) { return press.serial == serial; });
    find_open_starts();
}

void StoryPresses::keep_to_this_tick(int serial) {
    if (Press* const press = find(serial)) {
        for (int& last : press->last_tick) last = std::min(last, _tick);
    }
}

// Tests that have seen a press in this tick still answer as they did.
void StoryPresses::end_turn_of_seen_presses() {
    for (Press& press : _presses) {
        for (const TouchKind kind : {TouchKind::Held, TouchKind::Tapped}) {
            int& last = press.last_tick[index(kind)];
            if (press.was_new[index(kind)]) last = std::min(last, _tick - 1);
        }
    }
}

bool StoryPresses::test(const TouchArea& area, const Rect& rect, TouchKind kind, bool is_held_now) {
    // Most tests are of areas that no press began in, which need no record.
    if (!began_in_any(area, rect, kind)) return is_held_now;
    AreaRecord& area_record = _records[area];
    KindRecord& record = kind == TouchKind::Held ? area_record.held : area_record.tapped;
    if (record.tick != _tick) {
        record.tick = _tick;
        // The round has come round: the press that was new to the area in an earlier tick is done with, for
        // this kind of test.
        if (Press* const seen = find(record.new_press); seen && record.new_press_tick < _tick) {
            int& last = seen->last_tick[index(kind)];
            last = std::min(last, _tick - 1);
        }
        const auto found = std::ranges::find_if(_presses, [&](const Press& press) {
            return press.serial > record.new_press && press.last_tick[index(kind)] >= _tick &&
                   lies_in_area(press.start, area, rect, press);
        });
        record.answer = false;
        if (found != _presses.end()) {
            found->was_new[index(kind)] = true;
            record.new_press = found->serial;
            record.new_press_tick = _tick;
            // A held test sees once a press that came and went since the area was last tested.
            record.answer =
                kind == TouchKind::Tapped || (found->end && lies_in_area(*found->end, area, rect, *found));
        }
    }
    return record.answer || is_held_now;
}

bool StoryPresses::lies_in_area(Vec2 point, const TouchArea& area, const Rect& rect,
                                const Press& press) const {
    if (area.slot == TouchArea::kRectangle) return lies_in(point, rect);
    // A picture is where the story has put it in the press's first tick, or where it stood as the press was
    // read.
    if (press.first_tick == _tick && lies_in(point, rect)) return true;
    const auto slot = static_cast<std::size_t>(area.slot);
    return area.slot >= 0 && slot < press.pictures.size() && lies_in(point, press.pictures[slot]);
}

// Of the presses open to the kind, or ended for it in this tick, in which a test may have seen them.
bool StoryPresses::began_in_any(const TouchArea& area, const Rect& rect, TouchKind kind) const {
    if (area.slot == TouchArea::kRectangle) {
        return std::ranges::any_of(_open_starts[index(kind)],
                                   [&](Vec2 start) { return lies_in(start, rect); });
    }
    const auto is_open = [&](const Press& press) { return press.last_tick[index(kind)] >= _tick - 1; };
    return std::ranges::any_of(_presses, [&](const Press& press) {
        return is_open(press) && lies_in_area(press.start, area, rect, press);
    });
}

StoryPresses::Press* StoryPresses::find(int serial) {
    const auto found = std::ranges::find(_presses, serial, &Press::serial);
    return found == _presses.end() ? nullptr : &*found;
}

}  // namespace avg
