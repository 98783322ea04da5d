/*
 * Runs the scripts of a custom screen: the preload at once when it opens, then the loaded script,
 * and a button's script when it is tapped, each of these two tick by tick. They share the story's
 * variables, which the tests read to see how far a script came. Taps are answered only while no
 * script runs, so the order of ticks and taps decides the results. Several tests load or leave the
 * screen in the middle of a script and then check that the commands after that point did not run.
 */
#include "scenes/screens.h"
#include "support/slot_files.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::Contains;
using testing::ElementsAre;

constexpr int kGold = 0;
constexpr int kOpenings = 1;

// A button of the global list's first kind, in that row.
packer::Control button(int row, Script click_events) {
    return {.y = 100 * row, .click_events = std::move(click_events)};
}

void tap_button(TestPlayer& player, int row) {
    // The first button stands at the left edge of its row, and this point, 24 pixels below the
    // row's top, lies on it.
    player.tap({200, 100.F * static_cast<float>(row) + 24});
    player.tick(3);
    player.settle();
}

GameBuilder game_of(packer::CustomScreen screen) {
    // The message after the menu command shows up only when the screen has been left.
    return standard_game().custom_screen(std::move(screen)).story(1, {menu(0), say("back")});
}

TEST(CustomScreen, RunsItsPreloadAtOnceAndItsOtherScriptsTickByTick) {
    TestPlayer player{game_of({.preload_events = {set(kGold, 1), wait(50), set(kGold, 2)},
                               .loaded_events = {set(kGold, 3), wait(2), set(kGold, 4)},
                               .controls = {button(0, {set(kGold, 5), wait(1), set(kGold, 6)})}})};
    player.run_to_story();
    std::vector<int> values;
    const auto watch = [&](int ticks) {
        for (; ticks > 0; --ticks) {
            player.tick();
            values.push_back(player.variable(kGold));
        }
    };

    watch(4);
    player.press({200, 24});
    watch(3);

    // The preload's wait of 50 costs nothing, so the first tick already ends at 2. The loaded
    // script then holds 3 for its wait of two ticks before it sets 4. The button's script begins
    // in the tick after the press, without waiting for a release.
    EXPECT_THAT(values, ElementsAre(2, 3, 3, 4, 4, 5, 6));
    EXPECT_THAT(heard(player), Is(kClickSound));
}

TEST(CustomScreen, NoButtonAnswersWhileAScriptRuns) {
    TestPlayer player{game_of({.loaded_events = wait(5), .controls = {button(0, {add(kGold, 1), wait(8)})}})};
    player.run_into_story(2);

    std::vector<int> values;
    for (int taps = 0; taps < 4; ++taps) {
        tap_button(player, 0);
        values.push_back(player.variable(kGold));
    }

    // The first tap falls into the loaded script's wait and is lost. The second starts the
    // button's script, whose wait of 8 swallows the third, and the fourth is answered again.
    EXPECT_THAT(values, ElementsAre(0, 1, 1, 2));
}

TEST(CustomScreen, TheLaterOfTwoButtonsWinsExceptWhereItIsTransparent) {
    TestPlayer player{game_of({.controls = {button(0, add(kGold, 1)),
                                            button(0, add(kGold, 10)),
                                            {.index = 1, .click_events = add(kGold, 100)}}})
                          .picture("Graphics/Button/glass", kChoiceButton.size(), kTransparent)
                          .button({"glass", "glass"})};
    player.run_into_story(2);

    tap_button(player, 0);

    // The three buttons overlap and add different amounts: 10 means that the transparent one on
    // top let the tap through, and that the one at the bottom got nothing.
    EXPECT_EQ(player.variable(kGold), 10);
}

TEST(CustomScreen, ScriptsSkipMessagesAndChoicesAndHaveTheirRequestsServed) {
    const Script script{say("unseen"), choice({{"never", add(kGold, 100)}}), call(2),
                        if_(task_finished(7), add(kGold, 1)), set(5, date_part(DatePart::Year))};
    TestPlayer player{game_of({.loaded_events = script, .controls = {button(0, {script, back_to_game()})}})
                          .story(2, say("nor this"))};
    player.run_into_story(12);
    EXPECT_EQ(player.variable(kGold), 1);

    tap_button(player, 0);

    EXPECT_THAT(player.read_to_end(), ElementsAre("back"));
    EXPECT_EQ(player.variable(kGold), 2);
    // The script skips its own message, its choice and the message of the called story, which
    // makes three, and it runs twice.
    EXPECT_THAT(player.log(), Contains(testing::HasSubstr("is skipped")).Times(6));
}

TEST(CustomScreen, SavesAndLoadsAndIsOpenAgainAfterTheLoad) {
    TestPlayer player{
        game_of({.preload_events = add(kOpenings, 1),
                 .controls = {button(0, {add(kGold, 5), save_slot(1), add(kGold, 1)}),
                              button(1, {load_slot(1), add(global(0), 1)}), button(2, back_to_game())}})};
    player.run_into_story(2);
    tap_button(player, 1);
    EXPECT_EQ(player.global(0), 1);  // the slot was empty, so the script went on
    tap_button(player, 0);
    EXPECT_EQ(player.variable(kGold), 6);

    player.restart();
    player.run_into_story(2);
    tap_button(player, 1);
    player.tick();
    player.settle();
    player.tick();

    // The slot was saved between the two additions, so the load brings back 5 and not 6.
    EXPECT_EQ(player.variable(kGold), 5);
    // The slot holds one opening, and the load opens the screen anew, which runs the preload a
    // second time.
    EXPECT_EQ(player.variable(kOpenings), 2);
    // The load ended the button's script, so its addition to the global variable did not run
    // again.
    EXPECT_EQ(player.global(0), 1);
    tap_button(player, 2);
    EXPECT_THAT(player.read_to_end(), ElementsAre("back"));
}

TEST(CustomScreen, AnyOfItsScriptsCanLoadAGameFromUnderItself) {
    // The second command would set global 1 if the script ran on after the load.
    const Script load{load_slot(0), set(global(1), 1)};
    for (const packer::CustomScreen& screen : std::vector<packer::CustomScreen>{
             {.preload_events = load, .controls = {button(0, {})}},
             {.loaded_events = load, .controls = {button(0, {})}},
             {.controls = {button(0, {call(2), set(global(1), 1)})}},
             // On its restart.
             {.preload_events = if_(var(kOpenings) == 1, load),
             .controls = {button(0, {set(kOpenings, 1), menu(0)})}},
         }) {
        // The load leads back to just after the save. Global 0 is not rolled back with it, so the
        // menu is not opened again and the story reaches "loaded".
        TestPlayer player{standard_game().custom_screen(screen).story(2, load).story(
            1, {save_slot(0), if_(global(0) == 0, {set(global(0), 1), menu(0)}), say("loaded")})};
        player.run_into_story(2);
        // Only the last two screens need this tap; in the others the button has an empty script.
        tap_button(player, 0);

        player.play_until_message("loaded");

        EXPECT_EQ(player.global(1), 0);
        EXPECT_EQ(player.pixel({200, 24}), kBlack);
    }
}

TEST(CustomScreen, ASaveIsWrittenThoughItsScreenIsGoneBeforeTheCapture) {
    // The request that the preload leaves takes the screen away in the tick in which its script saves.
    TestPlayer player{with_system_buttons(standard_game())
                          .system([](packer::System& system) { system.menu_index = 0; })
                          .custom_screen({.preload_events = back_to_game(),
                                          .loaded_events = {set(kGold, 5), save_slot(0), set(kGold, 6)}})
                          .story(1, say("one"))};
    player.play_until_message("one");
    player.tap(kMenuSwitch.centre());
    player.tick(5);
    // The screen was gone before its script could set 6.
    EXPECT_EQ(player.variable(kGold), 5);

    player.restart();
    player.load(0);

    EXPECT_EQ(player.variable(kGold), 5);
    EXPECT_THAT(player.read_to_end(), ElementsAre("one"));
}

TEST(CustomScreen, OpensAndSavesThoughItsPreloadNeverEnds) {
    TestPlayer player{
        game_of({.preload_events = {save_slot(0), loop(wait(1))}, .controls = {button(0, {})}})};
    player.run_into_story(2);

    // The endless preload is cut off, yet its save is still carried out and the screen opens with
    // its button.
    EXPECT_THAT(player.log(), Contains(testing::HasSubstr("abandoned")).Times(1));
    EXPECT_EQ(player.pixel({200, 24}), kChoiceButton.color());
    EXPECT_THAT(text_of(frame_file(player.storage_dir(), 0)), testing::HasSubstr(R"("CuiIndex":"0")"));
    EXPECT_TRUE(exists(thumbnail_file(player.storage_dir(), 0)));
}

TEST(CustomScreen, TheAppCanEndWhileAScriptWaitsForARequest) {
    TestPlayer player{game_of({.loaded_events = if_(task_finished(1), set(global(0), 1))})};
    player.run_into_story(2);

    player.restart();
    player.run_into_story(2);
    // The request is still unanswered after two ticks, which shows that the restart above came
    // while the script was waiting for it.
    EXPECT_EQ(player.global(0), 0);
    player.tick(2);
    EXPECT_EQ(player.global(0), 1);
}

}  // namespace
}  // namespace avg
