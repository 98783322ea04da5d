/*
 * Saves a running game at many points and checks that a load goes on as the unbroken run would. A
 * script of several stories is played by a reader that taps on its own, and the events leave
 * traces in variables, in one growing string, in pictures and in the recent messages. The first
 * test writes slot 0 on each tick of one run, then loads those frames and compares the endings.
 * The others check which event and which open blocks a frame names, and cover saves made by the
 * story itself, deep calls and long loops.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "gamedata/constant.h"
#include "interpreter/save/operation_frame.h"
#include "packer/script.h"
#include "scenes/modules/module_game.h"
#include "support/json_line.h"
#include "support/pixels.h"
#include "support/slot_files.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;

constexpr int kRound = 0;
constexpr int kGold = 1;
constexpr int kAnswer = 2;
constexpr int kVisits = 3;
constexpr int kTrail = 0;  // a string

// Leaves a mark in the trail, so that an event that runs twice or never shows at the end.
Script mark(std::string_view name) {
    // \T[1] stands for string 0, as the number in the text counts from one. The new value is thus
    // the old trail plus this name: "market " becomes "market cheap ".
    return set_string(kTrail, fmt::format("\\T[{}]{} ", kTrail + 1, name));
}

// Whatever is not a text choice is answered by a tap on the close button's place.
GameBuilder winding_game() {
    // Options carry the number of the round, so round 1 takes "pick 1" at both levels and calls
    // story 3, while round 2 takes "pick 2" twice.
    const Script market{
        mark("market"),
        say("market"),
        say("stalls"),
        choice({{"pick 1",
                 {mark("cheap"), choice({{"never", mark("never")}, {"pick 1", {mark("inner"), call(3)}}}),
                  mark("bought"), say("bought")}},
                {"pick 2", {choice({{"pick 2", mark("dear")}, {"never", mark("never")}}), wait(2)}}}),
        add(kGold, var(kRound)),
    };
    // Gold shows any step that runs twice or not at all: 5, doubled to 10 in story 3, plus 1 in
    // round 1 is 11, plus 2 in round 2 is 13.
    const Script opening{
        add(kGold, 5),
        play_voice("Voice/morning.wav"),
        show_picture(1, "Other/red.png").at(10, 20),
        say("morning"),
        loop({
            add(kRound, 1),
            if_(var(kRound) > 2, {say("enough"), break_loop()}),
            call(2),
            if_(var(kRound) == 1, {play_voice("Voice/morning.wav"), mark("then"), say("first")},
                {mark("else"), wait(2), say("second")}),
            move_picture(1, 0).at_vars(kGold, kGold).zoom(150),
        }),
        mark("log"),
        menu(Constant::MENUID_PLAYBACK),
        mark("screen"),
        menu(0),
        say("leaving"),
        jump(4, kFade),
    };
    // The round is 3 by now and no option is called "pick 3", so the timed choice runs out. The
    // image choice lies where the close button does, so the reader's other tap hits it. The mark
    // after command 9999 shows that the story steps over a command it does not know.
    const Script closing{
        say("arrived"),
        show_picture(2, "Other/red.png").at(300, 100).opacity(128),
        show_picture(3, "Other/red.png").at(500, 100),
        add(kGold, task_points(7)),
        if_(task_finished(8), mark("task")),
        input_variable(kAnswer),
        add(kAnswer, 1),
        show_float_buttons(true),
        mark("timed"),
        choice({{"never", mark("never")}}).timeout(1, {mark("late"), hide_picture(3), transition()}),
        image_choice({{1, skin::kClose.x, skin::kClose.y, {mark("image"), save_slot(3), mark("saved")}}}),
        raw(9999),
        mark("unknown"),
        jump(5),
    };
    const packer::Control leave{.x = skin::kClose.x,
                                .y = skin::kClose.y,
                                .index = 1,
                                .click_events = {mark("clicked"), back_to_game()}};
    return standard_game()
        .picture("Graphics/Other/red.png", {100, 100}, kPureRed)
        .button({"70.png", "70_hover.png"})
        .custom_screen({.loaded_events = if_(var(kVisits) == 0,
                                             {set(kVisits, 1), mark("saving"), menu(Constant::MENUID_SAVE)}),
                        .controls = {leave}})
        .float_button({.x = 700, .y = 100, .element_list = {{.image = "red.png"}}})
        .story(1, opening)
        .story(2, market)
        .story(3, {mark("deep"), say("cellar"), multiply(kGold, 2)})
        .story(4, closing)
        .story(5, {mark("last"), say("end")});
}

struct Ending {
    std::vector<std::string> messages;
    std::vector<int> variables;
    std::string trail;
    std::vector<Color> pixels;
    std::vector<std::string> replay;
};

// Reads on to the last message. What it picks depends on the game's state alone.
Ending read_on(TestPlayer& player, const std::function<void(const Ending&)>& after_tick = {}) {
    Ending ending;
    // Kept across ticks, because the release must land where the press of the tick before did.
    Vec2 point;
    int ticks = 0;
    player.run_until([&] {
        const auto message = player.message();
        if (message && (ending.messages.empty() || ending.messages.back() != *message)) {
            ending.messages.push_back(*message);
        }
        if (after_tick) after_tick(ending);
        // One tap takes three ticks: press on 1, 4, 7, release on 2, 5, 8, and nothing on 3, 6, 9.
        if (++ticks % 3 == 1) {
            const auto lines = player.lines();
            const auto option = std::ranges::find(lines, fmt::format("pick {}", player.variable(kRound)),
                                                  &TestPlayer::TextLine::text);
            point = option != lines.end() ? option->tap_point() : skin::kClose.centre();
            player.press(point);
        } else if (ticks % 3 == 2) {
            player.release(point);
        }
        return message == "end";
    });
    player.tick();  // the floating buttons are drawn by the screen's update

    ending.variables = {player.variable(kRound), player.variable(kGold), player.variable(kAnswer)};
    ending.trail = player.string(kTrail);
    ending.replay = ModuleGame::Instance()._play_back();
    const Picture screen = player.screen();
    for (int y = 0; y < skin::kNameBox.y; y += 10) {
        for (int x = 0; x < screen.width(); x += 10) ending.pixels.push_back(screen.at(x, y));
    }
    return ending;
}

// All that a load reads of a frame.
std::string restored_part(const Json& frame) {
    // The header and the Depth of each level are left out. The header holds the save time and
    // Depth runs on from one save to the next, so equal states would look different with them.
    std::string text = to_line(frame["SystemDefine"]) + to_line(frame["Canvas"]) + to_line(frame["Music"]) +
                       to_line(frame["RePlay"]);
    for (const Json* level = &frame["Logic"]; (*level)["Pos"].text(); level = &(*level)["Substory"]) {
        for (const char* const key : {"StoryId", "Pos", "IndentStack"}) text += to_line((*level)[key]);
    }
    return text;
}

TEST(Resuming, ASaveAtAnyTickEndsAsTheUnbrokenRunDoes) {
    struct Moment {
        std::string frame;
        std::size_t messages_dismissed;
    };
    std::vector<Moment> moments;
    TestPlayer player{winding_game()};
    player.run_to_story();
    const Ending unbroken = read_on(player, [&](const Ending& so_far) {
        const ModuleGame& game = ModuleGame::Instance();
        // Writes slot 0 from whatever the game is doing at this tick. The file must be read back
        // at once, as the next tick overwrites it.
        ASSERT_TRUE(OPerationFrame::Instance().DeParseFrameInfo(0, nullptr, game.saved_custom_ui_id(),
                                                                game.saved_message(), game._play_back()));
        // A message still on screen is recorded but not yet read: with three recorded and the
        // third showing, two are dismissed.
        moments.push_back({text_of(frame_file(player.storage_dir(), 0)),
                           so_far.messages.size() - (player.message() ? 1 : 0)});
    });
    // Pins the whole path first, since a run that skipped events would otherwise serve as its own
    // model.
    ASSERT_EQ(unbroken.trail,
              "market cheap inner deep bought then market dear else log screen saving clicked task timed "
              "late image saved "
              "unknown last ");
    ASSERT_THAT(unbroken.variables, ElementsAre(3, 113, 100));

    // Equal states are played out once, but the checks below run for each moment, as the number of
    // dismissed messages can differ between them.
    std::map<std::string, Ending> endings;
    for (const auto& [frame, dismissed] : moments) {
        const std::string state = restored_part(*Json::parse(frame));
        SCOPED_TRACE(to_line((*Json::parse(frame))["Logic"]));
        if (!endings.contains(state)) {
            restart_with_frame(player, frame);
            player.load(0);
            endings[state] = read_on(player);
        }
        const Ending& resumed = endings[state];
        ASSERT_EQ(resumed.trail, unbroken.trail);
        ASSERT_EQ(resumed.variables, unbroken.variables);
        ASSERT_TRUE(resumed.pixels == unbroken.pixels);
        ASSERT_EQ(resumed.replay, unbroken.replay);

        // The messages still to come, after at most one that was read already.
        const std::size_t to_come = unbroken.messages.size() - dismissed;
        // The extra one comes from Pos going back to an earlier message: a save at "stalls" starts
        // again at "market".
        ASSERT_THAT(resumed.messages.size(), testing::AnyOf(to_come, to_come + 1));
        ASSERT_TRUE(
            std::equal(resumed.messages.rbegin(), resumed.messages.rend(), unbroken.messages.rbegin()));
    }
    EXPECT_GT(endings.size(), 25U);
}

// Pos goes back to the message before the one shown, and to that message's voice, but not over an
// addition, which would count twice. So say, say, say gives 1, while say, add, say gives 2. At a
// choice it goes back to the message right above.
TEST(Resuming, PosNamesAnEventFromWhichRunningOnIsRight) {
    const struct {
        const char* what;
        Script story;
        std::string_view pos;
        // Block marks count as events. With a loop at 0, an if at 1 and the message at 2, the if
        // closes at 3 and the loop at 4: "1|1|5|" is a loop that repeats from 1 and breaks to 5,
        // and "0|4|" an if that is left at 4. Outer blocks come first.
        std::string_view blocks = R"({"length":"0"})";
    } cases[] = {
        {"the first event", say("here"), "0"},
        {"below a message", {say("a"), say("b"), say("here")}, "1"},
        {"below an addition", {say("a"), add(kGold, 1), say("here")}, "2"},
        {"below its voice", {add(kGold, 1), play_voice("v.wav"), show_picture(0, "a.png"), say("here")}, "1"},
        {"below a voiced message", {say("a"), play_voice("v.wav"), say("b"), say("here")}, "1"},
        {"parted from a voice", {play_voice("v.wav"), add(kGold, 1), say("here")}, "2"},
        {"below a message that was jumped over", {if_(var(kGold) == 1, say("a")), say("here")}, "3"},
        {"after a jump", {say("a"), say("b"), jump(2)}, "0"},
        {"during a call", {say("a"), call(2), say("b")}, "2"},
        {"in open blocks", loop(if_(var(kGold) == 0, say("here"))), "2",
         R"({"length":"2", "0":"1|1|5|", "1":"0|4|"})"},
        {"at a choice", {add(kGold, 1), choice({{"x", {}}, {"y", {}}})}, "1"},
        {"at a choice below a message", {say("a"), choice({{"x", {}}, {"y", {}}})}, "0"},
        {"at a choice below a voiced message",
         {add(kGold, 1), play_voice("v.wav"), say("a"), choice({{"x", {}}})},
         "1"},
        {"at a choice in a loop", loop(choice({{"x", {}}})), "1", R"({"length":"1", "0":"1|1|5|"})"},
        {"in a branch", choice({{"x", {}}}).timeout(1, say("here")), "3",
         R"({"length":"1", "0":"2|2|2|3|5|"})"},
    };
    for (const auto& [what, story, pos, blocks] : cases) {
        SCOPED_TRACE(what);
        TestPlayer player{standard_game().story(1, story).story(2, say("here"))};
        // The case's name decides how the story is driven, so a new case that waits at a choice
        // must start with these words.
        if (std::string_view(what).starts_with("at a choice")) {
            player.play_until_choice();
        } else {
            player.play_until_message("here");
        }
        player.save(0);
        player.load(0);
        player.save(1);  // before the story has moved

        // Slot 1 was written right after the load, so equal results show that loading and saving
        // again does not move Pos back by another message.
        for (const int slot : {0, 1}) {
            const Json frame = saved_frame(player, slot);
            EXPECT_EQ(frame["Logic"]["Pos"].text(), pos);
            EXPECT_EQ(to_line(frame["Logic"]["IndentStack"]), blocks);
        }
    }
}

// Slot 0 is written by the story's own command, slot 1 through the menu it opens. If Pos named the
// command itself, a load would save or open the menu once more.
TEST(Resuming, AStoryThatSavesOrOpensAMenuGoesOnBelowThatCommand) {
    TestPlayer player{standard_game().story(
        1, {say("a"), save_slot(0), say("b"), menu(Constant::MENUID_SAVE), add(kGold, 1), say("c")})};
    player.play_until_message("b");
    player.tick(5);
    player.tap();
    player.tick();
    player.tap(skin::kSlots.at(1).centre());

    player.restart();
    player.load(1);
    EXPECT_THAT(player.read_to_end(), ElementsAre("c"));
    player.load(0);
    player.tick();
    EXPECT_EQ(player.message(), "b");
}

// An instance of story 2 adds its gold only after its inner call returns. Gold is therefore still
// 0 at "bottom", and the final 1000 comes entirely from callers rebuilt out of the frame.
TEST(Resuming, AThousandNestedCallsAllReturn) {
    TestPlayer player{
        standard_game()
            .story(1, {call(2), say("top")})
            .story(2, {add(kRound, 1), if_(var(kRound) < 1000, call(2), say("bottom")), add(kGold, 1)})};
    player.play_until_message("bottom");
    player.save(0);

    player.restart();
    player.load(0);
    player.play_until_message("top");
    EXPECT_EQ(player.variable(kRound), 1000);
    EXPECT_EQ(player.variable(kGold), 1000);
}

// 70,000 passes at 2 gold each make 140,000, so a pass that the save cut in two would show in the
// sum.
TEST(Resuming, ALoopThatOutlastsItsTickLosesNoPass) {
    TestPlayer player{standard_game().story(
        1, {loop({add(kRound, 1), add(kGold, 2), if_(var(kRound) == 70'000, break_loop())}), say("done")})};
    player.run_into_story();
    // No message yet means that the loop is still running, so the save falls inside it.
    ASSERT_FALSE(player.message());
    player.save(0);

    player.restart();
    player.load(0);
    player.play_until_message("done");
    EXPECT_EQ(player.variable(kGold), 140'000);
}

}  // namespace
}  // namespace avg
