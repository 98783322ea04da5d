#pragma once

#include <deque>

#include "presentation/viewport.h"
#include "presentation/z_sprite.h"

namespace avg {

// Wind, rain or snow: a fixed pool of particles that fall, fade and start again somewhere else.
class SpriteWeather {
public:
    SpriteWeather();

    // 1 is wind, 2 rain and 3 snow; any other number shows nothing.
    int type() const { return _type; }
    void set_type(int type);
    void update();

private:
    Viewport _viewport;
    std::deque<ZSprite> _sprites;
    int _type = 0;
};

}  // namespace avg
