/*
 * Builds small game files in memory with GameBuilder, reads them through DataGame and checks what
 * is kept, refused or put off. The events of a story are decoded when somebody first asks for it,
 * so many tests read the file and then call getStoryFromId or getEvent to reach an error, a log
 * line or a screen mark. Files that cannot be right are made by overwriting one number in a
 * finished file. Errors come back as text through error_of, which is empty when nothing was
 * thrown.
 */
#include "gamedata/data_game.h"

#include <algorithm>
#include <climits>

#include <gmock/gmock.h>

#include "gamedata/reading.h"
#include "gamedata/sd_replay.h"
#include "packer/byte_writer.h"
#include "support/machine/log_capture.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;
using testing::HasSubstr;

// The file with the number `offset` bytes from the start of the text `anchor` replaced.
Bytes patched(const GameBuilder& game, std::string_view anchor, int offset, int number) {
    // The anchor has to occur in the file, and its first occurrence counts. Four bytes are
    // overwritten and none inserted, so everything behind them stays in place.
    Bytes file = game.story_file();
    const auto place = file.begin() + static_cast<int>(as_text(file).find(anchor)) + offset;
    std::ranges::copy(packer::ByteWriter{}.s32(number).bytes(), place);
    return file;
}

TEST(DataGame, ReadsOneStoryHeadAStepAndThenFinishes) {
    DataGame game;
    int callbacks = 0;
    game.parse(GameBuilder{}.story(1, {}).story(2, {}).float_button({}).story_file(),
               [&](bool ok) { callbacks += ok; });
    // With two stories the first two steps take one head each, and the third reports success.
    game.parse_story();
    EXPECT_EQ(game.getStoryFromId(2), nullptr);
    game.parse_story();
    EXPECT_EQ(callbacks, 0);
    game.parse_story();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(game.system.float_button_data.Count(), 1);
}

TEST(DataGame, FindsTheFirstStoryOfAnIdAndNumbersItsEvents) {
    ReadGame game(GameBuilder{}
                      .story(7, {say("a"), say("b")}, "first")
                      .story(7, {}, "second")
                      .custom_screen({.loaded_events = wait(1), .controls = {{.click_events = wait(1)}}}));
    const Story* story = game.getStoryFromId(7);
    EXPECT_EQ(story->name, "first");
    const Event* event = game.getEvent({7, 1});
    EXPECT_EQ(event, story->events.Item(1));
    EXPECT_EQ(event->pos, (EventPosition{7, 1}));
    // Ids run on from the custom screens to the stories: the two screen events below hold 0 and 1,
    // so those of the story are higher.
    EXPECT_EQ(event->unique_id, 4);
    // One before the first event, one past the last of two, and a story that is not there.
    for (const EventPosition pos : {EventPosition{7, -1}, {7, 2}, {8, 0}}) {
        EXPECT_EQ(game.getEvent(pos), nullptr);
    }

    const UICustomData& screen = game.system.ui_custom_datas.front();
    EXPECT_EQ(screen.loaded_events.front().unique_id, 0);
    EXPECT_EQ(screen.controls.front().click_events.front().unique_id, 1);
}

TEST(DataGame, AMalformedStoryFailsOnlyThoseWhoNeedItAndIsReadOnce) {
    ReadGame game(
        GameBuilder{}.story(1, say("fine")).story(2, {say("logs").shaking(1), raw(Inst::WAIT, {"soon"})}));
    LogCapture log;
    EXPECT_EQ(game.getReadableStory(2), nullptr);
    EXPECT_EQ(game.getEvent({2, 0}), nullptr);
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(error_of([&] { game.getStoryFromId(2); }),
                  "malformed game data in story 2, event 1: argument 0 is not a number");
    }
    // Four asks leave one line, so the story was decoded once and its failure is kept. Two of them
    // answer null, and getStoryFromId throws the same error each time.
    EXPECT_EQ(log.lines().size(), 1U);
    EXPECT_NE(game.getReadableStory(1), nullptr);
}

TEST(DataGame, RefusesSizesAndCountsThatCannotBe) {
    const auto game = GameBuilder{}.story(1, comment("TEXT"), "NAME");
    // An unknown id gives null and no error, so files without a story 1 can be tried as well.
    const auto error = [](const auto& file) { return error_of([&] { ReadGame(file).getStoryFromId(1); }); };

    EXPECT_EQ(error(GameBuilder{}.design_size({16384, 1})), "");
    // The width follows 6 bytes of magic and 4 of version, at byte 10, and the height is at 14.
    EXPECT_THAT(error(GameBuilder{}.design_size({0, 540})), HasSubstr("byte 10: a design size of 0"));
    EXPECT_THAT(error(GameBuilder{}.design_size({960, 16385})), HasSubstr("byte 14: a design size of 16385"));
    // Ahead of NAME lie its length at -4, the size of the record at -8 and the count of stories at
    // -12. Behind its 4 letters come the id at 4 and the count of events at 8.
    EXPECT_THAT(error(patched(game, "NAME", -12, INT_MAX)), HasSubstr("a count of 2147483647"));  // stories
    EXPECT_THAT(error(patched(game, "NAME", -8, -1)), HasSubstr("a story of -1 bytes"));
    EXPECT_THAT(error(patched(game, "NAME", -8, 100)), HasSubstr("a story of 100 bytes"));
    EXPECT_THAT(error(patched(game, "NAME", 8, INT_MAX)), HasSubstr("a count of 2147483647"));   // events
    EXPECT_THAT(error(patched(game, "TEXT", -8, INT_MAX)), HasSubstr("a count of 2147483647"));  // arguments
    EXPECT_THAT(error(GameBuilder{}.float_button({.event_list = raw(Inst::WAIT, {"x"})})),
                HasSubstr("at byte"));
}

TEST(DataGame, SkipsWhatAStoryRecordHoldsBeyondItsEvents) {
    // The count of events falls from 2 to 1 while the record keeps its size. The reader has to go
    // on from the end of the record, or it would take the second event for the head of story 2.
    ReadGame game(
        patched(GameBuilder{}.story(1, {say("a"), say("b")}, "NAME").story(2, say("c")), "NAME", 8, 1));
    EXPECT_EQ(game.getStoryFromId(1)->events.Count(), 1);
    EXPECT_EQ(game.getEvent({2, 0})->message().message, "c");
}

TEST(DataGame, LeavesOutAnArgumentThatCannotBeRead) {
    // The number 8 bytes before TEXT is the length of the empty argument ahead of it. With -1
    // there that argument is dropped, and reading goes on with the next one.
    ReadGame game(patched(GameBuilder{}.story(1, raw(Inst::TIPS_BOX, {"", "TEXT"})), "TEXT", -8, -1));
    LogCapture log;
    EXPECT_THAT(game.getEvent({1, 0})->argv.ToZArrayList(), ElementsAre("TEXT"));
    EXPECT_EQ(log.lines().size(), 1U);
}

std::string screens_used(const DataGame& game) {
    return std::string(game.has_ui_file ? "file " : "") + (game.has_ui_cg ? "cg " : "") +
           (game.has_ui_bgm ? "bgm " : "") + (game.has_ui_setting ? "setting " : "");
}

TEST(DataGame, AButtonWithBothPicturesMarksItsScreenAsUsed) {
    const auto used = [](const auto& list_of, const packer::Button& button = {"idle", "hover"}) {
        std::vector<std::string> by_place;
        for (std::size_t place = 0; place < 6; ++place) {
            by_place.push_back(screens_used(ReadGame(GameBuilder{}.system([&](packer::System& system) {
                // Blank buttons fill the places ahead, so entry n of the result tells what a
                // button at place n marks.
                list_of(system).resize(place);
                list_of(system).push_back(button);
            }))));
        }
        return by_place;
    };
    const auto title = [](packer::System & s) -> auto& {
        return s.ui_title.ui_buttons;
    };
    const auto game_menu = [](packer::System & s) -> auto& {
        return s.ui_gamemenu.ui_buttons;
    };
    const auto box = [](packer::System & s) -> auto& {
        return s.ui_msg.win_message.ui_buttons;
    };

    // The place in the list decides what a button stands for: on the title 1 marks the file
    // screen, in the game menu both 0 and 1 do.
    EXPECT_THAT(used(title), ElementsAre("", "file ", "cg ", "bgm ", "setting ", ""));
    EXPECT_THAT(used(game_menu), ElementsAre("file ", "file ", "", "", "setting ", ""));
    EXPECT_THAT(used(box), ElementsAre("file ", "file ", "", "", "", ""));
    EXPECT_THAT(used(title, {"idle", ""}), testing::Each(""));
    EXPECT_THAT(used(title, {.index = 99}), testing::Each(""));
}

TEST(DataGame, AMenuCommandMarksItsScreenAsUsedOnceItIsRead) {
    ReadGame game(GameBuilder{}
                      .custom_screen({.controls = {{.click_events = menu(Constant::MENUID_LOAD)}}})
                      .float_button({.event_list = menu(Constant::MENUID_CG)})
                      .story(1, {menu(Constant::MENUID_BGM), in_comments(menu(Constant::MENUID_SETTING))}));
    // Screens and floating buttons are decoded along with the file, so their commands count at
    // once. Those of a story count when it is decoded, also when a comment carries them.
    EXPECT_EQ(screens_used(game), "file cg ");
    game.getStoryFromId(1);
    EXPECT_EQ(screens_used(game), "file cg bgm setting ");
}

TEST(SDReplay, KeepsTheLatestHundredMessages) {
    SDReplay replay;
    // 101 messages go in, so the one with index 0 falls out at the front.
    for (int index = 0; index <= 100; ++index) replay.add({1, index});
    EXPECT_EQ(replay.view_list.Count(), 100);
    EXPECT_EQ(replay.view_list.front().index, 1);
    EXPECT_EQ(replay.view_list.back().index, 100);
}

}  // namespace
}  // namespace avg
