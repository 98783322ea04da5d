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
    std::erase_if(_presses, [&](const Press& press) { return std::ranges::max(press.last_tick) < _tick; });
    // With no press to answer about, what the areas saw matters no more.
    if (_presses.empty() && !_looks.empty()) _looks.clear();
}

void StoryPresses::add(int serial, Vec2 start, int read_tick, std::vector<Rect> pictures) {
    const int last_tick = read_tick + kPatienceTicks - 1;
    _presses.push_back({.serial = serial,
                        .first_tick = _tick,
                        .last_tick = {last_tick, last_tick},
                        .start = start,
                        .pictures = std::move(pictures)});
}

void StoryPresses::repeat_first_tick(int serial) {
    if (Press* const press = find(serial)) press->first_tick = _tick;
}

void StoryPresses::release(int serial, Vec2 point) {
    if (Press* const press = find(serial); press && !press->end) press->end = point;
}

void StoryPresses::give_away(int serial) {
    std::erase_if(_presses, [&](const Press& press) { return press.serial == serial; });
}

void StoryPresses::keep_to_this_tick(int serial) {
    if (Press* const press = find(serial)) {
        for (int& last : press->last_tick) last = std::min(last, _tick);
    }
}

// Tests that have seen a press in this tick still answer as they did.
void StoryPresses::wait() {
    for (Press& press : _presses) {
        if (!press.was_new) continue;
        for (int& last : press.last_tick) last = std::min(last, _tick - 1);
    }
}

bool StoryPresses::test(const TouchArea& area, const Rect& rect, TouchKind kind, bool is_held_now) {
    // Most tests are of areas that no press began in, which need no record.
    if (!began_in_any(area, rect)) return is_held_now;
    Looks& looks = _looks[area];
    Look& look = kind == TouchKind::Held ? looks.held : looks.tapped;
    if (look.tick != _tick) {
        look.tick = _tick;
        // The round has come round: the press that was new to the area in an earlier tick is done with, for
        // this kind of test.
        if (Press* const seen = find(look.new_press); seen && look.new_press_tick < _tick) {
            last_tick(*seen, kind) = std::min(last_tick(*seen, kind), _tick - 1);
        }
        const auto found = std::ranges::find_if(_presses, [&](Press& press) {
            return press.serial > look.new_press && last_tick(press, kind) >= _tick &&
                   lies_in_area(press.start, area, rect, press);
        });
        look.answer = false;
        if (found != _presses.end()) {
            found->was_new = true;
            look.new_press = found->serial;
            look.new_press_tick = _tick;
            // A held test sees once a press that came and went since the area was last tested.
            look.answer =
                kind == TouchKind::Tapped || (found->end && lies_in_area(*found->end, area, rect, *found));
        }
    }
    return look.answer || is_held_now;
}

bool StoryPresses::lies_in_area(Vec2 point, const TouchArea& area, const Rect& rect,
                                const Press& press) const {
    if (area.slot == TouchArea::kRectangle || (press.first_tick == _tick && lies_in(point, rect))) {
        return lies_in(point, rect);
    }
    const auto slot = static_cast<std::size_t>(area.slot);
    return area.slot >= 0 && slot < press.pictures.size() && lies_in(point, press.pictures[slot]);
}

bool StoryPresses::began_in_any(const TouchArea& area, const Rect& rect) const {
    if (area.slot == TouchArea::kRectangle) {
        return std::ranges::any_of(_presses, [&](const Press& press) { return lies_in(press.start, rect); });
    }
    return std::ranges::any_of(
        _presses, [&](const Press& press) { return lies_in_area(press.start, area, rect, press); });
}

StoryPresses::Press* StoryPresses::find(int serial) {
    const auto found = std::ranges::find(_presses, serial, &Press::serial);
    return found == _presses.end() ? nullptr : &*found;
}

}  // namespace avg
