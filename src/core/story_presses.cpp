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
    std::erase_if(_presses, [&](const Press& press) { return press.last_tick < _tick; });
    // With no press to answer about, what the areas saw matters no more.
    if (_presses.empty() && !_looks.empty()) _looks.clear();
}

void StoryPresses::add(int serial, Vec2 start, int read_tick) {
    _presses.push_back({.serial = serial,
                        .last_tick = read_tick + kPatienceTicks - 1,
                        .start = start,
                        .pictures = _picture_areas ? _picture_areas() : std::vector<Rect>{}});
}

void StoryPresses::release(int serial, Vec2 point) {
    if (Press* const press = find(serial); press && !press->end) press->end = point;
}

void StoryPresses::give_away(int serial) {
    std::erase_if(_presses, [&](const Press& press) { return press.serial == serial; });
}

void StoryPresses::keep_to_this_tick(int serial) {
    if (Press* const press = find(serial)) press->last_tick = std::min(press->last_tick, _tick);
}

bool StoryPresses::test(const TouchArea& area, TouchKind kind, bool is_held_now) {
    // Most tests are of areas that no press began in, which need no record.
    if (!began_in(area)) return kind == TouchKind::Held && is_held_now;
    Looks& looks = _looks[area];
    Look& look = kind == TouchKind::Held ? looks.held : looks.tapped;
    if (look.tick == _tick) return look.answer;
    look.tick = _tick;

    // The round has come round: the press that was new to the area in an earlier tick is done with. Tests
    // that saw it in this tick still answer as they did.
    if (Press* const seen = find(look.press); seen && look.new_tick < _tick) {
        seen->last_tick = std::min(seen->last_tick, _tick - 1);
    }
    const auto found = std::ranges::find_if(_presses, [&](const Press& press) {
        return press.serial > look.press && press.last_tick >= _tick &&
               lies_in(press.start, area_at(area, press));
    });
    const bool is_new = found != _presses.end();
    if (is_new) {
        look.press = found->serial;
        look.new_tick = _tick;
    }
    // A press that came and went since the area was last tested was held there once.
    const bool was_held = is_new && found->end && lies_in(*found->end, area_at(area, *found));
    look.answer = kind == TouchKind::Tapped ? is_new : is_held_now || was_held;
    return look.answer;
}

Rect StoryPresses::area_at(const TouchArea& area, const Press& press) {
    if (area.slot == TouchArea::kRectangle) return area.rect;
    const auto slot = static_cast<std::size_t>(area.slot);
    return area.slot >= 0 && slot < press.pictures.size() ? press.pictures[slot] : Rect{};
}

bool StoryPresses::began_in(const TouchArea& area) const {
    if (area.slot == TouchArea::kRectangle) {
        return std::ranges::any_of(_presses,
                                   [&](const Press& press) { return lies_in(press.start, area.rect); });
    }
    return std::ranges::any_of(
        _presses, [&](const Press& press) { return lies_in(press.start, area_at(area, press)); });
}

StoryPresses::Press* StoryPresses::find(int serial) {
    const auto found = std::ranges::find(_presses, serial, &Press::serial);
    return found == _presses.end() ? nullptr : &*found;
}

}  // namespace avg
