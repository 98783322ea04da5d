#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/support/geometry.h"

namespace avg {

// An area of the story's touch tests: a rectangle, or the picture of a slot.
struct TouchArea {
    static constexpr int kRectangle = -1;

    int slot = kRectangle;
    Rect rect;  // of a rectangle

    bool operator==(const TouchArea&) const = default;
};

enum class TouchKind { Held, Tapped };

// Which presses are the story's, and what its touch tests answer. A round of the story's tests may take many
// ticks, as each of its requests takes two; it answers as the same round would if it all ran in the tick in
// which the press began, with the pictures where they stood then:
// - A press is new once to each area that it began in: a rectangle, or a picture slot where its picture stood
//   as the press was read, or stands in the press's first tick. It is new to the area's held tests and to its
//   tap tests apart, so that neither uses it up for the other.
// - It stays open to the round until the round has come round, when a test of one kind of an area that it was
//   new to runs again in a later tick, which ends it for that kind; or until the story waits ticks of its
//   own, which ends it for each kind of test that it has been new to, as its tick would have ended. A request
//   ends nothing, so a test after a clock read inside the branch that took the press may take it again.
// - Every tap test of an area answers alike within a tick, but in the press's first tick a picture that moves
//   takes it where it stands. A held test answers whether the finger is on the area now, or came and went
//   there since the area was last tested.
// - A press goes, never acted on, once it has waited half a second, when a button takes it, when a menu, a
//   window or a custom screen covers the story, and past its first tick when a message or a choice showed in
//   it.
class StoryPresses {
public:
    // Half a second, less the tick and the drawing that may lag behind the finger.
    static constexpr int kPatienceTicks = 27;

    void begin_tick(int tick);
    // A press, in the tick that counts it, with where it began in design units, the tick in which the pointer
    // was read going down and where each picture slot's picture stood then.
    void add(int serial, Vec2 start, int read_tick, std::vector<Rect> pictures);
    // Nothing looked at its first tick, which this one repeats.
    void repeat_first_tick(int serial);
    void release(int serial, Vec2 point);
    // Whatever took the press, it is not the story's.
    void give_away(int serial);
    // The story may see the press in this tick only.
    void keep_to_this_tick(int serial);
    // The story waits ticks of its own: as its tick would have, that ends the turn of each press for the
    // kinds of test that it has been new to.
    void end_turn_of_seen_presses();
    // None of the presses so far is the story's.
    void forget() {
        _presses.clear();
        find_open_starts();
    }

    // A test of an area of the story's, which lies at `rect` now, while the pointer `is_held_now` inside it.
    bool test(const TouchArea& area, const Rect& rect, TouchKind kind, bool is_held_now);

    // Strictly inside.
    static bool lies_in(Vec2 point, const Rect& rect);
    // The areas of which a record is kept, which the open presses bound.
    std::size_t records() const { return _records.size(); }

private:
    struct Press {
        int serial;
        int first_tick;
        // By kind, the last tick in which it may be new to an area, and whether it has been new to one.
        std::array<int, 2> last_tick;
        std::array<bool, 2> was_new{};
        Vec2 start;
        std::optional<Vec2> end;
        std::vector<Rect> pictures;  // where each slot's picture stood as the press was read
    };
    // What the tests of one kind of one area have seen.
    struct KindRecord {
        int tick = -1;        // of the answer
        bool answer = false;  // of a tap test; of a held one, that a press came and went
        int new_press = 0;    // the last press that was new to the area
        int new_press_tick = 0;
    };
    struct AreaRecord {
        KindRecord held;
        KindRecord tapped;
    };
    struct AreaHash {
        std::size_t operator()(const TouchArea& area) const;
    };

    static std::size_t index(TouchKind kind) { return static_cast<std::size_t>(kind); }
    // Whether the point lies in the area as it stood as the press was read, or stands in its first tick.
    bool lies_in_area(Vec2 point, const TouchArea& area, const Rect& rect, const Press& press) const;
    bool began_in_any(const TouchArea& area, const Rect& rect, TouchKind kind) const;
    Press* find(int serial);
    void forget_records();
    void find_open_starts();

    int _tick = 0;
    std::vector<Press> _presses;  // in order, a few at a time
    // By kind, where the presses that a test of this tick may have seen began: the quick answer for most
    // rectangles.
    std::array<std::vector<Vec2>, 2> _open_starts;
    // Of the areas that the open presses began in.
    std::unordered_map<TouchArea, AreaRecord, AreaHash> _records;
    std::size_t _kept_records = 0;  // after they were last gone over
    static constexpr std::size_t kFewRecords = 64;
};

}  // namespace avg
