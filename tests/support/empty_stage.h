#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "core/support/numbers.h"
#include "presentation/bitmap.h"
#include "support/test_player.h"

namespace avg {

inline constexpr Color kPureRed{255, 0, 0, 255};
inline constexpr Color kPureGreen{0, 255, 0, 255};
inline constexpr Color kPureBlue{0, 0, 255, 255};

// Upright stripes of equal width, from left to right.
inline Picture stripes(PixelSize size, std::initializer_list<Color> colors) {
    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; Color & pixel : picture.row(y)) {
            pixel = colors.begin()[x++ * std::ssize(colors) / size.width];
        }
    }
    return picture;
}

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
