#pragma once

#include <initializer_list>
#include <memory>

#include "presentation/bitmap.h"
#include "support/pixels.h"
#include "support/test_player.h"

namespace avg {

inline BitmapPtr bitmap_of(PixelSize size, std::initializer_list<Color> colors) {
    return std::make_shared<Bitmap>(std::make_shared<const Picture>(stripes(size, colors)));
}

// A player whose story only waits, before a small black screen, for tests that place sprites or play sounds
// themselves. It has to outlive them.
class EmptyStage : public TestPlayer {
public:
    static constexpr PixelSize kSize{320, 200};

    explicit EmptyStage(GameBuilder game = {})
        : TestPlayer(game.design_size(kSize).story(1, script::loop(script::wait(1000)))) {
        run_to_story();
        clear_log();
    }
};

}  // namespace avg
