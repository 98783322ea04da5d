#include "interpreter/state/game_system.h"
#include "scenes/screens.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Nothing in it answers a tap.
GameBuilder idle_game(const Script& first = {}) {
    return with_system_buttons(standard_game()).story(1, {first, loop(wait(1))});
}

TEST(SystemButtons, AreThereOnlyWhenTheGameAsksForThem) {
    TestPlayer player{standard_game().story(1, loop(wait(1)))};
    player.run_to_story();

    for (const skin::Box& button : {kMenuSwitch, kAutoSwitch, kScriptSwitch}) {
        player.tap(button.centre());
        EXPECT_EQ(player.pixel(button.centre()), kBlack);
    }
    EXPECT_THAT(player.texts(), ElementsAre());
}

TEST(SystemButtons, TheAutomaticReadingSwitchKeepsAStateOfItsOwn) {
    TestPlayer player{idle_game(auto_play(true))};
    player.run_to_story();
    const Vec2 face = kAutoSwitch.along(0.15F);
    const Color off = player.pixel(face);

    player.tap(kAutoSwitch.centre());
    EXPECT_THAT(player.texts(), ElementsAre("启动自动阅读"));
    EXPECT_TRUE(GameSystem::Instance().auto_);
    EXPECT_NE(player.pixel(face), off);

    player.tap(kAutoSwitch.centre());
    EXPECT_THAT(player.texts(), ElementsAre("关闭自动阅读"));
    EXPECT_FALSE(GameSystem::Instance().auto_);
    EXPECT_EQ(player.pixel(face), off);
    EXPECT_NEAR(player.run_until([&] { return player.texts().empty(); }), 89, 1);
}

TEST(SystemButtons, TheScriptSwitchConvertsWhatIsDrawnFromThenOn) {
    TestPlayer player{
        with_system_buttons(standard_game())
            .float_button({.y = 100, .element_list = {{.ctype = packer::ElementKind::String}}})
            .story(1, {set_string(0, "金币"), show_float_buttons(true), wait(10), say("学习").by("老师"),
                       menu(Constant::MENUID_PLAYBACK), loop(wait(1))})};
    player.run_to_story();

    player.tap(kScriptSwitch.centre());
    EXPECT_THAT(player.texts(), ElementsAre("金幣", "切換語言爲繁體"));
    player.play_until_message("学习");
    player.tick(5);
    EXPECT_THAT(player.texts(), IsSupersetOf({"老師", "學習"}));
    player.dismiss_message();
    EXPECT_EQ(player.pixel(kBare), kTextLogColor);
    EXPECT_THAT(player.texts(), IsSupersetOf({"老師", "學習"}));

    player.tap(kClose.centre());
    player.tap(kScriptSwitch.centre());
    EXPECT_THAT(player.texts(), IsSupersetOf({"金币", "切换语言为简体"}));
}

TEST(SystemButtons, GiveWayToARequestAndRestWhileAWindowIsOpen) {
    TestPlayer player{idle_game(menu(Constant::MENUID_PLAYBACK))};
    player.run_to_story();

    player.tap(kMenuSwitch.centre());
    player.tap(kMenuSwitch.centre());
    EXPECT_EQ(player.pixel(kBare), kTextLogColor);

    player.tap(kClose.centre());
    player.tap(kMenuSwitch.centre());
    EXPECT_EQ(player.pixel(kBare), kMenuColor);
}

}  // namespace
}  // namespace avg
