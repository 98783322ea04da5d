/*
 * Runs the title screen through its logo, buttons, music and ways out, and pins its timing to the
 * tick. The timing tests first stop at the tick that creates the title module; from there each
 * check moves the player on and starts where the one before it ended, so their order and the sum
 * of their ticks matter. Other tests go from the title into windows or a new game and back. The
 * last plays twelve games in a row and compares how many objects the canvas holds.
 */
#include "core/modules/module_list.h"
#include "scenes/screens.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::ElementsAre;

GameBuilder with_title(const std::function<void(packer::Title&)>& edit) {
    return titled_game().story(1, say("start")).system([&](packer::System& system) {
        edit(system.ui_title);
    });
}

// Stops after the tick that creates the module, and answers the ticks that it took.
int enter_title(TestPlayer& player) {
    return player.run_until([&] { return player.module() == ModuleList::EModuleTitle; });
}

// Whether the tick `ticks` from now is the first to show the colour, or the first to show another one.
testing::AssertionResult changes_after(TestPlayer& player, int ticks, Color color) {
    // Compares the last tick with the one before it and accepts a change either way. With 3 and
    // black, the pixel must be black after 2 ticks and not after the third, or the reverse; a
    // change that came earlier and lasted leaves both answers equal and fails.
    player.tick(ticks - 1);
    const bool before = player.pixel(kBare) == color;
    player.tick();
    return before != (player.pixel(kBare) == color) ? testing::AssertionSuccess()
                                                    : testing::AssertionFailure() << "no change in that tick";
}

TEST(Title, FollowsTheLogoToTheTick) {
    TestPlayer player{with_title([](packer::Title& title) { title.show_logo = true; })};
    enter_title(player);

    // A fade of 30 ticks alters the pixel in its first tick and completes the colour 29 ticks
    // later, hence 29 here and 19 for the title's fade of 20. The logo is complete after 3 + 29 =
    // 32 ticks, the title after 32 + 63 + 29 + 24 + 19 = 167.
    EXPECT_TRUE(changes_after(player, 3, kBlack));
    EXPECT_TRUE(changes_after(player, 29, kLogoColor));
    // A tick to start the count, 60 to count, and one to start the fade.
    EXPECT_TRUE(changes_after(player, 62 + 1, kLogoColor));
    EXPECT_TRUE(changes_after(player, 29, kBlack));
    // The same around 20 ticks of darkness, and one to build the title.
    EXPECT_TRUE(changes_after(player, 23 + 1, kBlack));
    EXPECT_TRUE(changes_after(player, 19, kTitleColor));
}

TEST(Title, ComesAtOnceWhenTheLogoHasNoPicture) {
    TestPlayer player{with_title([](packer::Title& title) {
        title.show_logo = true;
        title.logo_image = "";
    })};
    enter_title(player);

    EXPECT_TRUE(changes_after(player, 1 + 20, kTitleColor));
}

TEST(Title, LeadsIntoEachWindowAndBack) {
    TestPlayer player{with_title([](packer::Title& title) { title.show_logo = true; })};
    player.run_to_title();

    for (const auto& [button, color] : {std::pair{kTitleContinue, kSaveScreenColor},
                                        {kTitlePictures, kPictureGalleryColor},
                                        {kTitleMusicGallery, kMusicGalleryColor},
                                        {kTitleSettings, kSettingsColor}}) {
        SCOPED_TRACE(int{button.id});
        player.tap(button.centre());
        EXPECT_THAT(heard(player), Is(kClickSound));
        player.tap(kTitleExit.centre());  // out of reach under the window
        EXPECT_EQ(player.pixel(kBare), color);

        player.tap(kClose.centre());
        EXPECT_THAT(heard(player), Is(kCancelSound));
        EXPECT_EQ(player.pixel(kBare), kTitleColor);
        EXPECT_EQ(player.pixel(button.centre()), button.color());
    }

    player.tap(kTitleSettings.centre());
    player.tap(kToTitle.centre());
    EXPECT_THAT(heard(player), Is(kClickSound));
    EXPECT_EQ(player.pixel(kBare), kTitleColor);
    player.tap(kTitleNewGame.centre());
    EXPECT_THAT(player.read_to_end(), ElementsAre("start"));
}

TEST(Title, ButtonsActByTheirPlaceAndTheEarlierOneWins) {
    TestPlayer player{with_title([](packer::Title& title) {
        title.ui_buttons[2].image02 = "";
        // The settings' entry now begins 20 pixels below the top of the music gallery's, so the
        // two share a strip. The point `overlap` lies in it: 20 pixels above it the gallery's
        // entry shows, 20 below it the settings'.
        title.ui_buttons[4].y = kTitleMusicGallery.y + 20;
    })};
    player.run_to_title();

    player.tap(kTitlePictures.centre());
    EXPECT_EQ(player.pixel(kTitlePictures.centre()), kTitleColor);
    EXPECT_THAT(heard(player), Is(kNoSound));

    // A finger that slides onto a button lights it, but does not press it.
    const Vec2 overlap = kTitleMusicGallery.centre() + Vec2{0, 10};
    player.press(kBare);
    player.tick();
    player.move(overlap);
    player.tick();
    EXPECT_THAT(heard(player), Is(kMoveSound));
    EXPECT_EQ(player.pixel(overlap + Vec2{0, -20}), kTitleMusicGallery.hover_color());
    EXPECT_EQ(player.pixel(overlap + Vec2{0, 20}), kTitleSettings.color());
    player.release(overlap);

    player.tap(overlap);
    EXPECT_EQ(player.pixel(kBare), kMusicGalleryColor);
}

TEST(Title, PlaysItsMusicUntilANewGameFadesIt) {
    TestPlayer player{
        standard_game().skip_title(false).story(1, say("start")).system([](packer::System& system) {
            system.ui_title.bgm.volume = 50;
        })};
    player.run_to_title();
    EXPECT_THAT(heard(player), Level(kTitleMusic.level / 2));

    player.tap(kTitleNewGame.centre());
    player.run_to_story();
    heard(player);
    // Volume 50 halves the level, and the fade is halfway after 1 + 59 = 60 of its 120 ticks, so a
    // quarter is left.
    player.tick(59);  // the game's set-up took the first of the 120
    EXPECT_THAT(heard(player), Level(kTitleMusic.level / 4));
    player.tick(60);
    EXPECT_THAT(heard(player), Is(kNoSound));
}

TEST(Title, WithoutMusicSilencesTheGamesAndStartsItAfresh) {
    TestPlayer player{titled_game().story(1, {add(0, 1), play_bgm(kTitleMusic.path), say("start")})};
    // The second round comes to the title from a game that had started its music, which must be
    // silent there. Variable 0 is 1 again and not 2, since a new game starts with its variables
    // cleared.
    for (int round = 0; round < 2; ++round) {
        player.run_to_title();
        EXPECT_THAT(heard(player), Is(kNoSound));
        player.tap(kTitleNewGame.centre());
        heard(player);
        player.play_until_message("start");
        EXPECT_THAT(heard(player), Is(kTitleMusic));
        EXPECT_EQ(player.variable(0), 1);
        player.read_to_end();
    }
}

TEST(Title, ComesBackWithItsLogoWhenTheStoryEnds) {
    TestPlayer player{with_title([](packer::Title& title) { title.show_logo = true; })};
    player.run_to_title();
    player.tap(kTitleNewGame.centre());
    player.play_until_message("start");

    player.dismiss_message();

    // One tick and a fade of 20 lie between the last message and the new title module. The logo
    // then takes 2 + 30 ticks, the same 32 as on a first visit.
    EXPECT_EQ(enter_title(player), 20 + 1);
    EXPECT_TRUE(changes_after(player, 2 + 30, kLogoColor));
}

TEST(Title, QuitsAfterAFadeOf30Ticks) {
    TestPlayer player{titled_game()};
    player.run_to_title();

    player.tap(kTitleExit.centre());

    EXPECT_THAT(heard(player), Is(kClickSound));
    EXPECT_EQ(player.run_until([&] { return player.platform().quitting(); }), 30);
}

TEST(Title, ManyGamesLeaveNothingBehindOnTheCanvas) {
    constexpr Button kButton{{0, 0, 400, 48}};
    TestPlayer player{with_system_buttons(titled_game())
                          .float_button({.x = 500, .element_list = {{.ctype = packer::ElementKind::String}}})
                          .custom_screen({.controls = {{.click_events = menu(Constant::MENUID_SETTING)},
                                                       {.ctype = packer::ControlKind::String, .y = 100},
                                                       {.ctype = packer::ControlKind::Bar}}})
                          .story(1, {set_string(0, "gold"), show_float_buttons(true), weather(Sky::Rain),
                                     show_picture(1, "Background/cg0.png"), say("start").by("Ann"),
                                     menu(Constant::MENUID_PLAYBACK), choice({{"on", menu(0)}})})};
    player.run_to_title();
    const auto play_once = [&] {
        // The way back to the title leads through the settings, opened from a custom screen, while
        // the floating button, the weather and the picture have not been removed by the story, so
        // leaving the game has all of them to clear away.
        player.tap(kTitleNewGame.centre());
        player.play_until_message("start");
        player.dismiss_message();
        player.tap(kClose.centre());
        player.choose("on");
        player.tick(2);
        player.tap(kButton.centre());
        player.tap(kToTitle.centre());
        player.run_to_title();
    };

    // The pool of text fields fills in the first games.
    play_once();
    play_once();
    // Counted after two games, once the pool has its size. A single object left behind by each of
    // the ten games that follow would make the count ten too high.
    const std::size_t objects = player.platform().canvas().object_count();
    for (int round = 0; round < 10; ++round) play_once();

    EXPECT_EQ(player.platform().canvas().object_count(), objects);
    EXPECT_THAT(player.texts(), ElementsAre());
    EXPECT_EQ(player.pixel(kBare), kTitleColor);
}

}  // namespace
}  // namespace avg
