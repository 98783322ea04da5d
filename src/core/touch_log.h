#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <unordered_map>

#include "platform/support/geometry.h"

namespace avg {

// An area of the story's touch tests: a rectangle, or the picture of a slot wherever that stands.
struct TouchArea {
    static constexpr int kRectangle = -1;

    int slot = kRectangle;
    Rect rect;  // of a rectangle

    bool operator==(const TouchArea&) const = default;
};

// What every touch test of an area answers within one tick.
struct TouchAnswer {
    // A press that began inside the area is new to it.
    bool is_new = false;
    // The area is pressed, or a press began and ended inside it while it was not tested.
    bool is_held = false;
};

// The presses as the story's touch tests see them. A press is new to an area that it began in, in the first
// tick from the one that counts it in which the area is tested, however many ticks the story's requests take
// meanwhile; and never again. Presses wait their turn in order, each for less than half a second.
class TouchLog {
public:
    // How long a press waits for the areas that it began in: short of half a second by the time that a tick
    // and its drawing may lag behind the finger.
    static constexpr int kPatienceTicks = 27;

    void begin_tick(int tick);
    // In the tick that counts the press first, with where it began in design units and the tick in which the
    // pointer was read going down.
    void begin(int serial, Vec2 start, int read_tick);
    void end(int serial, Vec2 point);
    // Carried over to this tick, as its first.
    void show_again(int serial);
    // A button has claimed it: it is none of the story's.
    void take(int serial);
    // It is for something else, such as a message: the story's areas see it only in the tick that counts it.
    void look_at(int serial);
    // None of the presses so far is the story's.
    void clear() { _presses.clear(); }

    TouchAnswer see(const TouchArea& area, const Rect& rect, bool is_held_now);

    // Strictly inside.
    static bool lies_in(Vec2 point, const Rect& rect);

private:
    struct Press {
        int serial;
        int read_tick;
        int shown_tick;
        Vec2 start;
        std::optional<Vec2> end;
        bool is_taken = false;
        bool is_looked_at = false;
    };
    struct Sight {
        int last_seen = 0;  // the last press that was new to the area
        int tick = -1;      // of the answer
        TouchAnswer answer;
    };
    struct AreaHash {
        std::size_t operator()(const TouchArea& area) const;
    };

    Press* find(int serial);
    bool is_offered(const Press& press) const;

    int _tick = 0;
    std::deque<Press> _presses;
    // One for each area that the game's events name, which are never more than the game holds.
    std::unordered_map<TouchArea, Sight, AreaHash> _sights;
};

}  // namespace avg
