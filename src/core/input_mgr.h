#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/press_owner.h"
#include "core/story_presses.h"
#include "platform/canvas/canvas_object.h"
#include "platform/support/geometry.h"
#include "platform/support/singleton.h"

namespace avg {

// Turns the pointer into answers that hold for a whole tick. Points are in the window's pixels.
class InputMgr : public Singleton<InputMgr> {
public:
    // While a press repeats its first tick, the button's changes wait their turn, one a tick.
    void onMouseDown(Vec2 point);
    void onMouseUp(Vec2 point) { change({.is_down = false, .point = point, .read_tick = _tick}); }
    // Follows the pointer while it is down; otherwise it stays parked outside the window.
    void onMouseMove(Vec2 point);
    void onWheel(int notches) { _wheel_delta_tmp += notches; }

    // Begins every tick, before anything in it asks for input. A tick that counts input turns the button into
    // its answers for the tick and latches the swipe and the wheel. One that does not, such as a fade's, lets
    // the button's changes go by uncounted, and ends a claim whose press is up.
    void begin_tick(bool counts_input);
    // Nothing looks at input in the rest of this tick, as in the second tick of a story's request: a press
    // that began in it has its first tick again in the next, still held there.
    void repeat_new_press();
    // This tick's new press is for something other than the story's touch areas, such as a message that
    // shows: they may see it in this tick only.
    void keep_press_to_this_tick();
    // A menu, a window or a custom screen covers the story: no press so far, nor one of this tick, is for the
    // touch areas of what comes next.
    void forget_story_presses() { _story_presses.forget(); }
    // The story waits ticks of its own, which ends the tick of each press that has been new to an area.
    void story_waits() { _story_presses.end_turn_of_seen_presses(); }
    // Where the story's touch tests find each picture slot's picture now, by slot; those past the last
    // picture may be left out.
    using PictureAreas = std::function<std::vector<Rect>()>;
    void set_picture_areas(PictureAreas areas) { _picture_areas = std::move(areas); }

    // The first tick of a press that nothing has claimed.
    bool is_trigger() const { return _vk_repeat_count == MAGIC_COUNT_TRIGGER && !_owner; }
    // The first tick of a press that nothing else has claimed.
    bool is_trigger_for(const PressOwner& owner) const {
        return _vk_repeat_count == MAGIC_COUNT_TRIGGER && is_free_for(owner);
    }
    // In every tick of a press, as the ticks count it.
    bool is_held() const { return _vk_repeat_count > MAGIC_COUNT_PRESS; }
    // The first tick after a press.
    bool is_release() const { return !is_held() && _vk_last_repeat_count > MAGIC_COUNT_PRESS; }
    // The presses so far, each counted in its first tick.
    int presses() const { return _presses; }
    // The press that is held, or that has just ended, went farther from where it began than a swipe has to.
    bool is_swiping() const { return _press_swiped && (is_held() || is_release()); }

    // Up and down name the way a list scrolls, which is against the finger.
    bool is_move_up() const { return _gesture_kind == Swipe::TowardBottom; }
    bool is_move_down() const { return _gesture_kind == Swipe::TowardTop; }
    bool is_move_left() const { return _gesture_kind == Swipe::Left; }
    bool is_move_right() const { return _gesture_kind == Swipe::Right; }
    bool is_scroll_up() const { return _wheel_delta > 0; }
    bool is_scroll_down() const { return _wheel_delta < 0; }

    // By swipe or wheel: -1 up, 1 down, else 0.
    int scroll_direction() const {
        if (is_scroll_up() || is_move_up()) return -1;
        return is_scroll_down() || is_move_down() ? 1 : 0;
    }
    void set_gesture_enable(bool enable);

    // In the first tick of a press, a button that it began on can take it. Until its release the press is
    // then that button's alone: nothing else sees it trigger or swipe, no touch area sees it, and holding it
    // does not turn on fast reading.
    void claim(const PressOwner& owner);
    bool is_claimed() const { return _owner.has_value(); }
    // Whether nothing else has claimed the press, if there is one.
    bool is_free_for(const PressOwner& owner) const { return !_owner || *_owner == owner.id(); }

    // The pointer is down as the ticks are fed, which may be behind the window while changes wait their turn.
    bool is_pointer_down() const { return _is_pointer_down; }
    Vec2 MousePoint() const { return _mouse; }
    // Where the press of this tick was first read, in its first tick. What a press began on takes it,
    // wherever the finger has gone by the tick that it is new in.
    std::optional<Vec2> trigger_point() const {
        return _vk_repeat_count == MAGIC_COUNT_TRIGGER ? std::optional(_press_start) : std::nullopt;
    }

    // A story's touch test of an area that lies at `rect` now, in design units.
    bool touch(const TouchArea& area, const Rect& rect, TouchKind kind);
    // Whether the pointer is down strictly inside an area given in design units.
    bool HitTestRect(const Rect& area) const;
    // The pointer in the object's own space, down or not.
    Vec2 HitTestPoint(const CanvasObject& object) const;

private:
    enum class Swipe { None, TowardBottom, TowardTop, Left, Right };
    struct ButtonChange {
        bool is_down;
        Vec2 point;
        int read_tick;
        std::vector<Rect> pictures;  // where they stood as the press was read
    };
    // Of a press whose first tick nothing looked at: that tick repeats in the next, and then in this one.
    enum class Repeat { None, InNextTick, InThisTick };

    static constexpr int MAGIC_COUNT_PRESS = 0;
    static constexpr int MAGIC_COUNT_TRIGGER = 1;
    static constexpr int MAGIC_COUNT_REPEAT = 2;
    static constexpr Vec2 kParked{-500, 0};
    // Far more than a finger makes while a press repeats its first tick. Past it, the oldest tap that waits
    // goes.
    static constexpr std::size_t kMaxWaiting = 16;

    static Swipe classify(Vec2 from, Vec2 to);
    // In design units.
    Vec2 design_point(Vec2 point) const;

    void count();
    void change(ButtonChange change);
    void apply(ButtonChange& change);
    void catch_up();

    int _tick = 0;
    bool _is_pointer_down = false;
    Vec2 _mouse = kParked;
    std::deque<ButtonChange> _waiting;
    Repeat _repeat = Repeat::None;

    int _vk_repeat_count = 0;
    int _vk_last_repeat_count = 0;
    int _presses = 0;
    Vec2 _press_start;
    int _press_read_tick = 0;
    std::vector<Rect> _press_pictures;
    bool _press_swiped = false;
    std::optional<PressOwner::Id> _owner;  // what has claimed the press
    StoryPresses _story_presses;
    PictureAreas _picture_areas;

    bool _gesture_enable = true;
    Vec2 _drag_start;
    Swipe _gesture_kind = Swipe::None;
    Swipe _gesture_kind_tmp = Swipe::None;
    int _wheel_delta = 0;
    int _wheel_delta_tmp = 0;
};

}  // namespace avg
