#pragma once

#include <cstddef>
#include <functional>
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

// Which presses are the story's, and what its touch tests answer. A story's round may take many ticks, as
// each request takes two; its tests answer as the same round would if it all ran in the tick in which the
// press began, with the pictures where they stood then:
// - A press is the story's from the tick that counts it until its round has come round: until an area that it
//   was new to is tested again in a later tick. So it is new once to each area that it began in, with that
//   area as it stood as the press began, and to the other tests of the same round.
// - Every test of one kind of one area answers alike within a tick. A held test and a tap test of an area
//   each see the press: neither uses it up for the other.
// - A press goes, unseen, once it has waited half a second, when a button takes it, when a menu, a window or
//   a custom screen covers the story, and past its first tick when a message or a choice showed in it.
class StoryPresses {
public:
    // Half a second, less the tick and the drawing that may lag behind the finger.
    static constexpr int kPatienceTicks = 27;

    // The touch areas of the picture slots, by slot, as they stand now; those past the last picture may be
    // left out.
    using PictureAreas = std::function<std::vector<Rect>()>;
    void set_picture_areas(PictureAreas areas) { _picture_areas = std::move(areas); }

    void begin_tick(int tick);
    // A press, in the tick that counts it, with where it began in design units and the tick in which the
    // pointer was read going down.
    void add(int serial, Vec2 start, int read_tick);
    void release(int serial, Vec2 point);
    // Whatever took the press, it is not the story's.
    void give_away(int serial);
    // The story may see the press in this tick only.
    void keep_to_this_tick(int serial);
    // None of the presses so far is the story's.
    void forget() { _presses.clear(); }

    // A test of an area of the story's, while the pointer `is_held_now` inside it as it lies now.
    bool test(const TouchArea& area, TouchKind kind, bool is_held_now);

    // Strictly inside.
    static bool lies_in(Vec2 point, const Rect& rect);

private:
    struct Press {
        int serial;
        int last_tick;  // the last in which it may be new to an area
        Vec2 start;
        std::optional<Vec2> end;
        std::vector<Rect> pictures;  // where each slot's picture stood as the press began
    };
    // What the tests of one kind of one area have seen.
    struct Look {
        int tick = -1;  // of the answer
        bool answer = false;
        int press = 0;  // the last press that was new to the area
        int new_tick = 0;
    };
    struct Looks {
        Look held;
        Look tapped;
    };
    struct AreaHash {
        std::size_t operator()(const TouchArea& area) const;
    };

    static Rect area_at(const TouchArea& area, const Press& press);
    bool began_in(const TouchArea& area) const;
    Press* find(int serial);

    int _tick = 0;
    std::vector<Press> _presses;  // in order, a few at a time
    PictureAreas _picture_areas;
    // Of the areas that presses began in since none was open.
    std::unordered_map<TouchArea, Looks, AreaHash> _looks;
};

}  // namespace avg
