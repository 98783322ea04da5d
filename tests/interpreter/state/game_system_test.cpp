/*
 * Drives the screen shake by hand and checks its offset tick by tick, then plays from the title
 * twice to see what a new game resets. Both tests read the shared GameSystem singleton, which the
 * player's story changes.
 */
#include <gmock/gmock.h>

#include "packer/script.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;

// The endless loop behind the story keeps it from ending while updateshake is called directly,
// once per recorded offset.
std::vector<float> swing(const Script& story, int ticks, bool fast = false) {
    TestPlayer player{GameBuilder{}.story(1, {story, loop(wait(1))})};
    player.run_into_story();
    GameSystem::Instance().fast = fast;
    std::vector<float> offsets;
    for (; ticks > 0; --ticks) {
        GameSystem::Instance().updateshake();
        offsets.push_back(GameSystem::Instance().shake);
    }
    return offsets;
}

TEST(GameSystem, AShakeSwingsOnUntilItCrossesZeroAfterItsTime) {
    // Each step is the product of the first two arguments over ten: 5 * 5 / 10 = 2.5, and 1 * 15 /
    // 10 = 1.5 below.
    EXPECT_THAT(swing(shake(5, 5, 3), 12), ElementsAre(2.5, 5, 7.5, 10, 12.5, 10, 7.5, 5, 2.5, 0, 0, 0));
    EXPECT_THAT(swing(shake(1, 15, 6), 9), ElementsAre(1.5, 3, 1.5, 0, -1.5, -3, -1.5, 0, 0));
    EXPECT_THAT(swing(shake(1, 15, 600), 6, /*fast=*/true), ElementsAre(1.5, 3, 1.5, 0, 0, 0));
    EXPECT_THAT(swing(shake_forever(1, 30), 7, /*fast=*/true), ElementsAre(3, 0, -3, 0, 3, 0, -3));
    EXPECT_THAT(swing(shake(5, 5, 0), 2), ElementsAre(0, 0));
}

TEST(GameSystem, ANewGameForgetsAllButTheGlobalVariables) {
    TestPlayer player{standard_game().skip_title(false).story(
        1, {say("\\V[301] \\X[1] [\\T[1]]"), set(300, 5), add(global(0), 1), set_string(0, "old"),
            auto_play(true), shake_forever(5, 5)})};
    // The text comes before the changes, so the second round shows what the first left behind:
    // only the global, now 1.
    for (const char* const expected : {"0 0 []", "0 1 []"}) {
        player.run_to_title();
        player.tap(skin::kTitleNewGame.centre());
        player.run_to_story();
        player.tick(300);  // automatic reading would have moved on
        EXPECT_THAT(player.texts(), ElementsAre(expected));
        EXPECT_EQ(GameSystem::Instance().shake_duration, 0);
        player.read_to_end();
    }
}

}  // namespace
}  // namespace avg
