/*
 * Plays small stories up to a known point, saves, moves on or restarts, loads, and checks that the
 * game stands and goes on as it did at the save. The evidence is variables, pixels, whole screens
 * as PNG, the sound level and the JSON of saved frames. A load runs a part of the story again to
 * show its messages, so additions serve as counters: one that ran twice shows in the sum. Tests
 * that load without a restart also check that what the game built up since the save is gone.
 */
#include <gmock/gmock.h>

#include "gamedata/constant.h"
#include "interpreter/state/game_temp.h"
#include "packer/script.h"
#include "platform/support/unicode.h"
#include "support/json_line.h"
#include "support/pixels.h"
#include "support/repeated_text.h"
#include "support/slot_files.h"
#include "support/sound_level.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;
using testing::Contains;
using testing::ElementsAre;

constexpr int kGold = 3;

// The additions of 5 and 1 both lie before the save, so a 6 means that the load went on behind
// them. The choice stands behind call(2) in story 1, so reaching it needs the way back to the
// caller to be restored as well.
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

TEST(Loading, RestoresTheGameBetweenTwoFadesOfTwentyTicks) {
    TestPlayer player{standard_game().story(
        1, {set(kGold, 1), save_slot(0), say("saved"), set(kGold, 2), load_slot(0), set(kGold, 3)})};
    player.play_until_message("saved");
    player.tick(10);
    player.tap();  // its second tick is the fade's first

    // The tap ran tick 1 of the fade and these are ticks 2 to 20, through which the old game keeps
    // its 2. The next tick changes the games under a black screen: gold is the 1 of the save, and
    // set(kGold, 3) behind load_slot() has not run.
    player.tick(19);
    EXPECT_EQ(player.variable(kGold), 2);
    player.tick();
    EXPECT_EQ(player.variable(kGold), 1);
    EXPECT_EQ(player.pixel(skin::kMessageBox.centre()), kBlack);
    // The way back out of the black takes 20 ticks too, and the message appears only in the tick
    // after them.
    player.tick(20);
    EXPECT_FALSE(player.message());
    player.tick();
    EXPECT_EQ(player.message(), "saved");
}

TEST(Loading, FromTheTitleReplacesItsMusicAndRunsNothingOfTheStartStory) {
    TestPlayer player{standard_game().skip_title(false).story(
        1, {add(global(0), 1), set(kGold, 5), play_bgm("BGM/track3.wav"), say("here")})};
    player.run_to_title();
    player.tap(skin::kTitleNewGame.centre());
    player.play_until_message("here");
    player.save(1);

    player.restart();
    player.run_to_title();
    player.tap(skin::kTitleContinue.centre());
    player.tap(skin::kSlots.at(1).centre());
    player.play_until_message("here");

    EXPECT_EQ(player.variable(kGold), 5);
    // Gold is set and not added to, so it would be 5 even if the start story had run as well. The
    // global variable tells the difference: it outlives the restart, and a second run would have
    // made it 2.
    EXPECT_EQ(player.global(0), 1);
    player.mix(0.2);  // past the click
    // The level is that of the loaded track alone. The title's music, if it still played, would
    // add to it.
    EXPECT_THAT(player.sound_level(), Level(skin::track_level(3)));
}

TEST(Loading, PlaysTheMusicUnderTheReadersVolumeOnceAndLeavesTheAmbientSound) {
    TestPlayer player{standard_game().story(1, {play_bgm("BGM/track3.wav", 50), say("music"),
                                                play_bgs("BGM/track1.wav"), fade_bgm(5), say("fading")})};
    player.play_until_message("music");
    player.save(0);
    player.play_until_message("fading");
    player.save(1);
    player.platform().preferences().set_int("ZOBGMVOLUME", 40);

    player.load(0);
    player.tick(400);  // the fade has ended with the game that it belonged to
    // The reader's 40 percent counts once; applied twice, it would give 0.16. Track 1 was started
    // after slot 0 was saved and still sounds, because a load does not touch the ambient sound.
    EXPECT_THAT(player.sound_level(), Level(0.4F * (skin::track_level(3) + skin::track_level(1))));
    player.load(1);
    // Slot 1 was saved behind fade_bgm(), so it brings no music back, and the track that slot 0
    // had started ends with this load.
    EXPECT_THAT(player.sound_level(), Level(0.4F * skin::track_level(1)));
}

TEST(Loading, EndsAWaitingChoiceWithItsCountdown) {
    TestPlayer player{standard_game().story(
        1, {choice({{"calm", {}}}), choice({{"hurry", {}}}).timeout(1, say("late")), say("on")})};
    player.play_until_choice();
    player.save(0);
    player.choose("calm");
    ASSERT_THAT(player.texts(), ElementsAre("hurry"));

    // The second choice has to go at once and take its countdown along. If that ran on, "late"
    // would come up within the 120 ticks instead of the restored choice.
    player.load(0);
    EXPECT_FALSE(player.is_choosing());
    player.tick(120);
    EXPECT_THAT(player.texts(), ElementsAre("calm"));
}

TEST(Loading, SwitchesAutomaticReadingOff) {
    TestPlayer player{standard_game().story(1, {auto_play(true), say("here"), say("next")})};
    player.play_until_message("here");
    player.save(0);
    player.load(0);
    // Well over the 120 ticks after which automatic reading dismisses a message. The story
    // switched it on above the saved message, and the load has to leave it off all the same.
    player.tick(300);
    EXPECT_EQ(player.message(), "here");
}

// A button of a custom screen, as wide as the screen's left half.
packer::Control button(int y, Script script) {
    return packer::Control{.y = y, .click_events = std::move(script)};
}

TEST(Loading, ReopensTheCustomScreenThatWasOpen) {
    TestPlayer player{
        standard_game()
            .custom_screen(
                {.preload_events = add(global(0), 1),
                 .controls = {button(0, {add(kGold, 1), save_slot(0), add(kGold, 10)}),
                              button(100, {load_slot(0), add(global(1), 1)}), button(200, back_to_game())}})
            .story(1, {menu(0), say("closed")})};
    player.run_to_story();
    // The tap at 10 raises gold to 1, saves, and goes on to 11. The tap at 110 loads, which brings
    // the 1 back. The 5 ticks before each tap let the screen open, and the 50 behind the loop let
    // the load finish.
    for (const float y : {10.F, 110.F}) {
        player.tick(5);
        player.tap({10, y});
    }
    player.tick(50);
    EXPECT_EQ(saved_frame(player, 0)["Canvas"]["CuiIndex"].text(), "0");
    EXPECT_EQ(player.variable(kGold), 1);
    EXPECT_EQ(player.global(0), 2);  // it was built anew
    EXPECT_EQ(player.global(1), 0);  // the script ended with its screen
    EXPECT_FALSE(player.message());

    player.tap({10, 210});
    EXPECT_THAT(player.read_to_end(), ElementsAre("closed"));
}

TEST(Loading, ReopensTheCustomScreenThatTheSaveScreenWouldHaveReturnedTo) {
    constexpr int kTea = 4;
    TestPlayer player{standard_game()
                          .custom_screen({.controls = {button(0, menu(Constant::MENUID_SAVE)),
                                                       button(100, {set(kTea, 1), back_to_game()})}})
                          .story(1, {add(kGold, 1), menu(0), add(kGold, 10),
                                     if_(var(kTea) == 1, say("tea"), say("no tea"))})};
    player.run_into_story(5);
    player.tap({10, 10});
    player.tick(5);
    player.tap(skin::kSlots.at(0).centre());
    // The custom screen opened the save screen, so closing that leads back to it, which the colour
    // of its second button proves. The slot was written while the save screen was up, yet a load
    // has to open the custom screen, as the story still waits on it.
    player.tap(skin::kClose.centre());
    player.tick(5);
    const Color serve_button = player.pixel({10, 110});
    ASSERT_EQ(serve_button, skin::kChoiceButton.color());

    player.restart();
    player.load(0);
    player.tick(100);
    EXPECT_EQ(player.pixel({10, 110}), serve_button);
    EXPECT_FALSE(player.message());  // the story waits on the screen
    player.tap({10, 110});
    EXPECT_THAT(player.read_to_end(), ElementsAre("tea"));
    // 1 from before the screen and 10 from behind it, each added once although the load reopened
    // the screen between them.
    EXPECT_EQ(player.variable(kGold), 11);
}

// The first run saves while global 0 is 0, then opens the custom screen, which raises it to 1 and
// opens the load screen. Loading does not take global variables back, so behind save_slot() the
// inner condition now fails and the story goes on to the settings. Closing those must lead to
// "on". A custom screen still remembered from before the load would be built again and make global
// 0 a 2.
TEST(Loading, ForgetsTheCustomScreenThatOpenedTheLoadScreen) {
    TestPlayer player{standard_game()
                          .custom_screen({.preload_events = add(global(0), 1),
                                          .loaded_events = menu(Constant::MENUID_LOAD)})
                          .story(1, {if_(global(0) == 0, {save_slot(0), if_(global(0) == 0, menu(0))}),
                                     menu(Constant::MENUID_SETTING), say("on")})};
    player.run_into_story(10);
    player.tap(skin::kSlots.at(0).centre());
    player.tick(50);
    ASSERT_EQ(player.pixel({2, 2}), skin::kSettingsColor);

    player.tap(skin::kClose.centre());
    player.tick();
    EXPECT_EQ(player.message(), "on");
    EXPECT_EQ(player.global(0), 1);
}

// The three ways into a load, each taken once the game has gone on from the slot's choice.
enum class LoadFrom { Story, Menu, Title };

void load_from(TestPlayer& player, LoadFrom way) {
    switch (way) {
        // The waiting message is "another box", and load_slot(0) stands right behind it.
        case LoadFrom::Story: player.dismiss_message(); break;
        case LoadFrom::Menu:
            player.tap(skin::kMenuSwitch.centre());
            player.tap(skin::kMenuLoad.centre());
            player.tap(skin::kSlots.at(0).centre());
            break;
        case LoadFrom::Title:
            player.restart();
            player.run_to_title();
            player.tap(skin::kTitleContinue.centre());
            player.tap(skin::kSlots.at(0).centre());
            break;
    }
    // The start of the load has to be awaited first. The second condition holds before a load
    // begins, so on its own it would be met at once, with nothing loaded yet.
    player.run_until([] { return GameTemp::Instance().is_loading(); }, "a load");
    player.run_until([] { return !GameTemp::Instance().is_loading(); }, "the end of the load");
    player.settle();
    player.tick();  // the choice is offered again
}

// Gives the text log in a slot as one line of JSON, so that the logs of two slots can be compared
// as strings.
std::string saved_replay(const TestPlayer& player, int slot) {
    return to_line(saved_frame(player, slot)["RePlay"]);
}

TEST(LoadingTheMessageBox, ShowsTheQuestionOfARestoredChoiceAndNothingOfTheGameThatWasLeft) {
    constexpr int kSteps = 4;
    const std::string_view question = "Which \\C[255,0,0]way\\V[3]?";
    const Script ask = say(question).by("Guide");
    const Script asked_by_another = say(question).by("Stranger");
    for (const LoadFrom way : {LoadFrom::Story, LoadFrom::Menu, LoadFrom::Title}) {
        // The branch asks again, and the text log notes it again.
        const Script offer = choice(
            {{"on",
              {ask, say("another box").in_window(1), way == LoadFrom::Story ? load_slot(0) : wait(10'000)}},
             {"off", {}}});
        // Apart from the one with the long wait, each story puts an addition between the question
        // and the choice. A load does not run back over an addition, so the box has to come from
        // what the slot says of it. The rows vary who spoke last, in which story, and whether the
        // box is still up: in "by a called story" the name must be the Stranger's, although the
        // caller's last line is the Guide's.
        const struct {
            const char* what;
            Script story;
            Script called = {};
        } cases[] = {
            {"asked above", {set(kGold, 7), ask, add(kSteps, 1), offer}},
            {"past a message that was skipped",
             {ask, if_(var(kGold) == 9, say("never")), add(kSteps, 1), offer}},
            {"by the caller", {ask, call(2)}, {add(kSteps, 1), offer}},
            {"by a called story", {ask, call(2), add(kSteps, 1), offer}, asked_by_another},
            {"by one of two speakers", {if_(var(kGold) == 0, ask, asked_by_another), add(kSteps, 1), offer}},
            {"with nothing but codes",
             {set_string(0, "Hi"), if_(var(kGold) == 0, say("\\T[1]").by("Guide"), say("\\C[255,0,0]")),
              add(kSteps, 1), offer}},
            {"hidden since", {ask, hide_message(), add(kSteps, 1), offer}},
            {"hidden by a called story", {ask, call(2), add(kSteps, 1), offer}, hide_message()},
            {"hidden by a long wait", {ask, wait(120), offer}},
            {"cleared by its tap", {say("Which way?").in_window(0, true), add(kSteps, 1), offer}},
        };
        for (const auto& [what, story, called] : cases) {
            SCOPED_TRACE(testing::Message() << what << ", loaded from " << static_cast<int>(way));
            TestPlayer player{
                with_system_buttons(standard_game()).skip_title(false).story(1, story).story(2, called)};
            player.run_to_title();
            player.tap(skin::kTitleNewGame.centre());
            player.play_until_choice();
            player.tick();
            // The whole screen is compared, so name, text, colours, box and choice are checked
            // together, and one differing pixel fails the test.
            const Bytes asked = player.screen().encode_png();
            player.save(0);
            player.choose("on");
            player.play_until_message("another box");
            // Notes the log of the unbroken game after the branch, as the measure for slot 2.
            player.save(1);

            load_from(player, way);
            EXPECT_TRUE(player.is_choosing());
            EXPECT_FALSE(player.message());
            EXPECT_TRUE(player.screen().encode_png() == asked);
            player.choose("on");
            player.play_until_message("another box");
            player.save(2);
            // Equal logs mean that the load did not note the question a second time, and that the
            // entries made after slot 0 was saved went away with the game that was left.
            EXPECT_EQ(saved_replay(player, 2), saved_replay(player, 1));
        }
    }
}

TEST(LoadingTheMessageBox, ShowsTheLastLineUnderACustomScreenThatTheLoadReopens) {
    TestPlayer player{
        standard_game()
            .custom_screen({.controls = {button(0, back_to_game())}})
            .story(1, {say("Which way?").by("Guide"), menu(0), add(kGold, 1), choice({{"on", say("on")}})})};
    player.play_until_message("Which way?");
    player.dismiss_message();
    player.tick(2);
    // Two pictures are taken, one with the screen open and one at the choice behind it. After the
    // load both must come out the same, so the line has to be there under the screen and stay when
    // it closes. The addition between them keeps the line from simply being said again.
    const Bytes under = player.screen().encode_png();
    player.save(0);
    player.tap({10, 10});
    player.play_until_choice();
    player.tick();
    const Bytes asked = player.screen().encode_png();

    player.restart();
    player.load(0);
    player.tick(2);
    EXPECT_TRUE(player.screen().encode_png() == under);
    player.tap({10, 10});
    player.play_until_choice();
    player.tick();
    EXPECT_TRUE(player.screen().encode_png() == asked);
}

// The load runs the line again once the screen closes, and until then shows it as the reader left it.
TEST(LoadingTheMessageBox, ShowsTheLineUnderTheGamesOwnMenuThatTheLoadReopensAsTheReaderLeftIt) {
    constexpr std::string_view kLine = "Which way?";
    const struct {
        const char* what;
        Script story;
        bool is_dismissed;
    } cases[] = {
        {"a waiting line", {say(kLine).by("Guide"), say("after")}, false},
        {"a waiting line that clears itself on its tap",
         {say(kLine).by("Guide").in_window(0, true), say("after")},
         false},
        {"a wait below a line that has cleared itself",
         {say(kLine).by("Guide").in_window(0, true), wait(120), say("after")},
         true},
    };
    for (const auto& [what, story, is_dismissed] : cases) {
        SCOPED_TRACE(what);
        // With menu_index at 0, the menu switch opens custom screen 0 in place of the built-in
        // menu. No story event opens it here, so it can come up over a waiting line or in the
        // middle of a wait.
        TestPlayer player{with_system_buttons(standard_game())
                              .system([](packer::System& system) { system.menu_index = 0; })
                              .custom_screen({.controls = {button(0, back_to_game())}})
                              .story(1, story)};
        player.play_until_message(kLine);
        // The line has ten characters and needs about as many ticks, so it is complete and waiting
        // by now.
        player.tick(60);
        // In the third story this tap clears the line and starts the wait of 120 ticks, so the
        // menu opens during the wait, with no line to show below it.
        if (is_dismissed) player.tap();
        player.tap(skin::kMenuSwitch.centre());
        player.tick(2);
        const Bytes under = player.screen().encode_png();
        player.save(0);
        player.tap({10, 10});
        player.play_until_message("after");
        player.save(1);

        player.restart();
        player.load(0);
        player.tick(2);
        EXPECT_TRUE(player.screen().encode_png() == under);
        player.tap({10, 10});
        player.play_until_message("after");
        player.save(2);
        // The line is shown again when the screen closes, but it must not get a second entry in
        // the log for that.
        EXPECT_EQ(saved_replay(player, 2), saved_replay(player, 1));
    }
}

// Below the choices.
std::vector<Color> boxes_of(const Picture& screen) {
    // Whole rows are read from the top of the name box down to the lower edge, which leaves out
    // the choice above and its differing place.
    std::vector<Color> pixels;
    for (int y = skin::kNameBox.y; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) pixels.push_back(screen.at(x, y));
    }
    return pixels;
}

// Closing the save screen gives back the boxes that the story hid, so its slot holds the message. The choice
// stays where it was put while the box was hidden, which no slot records.
TEST(LoadingTheMessageBox, ShowsItAsTheReaderSawItOnceTheSaveScreenClosed) {
    TestPlayer player{
        with_system_buttons(standard_game())
            .story(1, {say("Which way?"), hide_message(), add(kGold, 1), choice({{"on", {}}})})};
    player.play_until_choice();
    player.tick();
    const std::vector<Color> hidden = boxes_of(player.screen());
    // Saved directly, without the save screen, so this slot records the box as hidden.
    player.save(1);
    player.tap(skin::kMenuSwitch.centre());
    player.tap(skin::kMenuSave.centre());
    player.tap(skin::kSlots.at(0).centre());
    player.tap(skin::kClose.centre());
    player.tick();
    const std::vector<Color> given_back = boxes_of(player.screen());
    ASSERT_EQ(player.pixel(skin::kMessageBox.centre()), skin::kMessageBoxColor);

    // Slot 0 comes first, so the load of slot 1 also has to take away a box that is on the screen.
    for (const auto& [slot, boxes] : {std::pair{0, given_back}, std::pair{1, hidden}}) {
        SCOPED_TRACE(slot);
        player.load(slot);
        player.tick();
        EXPECT_TRUE(player.is_choosing());
        EXPECT_TRUE(boxes_of(player.screen()) == boxes);
    }
}

// Colours tell what is drawn. Red is the plain picture or the background of the animated one,
// white is the animated one's only part, which covers the background while an action plays, and
// black is neither.
GameBuilder with_pictures(const Script& story) {
    return standard_game()
        .picture("Graphics/Other/red.png", {100, 100}, kPureRed)
        .animated_picture("Graphics/Other/Lips.KPF", {.background = packer::solid_png({100, 100}, kPureRed),
                                                      .parts = {packer::solid_png({100, 100}, kWhite)},
                                                      .groups = {{"idle", {{0, 0}}}}})
        .story(1, story);
}

// The position is the upper left corner. With its 100 by 100 pixels the picture covers 200 to 299
// both ways, so 250 lies inside, and 198 and 302 lie outside.
PictureCommand red(int slot) {
    return show_picture(slot, "Other/red.png").at(200, 200);
}

// Needs a story that says "here". It returns right after the load without a further tick, so a
// caller that wants the game to have moved on ticks for itself.
void save_restart_and_load(TestPlayer& player) {
    player.play_until_message("here");
    player.tick(5);
    player.save(0);
    player.restart();
    player.load(0);
}

TEST(LoadingVoices, AMessageSpeaksAgainWithItsVoiceAndNothingRunsTwice) {
    constexpr float kVoiceLevel = 0.25F;
    const Script voice = play_voice("voice.wav");
    // Pictures, sounds and another message may stand between the voice and the waiting message, as
    // they can be run again. An addition may not, and a load does not go back into a condition
    // either. In the last row gold is 1, so the voice did play the first time and still stays
    // silent after the load.
    const struct {
        const char* what;
        Script before;
        bool speaks;
    } cases[] = {
        {"below its voice", voice, true},
        {"past pictures and sounds", {voice, red(1), move_picture(1, 10).at(300, 300), stop_se()}, true},
        {"below a voiced message", {voice, say("before")}, true},
        {"parted from it by an addition", {voice, add(kGold, 1)}, false},
        {"after it was stopped", {voice, stop_voice()}, false},
        {"out of a condition", if_(var(kGold) == 1, voice), false},
    };
    for (const auto& [what, before, speaks] : cases) {
        SCOPED_TRACE(what);
        TestPlayer player{with_pictures({add(kGold, 1), before, say("here"), say("after")})
                              .resource("Audio/voice.wav", packer::constant_wav(kVoiceLevel, 0.5))};
        player.play_until_message("here");
        const int gold = player.variable(kGold);
        // The voice lasts half a second, so what sounds after the load was started by the load.
        player.mix(1);  // the voice has ended
        player.save(0);

        player.load(0);
        player.tick();
        EXPECT_THAT(player.sound_level(), Level(speaks ? kVoiceLevel : 0));
        player.play_until_message("after");
        // Gold is 1, or 2 in the row with its own addition. A higher number would mean that the
        // load had run an addition again.
        EXPECT_EQ(player.variable(kGold), gold);
    }
}

// The load runs on from the message before the one that waited, and shows both again.
TEST(LoadingTheReplayList, SavesItAgainAsTheLoadedGameHadIt) {
    TestPlayer player{standard_game().story(1, {say("one"), say("two"), say("three")})};
    player.play_until_message("two");
    player.save(0);
    const std::string saved = to_line(saved_frame(player, 0)["RePlay"]);

    player.load(0);
    player.play_until_message("two");
    player.save(1);
    EXPECT_EQ(to_line(saved_frame(player, 1)["RePlay"]), saved);
    player.play_until_message("three");
    player.save(2);
    // Each entry takes three keys with its text at the first, so the texts stand at 0, 3 and 6. If
    // the load had noted a message twice, "three" would have moved on to 9.
    EXPECT_THAT(to_line(saved_frame(player, 2)["RePlay"]), testing::HasSubstr(R"("6":"three")"));
}

// Every save holds the list, and a game's message may be of any length.
TEST(LoadingTheReplayList, KeepsOfALongMessageAsMuchAsFitsInWholeCharacters) {
    const std::string long_line = repeated_text(10'000, "长");
    TestPlayer player{standard_game().story(1, {say(long_line), say("after")})};
    player.run_into_story(5);
    player.save(0);
    const Json frame = saved_frame(player, 0);
    const std::string text(frame["RePlay"]["0"].text().value_or(""));
    EXPECT_GT(text.size(), 16'000U);
    // The limit is 16384 bytes. The character takes 3 bytes in UTF-8, so 5461 of them fill 16383
    // and one more would not fit. The whole line has 30000 bytes.
    EXPECT_LE(text.size(), 16U << 10);
    // A text cut in the middle of a character would not be valid UTF-8 and would come back
    // changed.
    EXPECT_EQ(to_valid_utf8(text), text);
    EXPECT_TRUE(long_line.starts_with(text));

    player.load(0);
    player.save(1);
    // The shortened entry must still be recognised as the message that is shown again, or the
    // second slot would hold it twice.
    EXPECT_EQ(saved_replay(player, 1), saved_replay(player, 0));
}

// A frame from before the box was recorded says nothing of the messages that the load shows again.
TEST(LoadingTheReplayList, OfAnOlderFrameNotesOnceTheMessageThatItWaitedAt) {
    TestPlayer player{
        standard_game().story(1, {say("one"), add(kGold, 1), say("two"), add(kGold, 1), say("three")})};
    player.play_until_message("two");
    player.save(0);
    player.play_until_message("three");
    player.save(1);

    std::string frame = text_of(frame_file(player.storage_dir(), 0));
    const std::size_t key = frame.find(R"(, "Message":)");
    ASSERT_NE(key, std::string::npos);
    // Cuts from the comma up to the next closing brace and leaves the brace, which ends the object
    // around the key. This needs the key to be the last one in that object, and its value to
    // contain no brace.
    frame.erase(key, frame.find('}', key) - key);
    restart_with_frame(player, frame);
    player.load(0);
    player.play_until_message("three");
    player.save(2);
    EXPECT_EQ(saved_replay(player, 2), saved_replay(player, 1));
}

// A load shows again the messages from where it runs on to where it was saved, and only those are not noted
// again; a save made at once after a load knows them too.
TEST(LoadingTheReplayList, GoesOnAsInTheUnbrokenGame) {
    // The same line is said above the save and again in the branch. Only the first may be left out
    // of the log after a load, so the text alone cannot decide it.
    const Script again = say("再来一次");
    const Script then = choice({{"on", {again, say("end")}}});
    const struct {
        const char* what;
        Script story;
        std::optional<std::string_view> saved_at;
    } cases[] = {
        {"at a message below another", {again, say("here"), then}, "here"},
        {"at a message below an addition", {again, add(kGold, 1), say("here"), then}, "here"},
        {"at a choice below its question", {again, say("here"), then}, std::nullopt},
        {"at a choice", {again, say("here"), add(kGold, 1), then}, std::nullopt},
    };
    for (const auto& [what, story, saved_at] : cases) {
        SCOPED_TRACE(what);
        TestPlayer player{standard_game().story(1, story)};
        saved_at ? player.play_until_message(*saved_at) : player.play_until_choice();
        player.save(0);
        player.choose("on");
        player.play_until_message("end");
        player.save(1);

        // Slot 0 comes from the unbroken game. Slot 2 is written right after the load of slot 0,
        // before the story has moved on, so the second pass checks that such a save still knows
        // which messages are already in the log.
        for (const int slot : {0, 2}) {
            SCOPED_TRACE(slot);
            player.load(slot);
            player.save(2);
            player.choose("on");
            player.play_until_message("end");
            player.save(3);
            EXPECT_EQ(saved_replay(player, 3), saved_replay(player, 1));
        }
    }
}

TEST(LoadingVoices, AVoiceOfTheGameThatWasLeftFallsSilent) {
    constexpr float kVoiceLevel = 0.25F;
    TestPlayer player{with_pictures({say("quiet"), play_voice("voice.wav"), say("voiced")})
                          .resource("Audio/voice.wav", packer::constant_wav(kVoiceLevel, 5))};
    player.play_until_message("quiet");
    player.save(0);
    player.play_until_message("voiced");
    player.tick();
    ASSERT_THAT(player.sound_level(), Level(kVoiceLevel));

    // The voice is five seconds long and has only just begun, so the silence one tick later is due
    // to the load and not to its end.
    player.load(0);
    player.tick();
    EXPECT_THAT(player.sound_level(), Level(0));
}

TEST(LoadingPictures, TheSpeakersEmphasisIsNotSavedAndEndsWithItsMessage) {
    TestPlayer player{with_pictures({red(5), say("here").shaking(5), wait(1), say("after")})};
    // The slot is written while the emphasis lasts, yet it has to hold the picture's place and
    // size from without it. Otherwise each load would start from an enlarged picture.
    save_restart_and_load(player);
    EXPECT_THAT(std::string(*saved_frame(player, 0)["Canvas"]["Layers"].text()),
                testing::HasSubstr("red.png|200|200|255|1|1|1|"));
    player.tick(2);
    // The message is shown again and emphasises its picture anew. Enlarged, the picture reaches
    // beyond its usual edge at 200, as far as 195 at least.
    EXPECT_EQ(player.pixel({195, 195}), kPureRed);

    // A load under the emphasis ends it as well.
    player.load(0);
    // Read without a tick in between, so the load itself has to put the picture back to its size.
    // The message, shown again, may enlarge it later.
    EXPECT_EQ(player.pixel({195, 195}), kBlack);
    player.play_until_message("after");
    player.tick();
    EXPECT_EQ(player.pixel({198, 198}), kBlack);
    EXPECT_NE(player.pixel({298, 298}), kBlack);
    EXPECT_EQ(player.pixel({302, 302}), kBlack);
}

TEST(LoadingPictures, AnAnimatedOneShowsItsBackgroundUntilItGetsActions) {
    // The action given before the save is not taken up by the load, so the red background stays
    // bare. The command behind the message gives the restored picture an action, and then its
    // white part covers the red.
    TestPlayer player{
        with_pictures({show_animated(4, "Other/Lips.KPF").action(0, PlayMode::Loop), say("here"),
                       show_animated(4).named_by_string(0).action(0, PlayMode::Loop), say("after")})};
    save_restart_and_load(player);
    player.tick(5);
    EXPECT_EQ(player.pixel({50, 50}), kPureRed);
    player.play_until_message("after");
    player.tick();
    EXPECT_EQ(player.pixel({50, 50}), kWhite);
}

TEST(LoadingPictures, AFadedOneCanComeBackAndAnErasedOneCannot) {
    const Script fade_out{move_picture(1, 2).at(200, 200).opacity(0), wait(3)};
    // Each story leaves picture 1 invisible at the save, so the first look after the load finds
    // black in all rows. Story 2 then raises its opacity in two moves, each with a wait long
    // enough to finish it. A picture that was only faded turns red again, while an erased one
    // stays away, even if it was still fading or was moved after it was erased.
    const struct {
        const char* what;
        Script before;
        Color after;
    } cases[] = {
        {"faded out", fade_out, kPureRed},
        {"hidden by a jump", jump(2, kFade), kPureRed},
        {"erased", hide_picture(1), kBlack},
        {"faded out and erased", {fade_out, hide_picture(1)}, kBlack},
        {"erased while it fades", {move_picture(1, 3).at(200, 200).opacity(99), hide_picture(1)}, kBlack},
        {"erased and dimmed", {hide_picture(1), move_picture(1, 2).at(200, 200).opacity(99)}, kBlack},
        {"erased before a jump", {hide_picture(1), jump(2, kFade)}, kBlack},
    };
    for (const auto& [what, before, after] : cases) {
        SCOPED_TRACE(what);
        TestPlayer player{with_pictures({red(1), before, jump(2)})
                              .story(2, {say("here"), move_picture(1, 2).at(200, 200).opacity(128), wait(3),
                                         move_picture(1, 2).at(200, 200), wait(3), say("after")})};
        save_restart_and_load(player);
        EXPECT_EQ(player.pixel({250, 250}), kBlack);
        player.play_until_message("after");
        EXPECT_EQ(player.pixel({250, 250}), after);
    }
}

TEST(LoadingPictures, AMissingOneKeepsItsPathForTheNextSave) {
    TestPlayer player{with_pictures({show_picture(0, "Other/gone.png"), say("here")})};
    save_restart_and_load(player);
    // The second slot is written from the loaded game, which could not show a picture for this
    // path. The path must have been kept even so, in the lower-case form with its folder in front.
    player.save(1);
    EXPECT_THAT(std::string(*saved_frame(player, 1)["Canvas"]["Layers"].text()),
                testing::StartsWith("graphics/other/gone.png|0|0|255|1|1|1|"));
}

TEST(LoadingPictures, NothingOfTheGameThatWasLeftStaysOnTheScreen) {
    TestPlayer player{
        with_pictures({red(1), say("here"), red(1).mirrored().zoom(200), move_picture(1, 500),
                       show_animated(2, "Other/Lips.KPF").action(0, PlayMode::Loop), weather(Sky::Snow),
                       shake_forever(9, 9), flash(kWhite, 500), say("storm")})};
    player.play_until_message("here");
    player.tick(20);
    player.save(0);
    const Bytes saved = player.screen().encode_png();
    // By now the same picture is mirrored, zoomed and on a slow move, and the animation, snow,
    // shaking and flash are under way. The long times of 500 and the loops keep them from ending
    // by themselves before the load.
    player.play_until_message("storm");
    player.tick(5);

    player.load(0);
    // As many ticks as before the first picture, so the message is typed equally far in both and
    // only leftovers could make them differ.
    player.tick(20);
    EXPECT_TRUE(player.screen().encode_png() == saved);
}

TEST(LoadingPictures, TheWeatherGoesOn) {
    TestPlayer player{with_pictures({weather(Sky::Rain), say("here")})};
    save_restart_and_load(player);
    // A second slot, written from the loaded game, shows that the weather was taken over and not
    // just stored in the first.
    player.save(1);
    EXPECT_EQ(saved_frame(player, 1)["Canvas"]["WeatherType"].text(), "2");
}

TEST(LoadingFloatingButtons, AreAsTheyWereSaved) {
    const packer::FloatElement counter{.ctype = packer::ElementKind::Variable, .y = 150, .varIndex = kGold};
    TestPlayer player{
        with_pictures({set(kGold, 42), say("parked"), show_float_buttons(true), say("shown"), jump(2, kFade)})
            .story(2, say("later"))
            .float_button({.x = 20, .y = 20, .element_list = {{.image = "red.png"}, counter}})};
    player.play_until_message("parked");
    player.save(0);
    player.play_until_message("shown");
    player.save(1);
    player.play_until_message("later");

    // The slot with the buttons comes first, so the load of slot 0 also has to remove buttons that
    // are on the screen. The picture covers 20 to 119 both ways, so the pixel at 50 shows whether
    // they are there.
    player.load(1);
    player.tick();
    EXPECT_EQ(player.pixel({50, 50}), kPureRed);
    EXPECT_THAT(player.texts(), Contains("42"));
    player.load(0);
    player.tick();
    EXPECT_EQ(player.pixel({50, 50}), kBlack);
    player.save(2);
    EXPECT_EQ(saved_frame(player, 2)["Canvas"]["FloatStatus"].text(), "0");
}

TEST(LoadingFloatingButtons, ShowTheLoadedValuesUnderAReopenedCustomScreen) {
    const packer::FloatElement counter{.ctype = packer::ElementKind::Variable, .y = 150, .varIndex = kGold};
    TestPlayer player{
        with_pictures({set(kGold, 42), set_string(0, "red.png"), show_float_buttons(true), menu(0)})
            .custom_screen({})
            .float_button({.element_list = {{.isStrImage = true}, counter}})};
    player.run_to_story();
    player.tick(3);
    player.save(0);
    player.restart();
    player.load(0);

    // No tick has passed since the load, so the variables must be in place before the buttons are
    // drawn: string 0 names the picture, and gold gives the 42.
    EXPECT_EQ(player.pixel({50, 50}), kPureRed);
    EXPECT_THAT(player.texts(), ElementsAre("42"));
}

TEST(LoadingFloatingButtons, ANewGameSavesThemAsParked) {
    // The first run finds gold at 0, shows the buttons and ends without a message. "again" is said
    // only when the story starts over with gold still at 1, so the slot is saved in a second run,
    // where the buttons must no longer count as shown.
    TestPlayer player{standard_game().story(
        1, if_(var(kGold) == 0, {set(kGold, 1), show_float_buttons(true)}, say("again")))};
    player.play_until_message("again");
    player.save(0);
    EXPECT_EQ(saved_frame(player, 0)["Canvas"]["FloatStatus"].text(), "0");
}

}  // namespace
}  // namespace avg
