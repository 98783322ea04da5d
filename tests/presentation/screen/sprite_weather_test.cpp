/*
 * Plays short stories that switch the weather on and reads the canvas's draw list between ticks to
 * see what falls. Where motion matters, the place and opacity of the drawn particles are compared
 * with an earlier snapshot, so nothing is asked of the weather's own state. The last test looks at
 * the drawing order alone. A story has to be run into before the list is read, because its
 * commands are what start the weather.
 */
#include <gmock/gmock.h>

#include "core/config/builtin_assets.h"
#include "core/config/ex.h"
#include "packer/script.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using testing::Contains;
using testing::IsEmpty;

struct Particle {
    int x = 0;
    int y = 0;
    int opacity = 0;

    bool operator==(const Particle&) const = default;
};

// Those that reach into the screen.
std::vector<Particle> particles(TestPlayer& player, const PicturePtr& picture) {
    std::vector<Particle> shown;
    for (const Quad& quad : player.platform().canvas().draw_list()) {
        if (quad.picture != picture) continue;
        shown.push_back({static_cast<int>(quad.target.left), static_cast<int>(quad.target.top), quad.tint.a});
    }
    return shown;
}

TEST(Weather, ParticlesStartOpaqueInTheUpperPartThenFallAndFadeByTheirKind) {
    struct Kind {
        Sky sky;
        PicturePtr BuiltinAssets::*picture;
        Particle step;
        int faintest;
    };
    // The faintest value is what whole steps down from 255 leave: wind 255 - 15 * 12 = 75, rain
    // 255 - 23 * 8 = 71, snow 255 - 63 * 3 = 66. One more step would give 63 for each of them.
    const std::vector<Kind> kinds{{Sky::Wind, &BuiltinAssets::wind, {-8, 16, -12}, 75},
                                  {Sky::Rain, &BuiltinAssets::rain, {0, 16, -8}, 71},
                                  {Sky::Snow, &BuiltinAssets::snow, {-2, 8, -3}, 66}};
    for (const auto& [sky, picture, step, faintest] : kinds) {
        TestPlayer player{GameBuilder{}.story(1, {weather(sky), loop(wait(1))})};
        player.run_into_story();
        std::vector<Particle> before = particles(player, Ex::Assets->*picture);
        EXPECT_THAT(before, IsEmpty());

        int lowest_opacity = 255;
        std::size_t seen = 0;
        constexpr int kTicks = 600;
        for (int tick = 0; tick < kTicks; ++tick) {
            player.tick();
            const std::vector<Particle> now = particles(player, Ex::Assets->*picture);
            for (const auto& [x, y, opacity] : now) {
                if (opacity == 255) {
                    // Full opacity marks a particle that has just started, so this is where the
                    // starting area is checked.
                    ASSERT_TRUE(x >= 0 && y >= 0 && y <= 340) << x << ", " << y;
                } else if (x - step.x < 960) {
                    // Anything already fading must have been drawn exactly one step back in the
                    // last tick. The condition spares those that have just come in over the right
                    // edge: wind at x = 955 was at 963, where it was not listed.
                    ASSERT_THAT(before, Contains(Particle{x - step.x, y - step.y, opacity - step.opacity}));
                }
                lowest_opacity = std::min(lowest_opacity, opacity);
            }
            seen += now.size();
            before = now;
        }
        EXPECT_EQ(lowest_opacity, faintest);
        // Of the 40, those that start just beyond the right edge stay there.
        EXPECT_NEAR(static_cast<double>(seen) / kTicks, 40.0 * 960 / 1110, 2);
    }
}

TEST(Weather, GoesOnWhereItStoodAfterAClearSkyOrAnUnknownKind) {
    for (const int kind : {0, 4, -1}) {
        TestPlayer player{GameBuilder{}.story(1, {weather(Sky::Snow), wait(5), raw(Inst::WEATHER, {kind}),
                                                  wait(5), weather(Sky::Snow), wait(100)})};
        player.run_into_story(5);
        std::vector<Particle> expected = particles(player, Ex::Assets->snow);
        ASSERT_FALSE(expected.empty());

        player.tick(5);
        EXPECT_THAT(player.platform().canvas().draw_list(), IsEmpty());
        player.tick();
        // Snow has fallen for a single tick since the snapshot, so the five ticks in between must
        // not have moved or faded a flake. The superset leaves room for flakes that only now come
        // into view.
        for (Particle& flake : expected) flake = {flake.x - 2, flake.y + 8, flake.opacity - 3};
        EXPECT_THAT(particles(player, Ex::Assets->snow), testing::IsSupersetOf(expected));
    }
}

TEST(Weather, FallsInFrontOfTheMessageAndTheChoiceButBehindTheCountdown) {
    TestPlayer player{standard_game()
                          .picture("Graphics/Other/bar.png", {123, 10}, kWhite)
                          .story(1, {weather(Sky::Rain), say("a").by("Ann"),
                                     choice({{"one", {}}}).timeout(9, {}).time_bar("bar.png", "", 0, 0)})};
    player.play_until_choice();
    DrawList list = player.platform().canvas().draw_list();
    EXPECT_EQ(list.back().picture->width(), 123);
    list.pop_back();
    const auto is_behind = [](const Quad& quad) { return quad.picture != Ex::Assets->rain; };
    EXPECT_TRUE(std::ranges::is_partitioned(list, is_behind));
    // A list without any rain would count as partitioned too, so the last quad has to be rain.
    EXPECT_FALSE(is_behind(list.back()));
}

}  // namespace
}  // namespace avg
