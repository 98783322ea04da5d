/*
 * Asks for windows, custom screens and the game menu from story scripts and from buttons, and
 * checks what opens, what holds the story up and where play goes on afterwards. The checks read
 * pixel colours, messages, sounds and script variables that the events count up. One table of
 * windows drives both the script that opens them and the loop that closes them, so the two stay in
 * step. Tests with a custom screen share a path: the story opens screen 0, a tap on its button
 * runs the events under test, and “back” shows that the story has control again.
 */
#include "scenes/screens.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::Contains;

// Script variables used as counters. The first goes up when commands after a menu request run, the
// other two when a custom screen runs its preload and its loaded events.
constexpr int kAfter = 0;
constexpr int kPreloads = 1;
constexpr int kOpenings = 2;

// Of a custom screen: the global list's first button, in the corner.
constexpr Vec2 kOnButton{200, 24};

struct Window {
    int menu_id;
    Color color;
};
constexpr std::array kWindows{
    Window{Constant::MENUID_PLAYBACK, kTextLogColor}, Window{Constant::MENUID_CG, kPictureGalleryColor},
    Window{Constant::MENUID_BGM, kMusicGalleryColor}, Window{Constant::MENUID_SAVE, kSaveScreenColor},
    Window{Constant::MENUID_LOAD, kSaveScreenColor},  Window{Constant::MENUID_SETTING, kSettingsColor}};

Script each_window() {
    Script events;
    for (const Window& window : kWindows) events += {menu(window.menu_id), add(kAfter, 1)};
    return events;
}

void close_each_window(TestPlayer& player) {
    // The variable is compared before `closed` goes up: with the first window open it must be 0,
    // with the sixth 5. A story that ran on under an open window would show up as a count too
    // high.
    for (int closed = 0; const Window& window : kWindows) {
        SCOPED_TRACE(window.menu_id);
        player.tick(5);
        EXPECT_EQ(player.pixel(kBare), window.color);
        EXPECT_EQ(player.variable(kAfter), closed++);
        player.tap(kClose.centre());
        EXPECT_THAT(heard(player), Is(kCancelSound));
    }
}

packer::CustomScreen screen_with_button(Script click_events) {
    return {.preload_events = add(kPreloads, 1),
            .loaded_events = add(kOpenings, 1),
            .controls = {{.click_events = std::move(click_events)}}};
}

// The story opens screen 0, and says "back" once that has closed.
GameBuilder game_with_screen(Script click_events) {
    return standard_game()
        .custom_screen(screen_with_button(std::move(click_events)))
        .story(1, {menu(0), say("back"), say("on")});
}

void press_button(TestPlayer& player) {
    player.run_into_story(2);
    player.tap(kOnButton);
    player.tick(2);
}

bool shows_screen(TestPlayer& player) {
    return player.pixel(kOnButton) == kChoiceButton.color();
}

// This costs the caller 150 ticks, so two calls in a row look at two successive stretches of play.
bool reads_by_itself(TestPlayer& player) {
    const auto message = player.message();
    player.tick(150);
    return player.message() != message;
}

TEST(MenuRequests, OpenEachWindowAndHoldTheStoryUntilItCloses) {
    TestPlayer player{standard_game().story(1, {each_window(), say("end")})};
    player.run_to_story();

    close_each_window(player);

    EXPECT_EQ(player.message(), "end");
}

TEST(MenuRequests, BuildAWindowThatOnlyALaterStoryTurnsOutToUse) {
    TestPlayer player{standard_game()
                          .system([](packer::System& system) {
                              // Neither the title nor the game menu leads to the windows now,
                              // which leaves story 2, called after the third message. The
                              // assertion below makes sure that the picture gallery is still
                              // unknown by then; otherwise the test would not show a late build.
                              system.ui_title.ui_buttons.clear();
                              system.ui_gamemenu.ui_buttons.clear();
                          })
                          .story(1, {say("one"), say("two"), say("three"), call(2), say("end")})
                          .story(2, each_window())};
    player.play_until_message("three");
    ASSERT_FALSE(DataGame::Instance().has_ui_cg);
    player.dismiss_message();

    close_each_window(player);

    player.play_until_message("end");
}

TEST(MenuRequests, HideTheMessageWindowButForTheSaveScreen) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.menu_id);
        TestPlayer player{GameBuilder{}
                              .float_button({.element_list = {{}}, .event_list = menu(window.menu_id)})
                              .system([](packer::System& system) { system.ui_savedata.max_slot = 1; })
                              .story(1, {show_float_buttons(true), say(R"(a\=b\=c)")})};
        player.play_until_message("abc");
        player.tick(5);
        ASSERT_THAT(player.texts(), Contains("a"));

        // Every button of a game without a skin is a blank square in the corner.
        player.tap({16, 16});
        // The whole message is “abc”, but its typing has paused, so “a” or “ab” on the canvas
        // means that it is shown and unfinished. After the first tap that holds for the save
        // screen alone; after the second it must hold whatever the window was, so neither tap may
        // finish or dismiss the message.
        const auto typed = Contains(testing::AnyOf("a", "ab"));
        EXPECT_EQ(testing::Value(player.texts(), typed), window.menu_id == Constant::MENUID_SAVE);
        player.tap({16, 16});
        EXPECT_THAT(player.texts(), typed);
    }
}

TEST(MenuRequests, SwitchAutomaticReadingAndQuit) {
    TestPlayer player{standard_game().story(
        1, {menu(Constant::MENUID_AUTOPLAY), say("one"), menu(Constant::MENUID_AUTOPLAY), say("two"),
            menu(Constant::MENUID_EXITGAME), set(global(0), 1)})};
    player.play_until_message("one");
    EXPECT_TRUE(reads_by_itself(player));
    EXPECT_FALSE(reads_by_itself(player));

    player.tap();

    EXPECT_EQ(player.run_until([&] { return player.platform().quitting(); }), 30);
    // The command after the quit request would set this to 1, so 0 shows that the script went no
    // further.
    EXPECT_EQ(player.global(0), 0);
}

TEST(MenuRequests, ForAScreenThatIsNotDefinedAreLoggedAndPlayGoesOn) {
    // The number of a missing screen arrives in three ways: from the story, from a custom screen's
    // button, and through `menu_index`, which names the custom screen that stands in for the game
    // menu. In the last two games “back” also shows that the failed request closed the screen that
    // made it.
    for (const GameBuilder& game :
         {standard_game().story(1, {menu(3), say("back")}), game_with_screen(menu(10010)),
          game_with_screen(menu(Constant::MENUID_GAMEMENU)).system([](packer::System& system) {
              system.menu_index = -5;
          })}) {
        TestPlayer player{game};
        press_button(player);

        EXPECT_EQ(player.message(), "back");
        EXPECT_THAT(player.log(), Contains("无效指令：自定义UI编号不存在。").Times(1));
    }
}

TEST(MenuRequests, AWindowReturnsToTheCustomScreenThatAskedForIt) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.menu_id);
        TestPlayer player{game_with_screen({menu(window.menu_id), add(kAfter, 1)})};
        press_button(player);
        EXPECT_EQ(player.pixel(kOnButton), window.color);

        player.tap(kClose.centre());
        player.tick();

        EXPECT_TRUE(shows_screen(player));
        // Two runs of the preload events mean that the screen is built anew on the return, not
        // kept under the window.
        EXPECT_EQ(player.variable(kPreloads), 2);
        EXPECT_EQ(player.variable(kAfter), 0);  // the script went with its screen
        EXPECT_EQ(player.message(), std::nullopt);
    }
}

TEST(MenuRequests, TheGameMenuForgetsTheCustomScreenOnceItCloses) {
    TestPlayer player{with_system_buttons(game_with_screen(menu(Constant::MENUID_GAMEMENU)))};
    press_button(player);
    player.tap(kMenuTextLog.centre());
    player.tap(kClose.centre());
    player.tick();
    EXPECT_TRUE(shows_screen(player));

    press_button(player);
    // The back entry ends the link to the custom screen. The switch then opens the menu afresh, so
    // the path through the text log that led to the screen before now ends at the story.
    player.tap(kMenuBack.centre());
    player.tap(kMenuSwitch.centre());
    player.tap(kMenuTextLog.centre());
    player.tap(kClose.centre());

    EXPECT_FALSE(shows_screen(player));
    EXPECT_EQ(player.message(), "back");
}

TEST(MenuRequests, AScreenReplacesTheOneThatAskedForItAndClosesToTheStory) {
    TestPlayer player{game_with_screen(menu(1)).custom_screen(screen_with_button(back_to_game()))};
    press_button(player);
    // Both screens count in the same variable, so 2 is one opening each. The next press lands on
    // the button of screen 1, and closing that does not bring screen 0 back, as closing a window
    // would.
    EXPECT_EQ(player.variable(kOpenings), 2);

    press_button(player);

    EXPECT_FALSE(shows_screen(player));
    EXPECT_EQ(player.message(), "back");
}

TEST(MenuRequests, AScreensOwnIdRestartsItWithoutTakingItAway) {
    TestPlayer player{game_with_screen({menu(0), add(kAfter, 1)})};
    player.run_into_story(2);

    // A plain tap, without the extra ticks of `press_button`, catches the moment in between: the
    // new preload has run, the loaded events have not, and the button's place is not yet black.
    player.tap(kOnButton);
    EXPECT_EQ(player.variable(kPreloads), 2);
    EXPECT_EQ(player.variable(kOpenings), 1);
    EXPECT_NE(player.pixel(kOnButton), kBlack);

    player.tick(5);
    EXPECT_EQ(player.variable(kOpenings), 2);
    EXPECT_EQ(player.variable(kAfter), 0);
}

TEST(MenuRequests, AutomaticReadingClosesTheScreenThatAskedForIt) {
    TestPlayer player{game_with_screen(menu(Constant::MENUID_AUTOPLAY))};
    press_button(player);

    EXPECT_EQ(player.message(), "back");
    EXPECT_TRUE(reads_by_itself(player));
}

TEST(MenuRequests, AScreenCanQuitOrReturnToTheTitle) {
    {
        TestPlayer player{game_with_screen(menu(Constant::MENUID_EXITGAME))};
        press_button(player);
        // `press_button` has let two ticks pass since the tap, so the fade of 30 is under way and
        // 29 remain.
        EXPECT_EQ(player.run_until([&] { return player.platform().quitting(); }), 29);
    }
    TestPlayer player{game_with_screen(return_to_title()).skip_title(false)};
    player.run_to_title();
    player.tap(kTitleNewGame.centre());
    press_button(player);
    player.run_to_title();
    EXPECT_EQ(player.pixel(kOnButton), kTitleColor);
}

TEST(MenuRequests, TheGamesOwnMenuTakesThePlaceOfTheBuiltInOne) {
    TestPlayer player{with_system_buttons(standard_game())
                          .system([](packer::System& system) { system.menu_index = 0; })
                          .custom_screen(screen_with_button(back_to_game()))
                          .story(1, {menu(Constant::MENUID_GAMEMENU), say("back")})};
    press_button(player);
    EXPECT_EQ(player.message(), "back");

    player.tap(kMenuSwitch.centre());

    EXPECT_TRUE(shows_screen(player));
    EXPECT_EQ(player.variable(kPreloads), 2);
}

TEST(MenuRequests, ARequestToCloseWaitsForAScreenOrForAnotherRequest) {
    TestPlayer player{with_system_buttons(standard_game())
                          .system([](packer::System& system) { system.menu_index = 0; })
                          .custom_screen(screen_with_button({}))
                          .story(1, {back_to_game(), say("one"), back_to_game(), menu(0)})};
    player.play_until_message("one");

    // The story's first request to close found no screen and still waits, so the screen that the
    // switch opens runs its loaded events and closes at once. The second one is replaced by the
    // request for screen 0 right after it, and that screen stays.
    player.tap(kMenuSwitch.centre());
    EXPECT_EQ(player.variable(kOpenings), 1);
    EXPECT_FALSE(shows_screen(player));

    player.dismiss_message();
    player.tick(5);
    EXPECT_TRUE(shows_screen(player));
}

TEST(GameMenu, OpensEachWindowWhichThenClosesToTheStory) {
    TestPlayer player{standard_game().story(1, loop({menu(Constant::MENUID_GAMEMENU), add(kAfter, 1)}))};
    player.run_into_story();

    // Loading comes before saving because it needs slot 0 empty to answer with the error sound.
    // The count goes up with each window closed, and the story's loop then opens the menu again,
    // which the last pixel check sees.
    for (int closed = 0; const auto& [button, color] : {std::pair{kMenuLoad, kSaveScreenColor},
                                                        {kMenuSave, kSaveScreenColor},
                                                        {kMenuTextLog, kTextLogColor},
                                                        {kMenuSettings, kSettingsColor}}) {
        SCOPED_TRACE(int{button.id});
        player.tap(button.centre());
        EXPECT_THAT(heard(player), Is(kClickSound));
        EXPECT_EQ(player.pixel(kBare), color);
        if (color == kSaveScreenColor) {
            player.tap(kSlots.at(0).centre());
            EXPECT_THAT(heard(player), Is(button.id == kMenuSave.id ? kClickSound : kErrorSound));
        }
        player.tap(kClose.centre());
        player.tick();
        EXPECT_EQ(player.variable(kAfter), ++closed);
        EXPECT_EQ(player.pixel(button.centre()), button.color());
    }
}

TEST(GameMenu, IsNotInASavesThumbnailAsTheMessageWindowIs) {
    TestPlayer player{with_system_buttons(standard_game()).story(1, say("one"))};
    player.play_until_message("one");

    player.tap(kMenuSwitch.centre());
    player.tap(kMenuSave.centre());
    player.tap(kSlots.at(0).centre());

    const Picture screen = player.screen();
    // Near the top of the thumbnail the story's screen is bare, so black there means that the game
    // menu, open when saving was chosen, is not in the picture; 45 pixels further down lies the
    // message box.
    const int x = kSlots.area.x + kSlotThumbnail.x + kSlotThumbnail.width / 2;
    const int y = kSlots.area.y + kSlotThumbnail.y;
    EXPECT_EQ(screen.at(x, y + 5), kBlack);
    EXPECT_EQ(screen.at(x, y + 50), kMessageBoxColor);
}

TEST(GameMenu, StandsOverTheStoryUntilAnEntryThatActsIsChosen) {
    constexpr Vec2 kSeventh{100, 110};
    TestPlayer player{with_system_buttons(standard_game())
                          .system([](packer::System& system) {
                              std::vector<packer::Button>& buttons = system.ui_gamemenu.ui_buttons;
                              // The copy is taken before the first entry's picture is changed, so
                              // the seventh entry keeps it. It sounds under the finger but starts
                              // nothing, and the menu stays open.
                              buttons.push_back(buttons[0]);
                              buttons.back().x = 60;
                              buttons[0].image02 = "";
                          })
                          .story(1, {say("one"), say("two")})};
    player.play_until_message("one");
    player.tap(kMenuSwitch.centre());

    player.tap(kMenuSave.centre());
    EXPECT_THAT(heard(player), Is(kNoSound));
    player.tap(kSeventh);
    EXPECT_THAT(heard(player), Is(kMoveSound));
    EXPECT_EQ(player.pixel(kMenuSave.centre()), kMenuColor);

    player.tap(kMenuAutoPlay.centre());
    EXPECT_EQ(player.pixel(kInMessageBox), kMessageBoxColor);
    EXPECT_EQ(player.message(), "one");
    EXPECT_TRUE(reads_by_itself(player));
}

}  // namespace
}  // namespace avg
