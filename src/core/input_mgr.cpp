#include "core/input_mgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/config/ex.h"

namespace avg {

void InputMgr::change(ButtonChange change) {
    if (_repeat != Repeat::None || !_waiting.empty()) {
        if (_waiting.size() >= kMaxWaiting) {
            // The oldest whole tap gives way, and what follows keeps its order.
            const auto down = std::ranges::find(_waiting, true, &ButtonChange::is_down);
            if (down != _waiting.end() && down + 1 != _waiting.end()) _waiting.erase(down, down + 2);
        }
        _waiting.push_back(change);
        return;
    }
    apply(change);
}

void InputMgr::onMouseDown(Vec2 point) {
    change({.is_down = true,
            .point = point,
            .read_tick = _tick,
            .pictures = _picture_areas ? _picture_areas() : std::vector<Rect>{}});
}

void InputMgr::apply(ButtonChange& change) {
    const Vec2 point = change.point;
    if (change.is_down) {
        _is_pointer_down = true;
        _mouse = point;
        // A press that begins before any tick has seen the last one end is, to the ticks, the same press.
        if (_vk_repeat_count == 0) {
            _press_start = point;
            _press_read_tick = change.read_tick;
            _press_pictures = std::move(change.pictures);
            _press_swiped = false;
        }
        if (_gesture_enable) _drag_start = point;
    } else {
        _is_pointer_down = false;
        _mouse = kParked;
        _press_swiped = _press_swiped || classify(_press_start, point) != Swipe::None;
        _gesture_kind_tmp = _owner ? Swipe::None : classify(_drag_start, point);
        _story_presses.release(_presses, design_point(point));
    }
}

void InputMgr::catch_up() {
    for (; !_waiting.empty(); _waiting.pop_front()) apply(_waiting.front());
}

void InputMgr::onMouseMove(Vec2 point) {
    if (!_is_pointer_down || !_waiting.empty()) return;
    _mouse = point;
    _press_swiped = _press_swiped || classify(_press_start, point) != Swipe::None;
}

void InputMgr::begin_tick(bool counts_input) {
    _story_presses.begin_tick(++_tick);
    if (counts_input) {
        count();
        return;
    }
    // A press that has had its first tick again holds back the finger no longer. A claim still ends with its
    // press: a finger put down again once such a tick has passed presses anew.
    if (_repeat == Repeat::InThisTick) _repeat = Repeat::None;
    if (_repeat == Repeat::None) catch_up();
    if (!_is_pointer_down) _owner.reset();
}

void InputMgr::count() {
    _vk_last_repeat_count = _vk_repeat_count;
    if (_repeat == Repeat::InNextTick) {
        // Held since, as its release waits, the press is new to this tick.
        _repeat = Repeat::InThisTick;
        _story_presses.repeat_first_tick(_presses);
    } else {
        _repeat = Repeat::None;
        if (!_waiting.empty()) {
            apply(_waiting.front());
            _waiting.pop_front();
        }
        _vk_repeat_count = _is_pointer_down ? std::min(_vk_repeat_count + 1, MAGIC_COUNT_REPEAT) : 0;
        // A claim lasts as long as the press that the ticks see, however often the finger was lifted between
        // them.
        if (_vk_repeat_count == 0) _owner.reset();
        if (_vk_repeat_count == MAGIC_COUNT_TRIGGER) {
            ++_presses;
            _story_presses.add(_presses, design_point(_press_start), _press_read_tick,
                               std::move(_press_pictures));
        }
    }
    _gesture_kind = std::exchange(_gesture_kind_tmp, Swipe::None);
    _wheel_delta = std::exchange(_wheel_delta_tmp, 0);
}

void InputMgr::repeat_new_press() {
    if (is_trigger()) _repeat = Repeat::InNextTick;
}

void InputMgr::keep_press_to_this_tick() {
    if (_vk_repeat_count == MAGIC_COUNT_TRIGGER) _story_presses.keep_to_this_tick(_presses);
}

void InputMgr::set_gesture_enable(bool enable) {
    if (_gesture_enable && !enable) _gesture_kind = Swipe::None;
    _gesture_enable = enable;
}

void InputMgr::claim(const PressOwner& owner) {
    if (!is_trigger()) return;
    _owner = owner.id();
    _story_presses.give_away(_presses);
}

bool InputMgr::touch(const TouchArea& area, const Rect& rect, TouchKind kind) {
    // Only a held test asks where the finger is now.
    return _story_presses.test(area, rect, kind,
                               kind == TouchKind::Held && !is_claimed() && HitTestRect(rect));
}

bool InputMgr::HitTestRect(const Rect& area) const {
    return _is_pointer_down && StoryPresses::lies_in(design_point(_mouse), area);
}

Vec2 InputMgr::HitTestPoint(const CanvasObject& object) const {
    return object.to_local(_mouse).value_or(Vec2{});
}

Vec2 InputMgr::design_point(Vec2 point) const {
    return Ex::OwnerRect.to_local(point).value_or(Vec2{});
}

InputMgr::Swipe InputMgr::classify(Vec2 from, Vec2 to) {
    constexpr float kThreshold = 20;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::max(std::abs(dx), std::abs(dy)) <= kThreshold) return Swipe::None;
    if (std::abs(dx) > std::abs(dy)) return dx > 0 ? Swipe::Right : Swipe::Left;
    return dy > 0 ? Swipe::TowardBottom : Swipe::TowardTop;
}

}  // namespace avg
