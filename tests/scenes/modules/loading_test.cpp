#include <gmock/gmock.h>

#include "packer/script.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;

constexpr int kGold = 3;

TEST(Loading, ResumesInsideACalledStory) {
    TestPlayer player{standard_game()
                          .story(1, {add(kGold, 5), call(2), choice({{"stay", {}}, {"go", say("home")}})})
                          .story(2, {add(kGold, 1), say("inn"), say("inn")})};
    player.play_until_message("inn");
    player.save(0);

    player.restart();
    player.load(0);

    EXPECT_THAT(player.read_to_end(), ElementsAre("inn", "inn"));
    EXPECT_EQ(player.variable(kGold), 6);  // neither addition ran twice
    player.choose("go");
    EXPECT_THAT(player.read_to_end(), ElementsAre("home"));
}

}  // namespace
}  // namespace avg
