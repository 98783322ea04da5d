/*
 * Checks the save format from both sides: the exact text that a save writes, and what a load makes
 * of text from elsewhere. The first tests play a small game, save it and compare the file or the
 * restored state, and the leaf tests call the readers directly. The fixture holds one sound frame;
 * its tests swap pieces of it, restart the player with the result in slot 0 and load it. Some
 * changes are passed over, some values are cut or left out, and some frames make the load throw
 * and leave the running game as it was.
 */
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/support/utils.h"
#include "interpreter/save/frame_leaves.h"
#include "interpreter/save/frame_writer.h"
#include "interpreter/save/item_lists.h"
#include "packer/script.h"
#include "support/json_line.h"
#include "support/pixels.h"
#include "support/repeated_text.h"
#include "support/slot_files.h"
#include "support/sound_level.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::string empty_layers(int count) {
    // One layer is seven items: path, x, y, opacity, whether it is shown, and the zoom across and
    // down. The leading bar closes an empty path.
    return repeated_text(count, "|0|0|0|0|1|1|");
}

TEST(SaveFrame, IsWrittenToTheByte) {
    // The commands up to the float buttons are events 0 to 8, the loop is 9, the if 10 and the
    // call 11. The caller's Pos is therefore 12, below the call, the if is left at 13 and the loop
    // at 14.
    const Script story{
        set(0, 5),
        set(11, -3),
        set_string(2, "说\"好\"\t\\z\n\x01"),
        show_picture(1, R"(Other\\Red.PNG)").at(120, -35).zoom(115, 50).opacity(200),
        show_picture(2, R"(Other\Red.png)").at(10'000'000, 0),
        hide_picture(2),
        weather(Sky::Snow),
        play_bgm(R"(BGM\Track1.wav)"),
        show_float_buttons(true),
        loop(if_(var(0) == 5, call(2))),
    };
    TestPlayer player{
        standard_game()
            .story(1, story, "第一章")
            .story(2, choice({{"x", {say("\\C[1,2,3]你好").by("Mei"), say("here")}}, {"y", {}}}))};
    player.choose("x");
    player.play_until_message("here");
    // The clock's local time is counted as if it were UTC and rounded to the nearest second:
    // 9:05:00 is 1709456700, and the 600 ms make it 1709456701.
    player.clock().set_local_time(std::chrono::local_days{2024y / 3 / 3} + 9h + 5min + 600ms);
    player.save(2);

    // Lists of pairs start with their count: "2|0|5|11|-3|" is two pairs, 0 = 5 and 11 = -3.
    // "Message" names story 2, event 3; its third number, 2, matches the two messages that a load
    // from Pos 2 shows again. Each recent message takes three entries, with the text freed of its
    // colour code. The layers add up to 50: an empty one, two pictures and 47 more empty ones.
    EXPECT_EQ(
        text_of(player.storage_dir() / "RZKUSavedata2"),
        R"({"Header":{"Platform":"Linux", "Version":"1.0", "Name":"ZoAvg", "StoryName":"第一章", )"
        R"("SaveTime":"1709456701"}, )"
        R"("SystemDefine":{"Vars":"2|0|5|11|-3|", "String":"1|2|说\"好\"\t\\z\n)"
        "\x01"
        R"(|"}, "Logic":{"Depth":"0", "StoryId":"1", "Pos":"12", "IsHaveSub":"1", )"
        R"("Substory":{"Depth":"1", "StoryId":"2", "Pos":"2", "IsHaveSub":"0", )"
        R"("IndentStack":{"length":"1", "0":"2|2|2|5|6|"}}, )"
        R"("IndentStack":{"length":"2", "0":"1|10|14|", "1":"0|13|"}}, )"
        R"("Canvas":{"FloatStatus":"1", "WeatherType":"3", "Layers":"|0|0|0|0|1|1|)"
        R"(graphics/other/red.png|120|-35|200|1|1.15|0.5|graphics/other\\red.png|1E+07|0|255|0|1|1|)" +
            empty_layers(47) +
            R"(", "CuiIndex":"-1", "Message":"2|3|2|0|"}, "Music":{"BGM":"audio/bgm/track1.wav", "BGS":""}, )"
            R"("RePlay":{"length":"6", "0":"你好", "1":"Mei", "2":" ", "3":"here", "4":"", "5":" "}})"
            "\n");

    // Depth is not the level of the story. It counts on over saves: the first used 0 and 1 for its
    // two stories, so the second starts at 2.
    player.save(2);
    EXPECT_EQ(saved_frame(player, 2)["Logic"]["Depth"].text(), "2");
}

TEST(SaveFrame, AnyTextSurvives) {
    // The s suffix keeps the text behind the NUL, which a plain literal would cut off. Bars and
    // percent signs matter most here, as the lists use them for their own structure.
    const std::vector<std::string> texts{
        "a|b", "|", "3|4|", "%", "%7C", "%25|%", "\"\\\b\t\n\f\r\x1f\x7f", "nul\0!"s, "𠀀"};
    Script story{show_picture(1, "Other/a|b%7C.png"), show_picture(2, "Other/red.png").at(200, 0)};
    for (int index = 0; const std::string& text : texts) story += set_string(index++, text);
    TestPlayer player{standard_game()
                          .picture("Graphics/Other/a|b%7C.png", {50, 50}, kWhite)
                          .picture("Graphics/Other/red.png", {50, 50}, kPureRed)
                          .story(1, {story, say("here")})};
    player.play_until_message("here");
    player.save(0);

    player.restart();
    player.load(0);
    for (int index = 0; const std::string& text : texts) EXPECT_EQ(player.string(index++), text);
    EXPECT_EQ(player.pixel({25, 25}), kWhite);
    EXPECT_EQ(player.pixel({225, 25}), kPureRed);
}

// A list that has escaped bars ends in a % behind its last bar, and only then is %7C read as a
// bar. This list ends in a plain bar, so "100%7C" stays as it is.
TEST(SaveFrame, AListWithoutABarIsNeverEscaped) {
    TestPlayer player{standard_game().story(1, {set_string(0, "100%7C"), set_string(1, "%"), say("here")})};
    player.play_until_message("here");
    player.save(0);
    player.load(0);

    EXPECT_EQ(saved_frame(player, 0)["SystemDefine"]["String"].text(), "2|0|100%7C|1|%|");
    EXPECT_EQ(player.string(0), "100%7C");
    EXPECT_EQ(player.string(1), "%");
}

// The bound of a frame that a load reads rests on these lengths.
TEST(SaveFrame, ListsAtTheirFullestTakeJustTheLengthThatALoadAllowsForThem) {
    constexpr int kLast = 999;
    TableEntries<int> numbers;
    TableEntries<std::string> texts;
    for (int index = 0; index <= kLast; ++index) {
        // The longest value an int can have: -2147483648 takes eleven characters. The text below
        // is a single bar because that byte grows to three when it is written as %7C.
        numbers.emplace_back(index, std::numeric_limits<int>::min());
        texts.emplace_back(index, "|");
    }
    EXPECT_EQ(write_pair_list(numbers).size(), longest_number_list(kLast));
    EXPECT_EQ(write_pair_list(texts).size(), longest_text_list(kLast, kLast + 1));
}

// However many follow: a table holds no more, and a load reads no more.
TEST(SaveFrame, APairListThatCountsMoreEntriesThanATableHasIndexesIsDamaged) {
    // Indexes start at 0, hence the plus one. All the entries use index 0, which shows that the
    // limit is on the entries counted and not on the different indexes among them.
    constexpr std::size_t kMost = NumberedTable<int>::kMaxIndex + 1;
    for (const std::size_t count : {kMost, kMost + 1}) {
        SCOPED_TRACE(count);
        const std::string count_item = std::to_string(count) + "|";
        const int times = static_cast<int>(count);
        EXPECT_EQ(read_number_pairs(count_item + repeated_text(times, "0|7|")).is_whole, count == kMost);
        EXPECT_EQ(read_text_pairs(count_item + repeated_text(times, "0|a|")).is_whole, count == kMost);
    }
}

TEST(FrameLeaves, ReadAsTheFormatWritesThem) {
    EXPECT_EQ(read_integer("-12"), -12);
    EXPECT_EQ(read_decimal("1.5E+02"), 150.F);
    // The last text is a number, but too large for an int; 1e99 below is likewise too large for a
    // float.
    for (const char* const text : {"", "x", "99999999999"})
        EXPECT_THROW(read_integer(text), DamagedLeaf) << text;
    for (const char* const text : {"", "NaN", "inf", "1e99"})
        EXPECT_THROW(read_decimal(text), DamagedLeaf) << text;

    using Record = std::optional<IndentRecord>;
    const auto targets = [](const Record& record) { return std::get<BranchInfo>(*record).choice_jump_index; };
    EXPECT_EQ(std::get<IFInfo>(*read_indent_record("0|57|", 8)).finish_jump_index, 57);
    EXPECT_EQ(std::get<LoopInfo>(*read_indent_record("1|12|40|", 8)).break_index, 40);
    EXPECT_EQ(std::get<BranchInfo>(*read_indent_record("2|3|5|9|14|20|", 8)).finish_jump_index, 20);
    // A choice's record is the kind 2, the number of branches, the first event of each branch and
    // the event below the choice. The second argument is the most branches allowed: three pass
    // here with a limit of 3, and the same record throws below with a limit of 2.
    EXPECT_THAT(targets(read_indent_record("2|3|5|9|14|20|", 3)), ElementsAre(5, 9, 14));
    EXPECT_THAT(targets(read_indent_record("2|0|-1|", 0)), testing::IsEmpty());
    // A kind alone or an unknown kind gives no record, which a caller can skip. A known kind with
    // missing, bad or too many fields throws instead.
    EXPECT_FALSE(read_indent_record("0", 8));
    EXPECT_FALSE(read_indent_record("7|1|", 8));
    for (const char* const text : {"2|3|5|9|14|20|", "2|", "1|12|", "0|x|"})
        EXPECT_THROW(read_indent_record(text, 2), DamagedLeaf) << text;

    const ShownMessage message = read_message("1|5|2|1|");
    EXPECT_EQ(message.shown, (EventPosition{1, 5}));
    EXPECT_EQ(message.shown_again, 2);
    EXPECT_TRUE(message.is_cleared);
    // Unlike the other readers, this one does not throw: a record with a bad or missing field just
    // names no message.
    for (const char* const text : {"", "1|x|0|0|", "1|5|0|"}) EXPECT_FALSE(read_message(text).shown) << text;

    // The closing % marks the list as escaped, so a%7Cb becomes a|b. There must be 50 layers, and
    // the 49 empty ones alone throw below.
    const LayerStates layers = read_layers(empty_layers(49) + R"(a%7Cb|1.5|-2|200|1|0.5|2|%)");
    EXPECT_EQ(layers.back().path, "a|b");
    EXPECT_EQ(layers.back().position.y, -2.F);
    EXPECT_THROW(read_layers(empty_layers(49)), DamagedLeaf);

    EXPECT_EQ(read_save_time("1709456701")->time_since_epoch(), 1709456701s);
    for (const char* const text : {"", "1.5", "-62135596801", "253402300800"})
        EXPECT_FALSE(read_save_time(text)) << text;
}

// Frames that the player has not written.
class ForeignFrame : public testing::Test {
protected:
    // The sound frame with one piece of its text replaced.
    std::string changed(std::string_view piece, std::string_view replacement) const {
        // Without this check a piece that no longer occurs would leave the frame unchanged, and
        // the test would try nothing. Each occurrence is replaced, so a piece has to be long
        // enough to hit just the intended place.
        EXPECT_THAT(frame, HasSubstr(std::string(piece)));
        return Utils::ReplaceAll(frame, piece, replacement);
    }

    TestPlayer player{standard_game()
                          .picture("Graphics/Other/red.png", {100, 100}, kPureRed)
                          .story(1, {set(0, 77), say("start"), call(2), say("home")})
                          .story(2, choice({{"x", {say("x1"), say("x2")}}, {"y", say("y1")}}))};
    // Variable 1 stands twice, the last layer has a path with backslashes and capitals, and
    // "Canvas" has no "Message". Story 2 waits at event 3, "x2", inside the choice whose branches
    // start at 2 and 5 and which ends at 7. Its caller goes on at event 3, "home".
    const std::string frame =
        R"({"Header":{"Platform":"Phone", "Version":"1.0", "Name":"ZoAvg", "StoryName":"One", "SaveTime":"1"}, )"
        R"("SystemDefine":{"Vars":"3|300|-8|1|4|1|6|", "String":"2|3|abc|4|a)"
        "\x02"
        R"(\n|"}, "Logic":{"Depth":"7", "StoryId":"1", "Pos":"3", "IsHaveSub":"1", )"
        R"("Substory":{"Depth":"8", "StoryId":"2", "Pos":"3", "IsHaveSub":"0", )"
        R"("IndentStack":{"length":"1", "0":"2|2|2|5|7|"}}, "IndentStack":{"length":"0"}}, )"
        R"("Canvas":{"FloatStatus":"0", "WeatherType":"0", "Layers":")" +
        empty_layers(49) +
        R"(Graphics\\Other\\Red.png|1.5E+02|-35.5|255|1|0.5|2|", "CuiIndex":"-1"}, )"
        R"("Music":{"BGM":"audio/bgm/track3.wav", "BGS":""}, "RePlay":{"length":"0"}})"
        "\n";
};

TEST_F(ForeignFrame, IsRestoredInEveryPart) {
    restart_with_frame(player, frame);
    player.play_until_message("start");
    player.load(0);

    // The story had set this to 77 before the load. The frame does not list it, so it must fall
    // back to 0 and not keep the old value.
    EXPECT_EQ(player.variable(0), 0);
    EXPECT_EQ(player.variable(1), 6);  // the later pair holds
    EXPECT_EQ(player.variable(300), -8);
    EXPECT_EQ(player.string(3), "abc");
    EXPECT_EQ(player.string(4), "a\x02\n");
    // The picture of 100 by 100 is zoomed to 50 by 200 and placed at 150, -35.5. It covers x from
    // 150 to 200 and y down to 164.5, so this point lies inside and the next two just right of it
    // and just below it.
    EXPECT_EQ(player.pixel({152, 162}), kPureRed);
    EXPECT_EQ(player.pixel({202, 100}), kBlack);
    EXPECT_EQ(player.pixel({152, 167}), kBlack);
    EXPECT_THAT(player.sound_level(), Level(skin::track_level(3)));
    EXPECT_THAT(player.read_to_end(), ElementsAre("x2", "home"));
}

TEST_F(ForeignFrame, LoadsWithoutWhatItCanDoWithout) {
    // Fifty numbered entries are the most a frame may hold, and the key "mine" is not a number and
    // does not count. The object is left open because the replaced piece ends before its closing
    // brace.
    std::string all_recent = R"("RePlay":{"length":"0", "mine":"x")";
    for (int entry = 0; entry < 50; ++entry) all_recent += fmt::format(R"(, "{}":"")", entry);
    // In each case the load still reaches "x2" and "home". That includes blocks of an unknown kind
    // or without content: they are dropped, and the choice's own block stays.
    const std::pair<std::string, std::string> harmless[] = {
        {R"("Header")", R"("Unknown")"},
        {R"("Music")", R"("Unknown")"},
        {R"("FloatStatus":"0", "WeatherType":"0", )", ""},
        {"track3", "missing"},
        {"Red.png", "missing.png"},
        {R"("CuiIndex":"-1")", R"("CuiIndex":"10001")"},
        {R"("CuiIndex":"-1")", R"("CuiIndex":"5")"},
        {R"({"length":"1", )", R"({"length":"3", "1":"9|1|", "2":"", )"},
        {"\n", "\r\n"},
        {R"("RePlay":{"length":"0"})", R"("RePlay":"none")"},
        {R"("RePlay":{"length":"0"})", R"("RePlay":{"length":"2", "0":"x1", "1":{}})"},
        {R"("RePlay":{"length":"0"})", R"("RePlay":{"length":"x", "70":"beyond"})"},
        {R"("Header")", " \t\r\n\"Header\" \n"},
        {R"("RePlay":{"length":"0")", all_recent},
    };
    for (const auto& [piece, replacement] : harmless) {
        SCOPED_TRACE(fmt::format("{} -> {}", piece, replacement));
        restart_with_frame(player, changed(piece, replacement));
        player.load(0);
        EXPECT_THAT(player.read_to_end(), ElementsAre("x2", "home"));
    }
}

TEST_F(ForeignFrame, KeepsATextWhoseBarWasWrittenAsItStands) {
    // The list now reads 2|3|a|b|1|4|..., which has two readings with two pairs: 3 = "a|b|1" with
    // 4 after it, or 3 = "a|b" with 1 after it. The first is the one expected.
    restart_with_frame(player, changed("abc", "a|b|1"));
    player.load(0);
    EXPECT_EQ(player.string(3), "a|b|1");
    EXPECT_EQ(player.string(4), "a\x02\n");
}

// Pos 0 is the choice itself, yet the frame already lists its block as open. Choosing must not
// open it a second time, or the new save would hold two blocks.
TEST_F(ForeignFrame, MayHoldTheBlockOfTheChoiceThatWasWaiting) {
    restart_with_frame(player, changed(R"("StoryId":"2", "Pos":"3")", R"("StoryId":"2", "Pos":"0")"));
    player.load(0);
    player.choose("y");
    player.save(1);
    EXPECT_EQ(to_line(saved_frame(player, 1)["Logic"]["Substory"]["IndentStack"]),
              R"({"length":"1", "0":"2|2|2|5|7|"})");
}

TEST_F(ForeignFrame, TakesTheBlocksOfAStoryInTheOrderOfTheirNumbers) {
    // The keys stand out of order in the text, and "2" lies beyond the length of 2, so it is
    // dropped.
    restart_with_frame(player,
                       changed(R"("IndentStack":{"length":"0"}})",
                               R"("IndentStack":{"2":"0|1|", "1":"0|9|", "length":"2", "0":"1|2|8|"}})"));
    player.load(0);
    player.save(1);
    EXPECT_EQ(to_line(saved_frame(player, 1)["Logic"]["IndentStack"]),
              R"({"length":"2", "0":"1|2|8|", "1":"0|9|"})");
}

// The key names a story and an event, here event 1 of story 1, which is "start". The load puts
// that text on screen only if the event is a message and the record's third number is 0. Otherwise
// the choice waits without a text.
TEST_F(ForeignFrame, ShowsAtTheChoiceThatWaitsOnlyTheMessageThatItNamesAndKeepsItsRecentOnes) {
    const std::string recent = R"({"length":"3", "0":"start", "1":"", "2":" "})";
    const std::string at_choice =
        Utils::ReplaceAll(changed(R"("StoryId":"2", "Pos":"3")", R"("StoryId":"2", "Pos":"0")"),
                          R"({"length":"0"}})", recent + "}");
    const struct {
        const char* what;
        const char* key;
        std::vector<std::string> shown;
    } cases[] = {
        {"an older frame, which has no key", "", {}},
        {"a message", R"(, "Message":"1|1|0|0|")", {"start"}},
        {"none", R"(, "Message":"")", {}},
        {"an addition", R"(, "Message":"1|0|0|0|")", {}},
        {"a story that the game lacks", R"(, "Message":"9|1|0|0|")", {}},
        {"a damaged record", R"(, "Message":"1|x|0|0|")", {}},
        {"an event past the end", R"(, "Message":"1|99999999999|0|0|")", {}},
        {"a negative event", R"(, "Message":"1|-1|0|0|")", {}},
        {"a record of an older form", R"(, "Message":"1|1|0|")", {}},
        {"a message that the load shows again", R"(, "Message":"1|1|1|0|")", {}},
    };
    for (const auto& [what, key, shown] : cases) {
        SCOPED_TRACE(what);
        restart_with_frame(player, Utils::ReplaceAll(at_choice, R"("CuiIndex":"-1")",
                                                     std::string(R"("CuiIndex":"-1")") + key));
        player.load(0);
        EXPECT_EQ(player.texts(), shown);
        player.save(1);
        // Putting the message back must not enter it among the recent ones again, so the list is
        // saved as it was loaded.
        EXPECT_EQ(to_line(saved_frame(player, 1)["RePlay"]), recent);
    }
}

// The called story has nothing left to run, so control returns to its caller.
TEST_F(ForeignFrame, APosPastTheEndEndsThatStory) {
    restart_with_frame(player,
                       changed(R"("StoryId":"2", "Pos":"3")", R"("StoryId":"2", "Pos":"2147483647")"));
    player.load(0);
    EXPECT_THAT(player.read_to_end(), ElementsAre("home"));
}

// Each at a whole character.
TEST_F(ForeignFrame, CutsALongRecentMessageAndALongStoryName) {
    const std::string long_text = repeated_text(7000, "长");
    restart_with_frame(player, changed(R"("RePlay":{"length":"0"})",
                                       R"("RePlay":{"length":"1", "0":")" + long_text + R"("})"));
    const auto header =
        SaveHeader::read(changed(R"("StoryName":"One")", R"("StoryName":")" + long_text + '"'));
    ASSERT_TRUE(header);
    // The character takes three bytes in UTF-8, so the cut falls on the largest multiple of three
    // within the limit: a limit of 100 would keep 99 bytes.
    EXPECT_EQ(header->story_name, long_text.substr(0, SaveHeader::kMaxStoryNameBytes / 3 * 3));
    player.load(0);
    player.save(1);
    EXPECT_EQ(saved_frame(player, 1)["RePlay"]["0"].text(),
              long_text.substr(0, SavedGame::kMaxReplayEntryBytes / 3 * 3));
}

TEST_F(ForeignFrame, SaysInOneLineHowManyVariablesAndStringsNoGameHas) {
    // The count is 300, the 1000 indexes from 2,000,000 on, -1 and 1000001, plus the pair 1|6|
    // added below: 1004 in all. The 1000 and the two odd ones make the 1002 in the log, which gets
    // one line for variables and one for strings.
    std::string foreign = "1004|300|-8|";
    for (int index = 0; index < 1000; ++index) foreign += std::to_string(index + 2'000'000) + "|1|";
    foreign += "-1|1|1000001|1|";
    restart_with_frame(
        player, Utils::ReplaceAll(changed("3|300|-8|1|4|1|6|", foreign + "1|6|"), R"("String":"2|3|abc|)",
                                  R"("String":"4|1000001|far|3|abc|-1|below|)"));
    player.clear_log();
    player.load(0);
    EXPECT_EQ(player.variable(300), -8);
    EXPECT_EQ(player.variable(1), 6);
    EXPECT_EQ(player.string(3), "abc");
    EXPECT_EQ(player.string(4), "a\x02\n");
    EXPECT_THAT(player.log(), ElementsAre(HasSubstr("1002 variables or strings that no game has"),
                                          HasSubstr("2 variables or strings that no game has")));
}

// Written by a player that took more strings.
TEST_F(ForeignFrame, LeavesOutInOneLineTheStringsThatNoLongerFit) {
    const std::string mebibyte(std::size_t{1} << 20, 'm');
    // Eight strings of one mebibyte use up the room. The 1000 short ones and the two already in
    // the frame come after them and are left out, which gives the 1010 counted here and the 1002
    // in the log.
    std::string strings = R"("String":"1010|)";
    for (int index = 10; index < 18; ++index) strings += fmt::format("{}|{}|", index, mebibyte);
    for (int index = 100; index < 1100; ++index) strings += fmt::format("{}|x|", index);
    restart_with_frame(player, changed(R"("String":"2|)", strings));
    player.clear_log();
    player.load(0);
    EXPECT_EQ(player.string(17).size(), mebibyte.size());
    EXPECT_EQ(player.string(100), "");
    EXPECT_EQ(player.string(3), "");
    EXPECT_THAT(player.log(), Contains("The strings are full; 1002 of those saved are left out."));
    EXPECT_THAT(player.log(), testing::Not(Contains(HasSubstr("is ignored"))));
}

TEST(SaveFrame, AChoiceOfMoreOptionsThanAStoryHoldsIsDamaged) {
    const auto frame_with_options = [](int options) {
        const std::string frame = write_frame(SavedGame{.logic = {{.story_id = 1}}});
        return Utils::ReplaceAll(
            frame, R"({"length":"0"})",
            fmt::format(R"({{"length":"1", "0":"2|{}|{}0|"}})", options, repeated_text(options, "0|")));
    };
    EXPECT_TRUE(SavedGame::read(frame_with_options(1'000'000)));
    // One branch more than a million is refused, while the header of the same text still reads, as
    // it does not depend on the blocks.
    EXPECT_FALSE(SavedGame::read(frame_with_options(1'000'001)));
    EXPECT_TRUE(SaveHeader::read(frame_with_options(1'000'001)));
}

// Such a frame is refused as it is read, and its slot shows as empty.
TEST_F(ForeignFrame, IsRefusedAtOnceWhenItHoldsWhatNoFrameHolds) {
    // The length says 0, but 51 numbered entries follow, one more than the 50 allowed. The blocks
    // below work the same way: a million more than the one in the frame, with the length still 1.
    // The limits hold for what the text contains, not for what it claims.
    std::string many_recent;
    for (int entry = 100; entry < 151; ++entry) many_recent += fmt::format(R"("{}":"", )", entry);
    std::string many_blocks;
    for (int block = 1; block <= 1'000'000; ++block) many_blocks += fmt::format(R"(, "{}":"0|1|")", block);
    const std::pair<const char*, std::string> refused[] = {
        {"no object", R"("One")"},
        {"a list", changed(R"("Header")", R"("Extra":[0, 0, 0], "Header")")},
        {"a list where a leaf stands", changed(R"("Pos":"3")", R"("Pos":["3"])")},
        {"a number", changed(R"("SaveTime":"1")", R"("SaveTime":1)")},
        {"true", changed(R"("BGS":"")", R"("BGS":true)")},
        {"null", changed(R"("BGS":"")", R"("BGS":null)")},
        {"a node twice", changed(R"("Music":)", R"("Music":{}, "Music":)")},
        {"a leaf twice", changed(R"("BGS":"")", R"("BGS":"", "BGS":"")")},
        {"a block twice", changed(R"("0":"2|2|2|5|7|")", R"("0":"2|2|2|5|7|", "0":"0|1|")")},
        {"a called story twice", changed(R"("IsHaveSub":"1", )", R"("IsHaveSub":"1", "Substory":"", )")},
        {"more recent messages than are kept",
         changed(R"("RePlay":{"length":"0"})", R"("RePlay":{"length":"51"})")},
        {"recent messages beyond those counted",
         changed(R"("RePlay":{"length":"0"})", R"("RePlay":{)" + many_recent + R"("length":"0"})")},
        {"a raw NUL between the nodes", changed(R"(, "Music")", ", \0\"Music\""s)},
        {"a lone surrogate", changed("abc", R"(\ud800)")},
        {"more blocks open than a story can nest",
         changed(R"("0":"2|2|2|5|7|")", R"("0":"2|2|2|5|7|")" + many_blocks)},
        {"more after the frame", frame + "{}"},
    };
    for (const auto& [what, text] : refused) {
        SCOPED_TRACE(what);
        player.clear_log();
        restart_with_frame(player, text);
        player.play_until_message("start");
        // This is checked before any load: the frame is already refused when the restarted player
        // looks at its slots. The log is cleared before the restart so that the line comes from
        // this case.
        EXPECT_THAT(player.log(), Contains(HasSubstr("The save in slot 0 is damaged")));
        EXPECT_EQ(OPerationFrame::Instance().slot(0), nullptr);
        EXPECT_THROW(player.load(0), std::runtime_error);
        EXPECT_EQ(text_of(frame_file(player.storage_dir(), 0)), text);
    }
}

TEST_F(ForeignFrame, IsRefusedWholeWhenItIsDamaged) {
    // Puts depth + 1 stories under the first one and turns the old called story into an unknown
    // node. A depth of 1000 thus means 1001 calls, one more than the thousand that a frame may
    // nest.
    const auto nested = [&](int depth) {
        return changed(
            R"("Substory":{)",
            R"("Substory":)" +
                repeated_text(depth, R"({"StoryId":"1", "Pos":"0", "IsHaveSub":"1", "Substory":)") +
                R"({"StoryId":"1", "Pos":"0"})" + repeated_text(depth, "}") + R"(, "Unknown":{)");
    };
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"cut short", frame.substr(0, frame.size() / 2)},
        {"no object", "[1]"},
        {"no variables", changed("SystemDefine", "Unknown")},
        {"too few pairs", changed("3|300|", "2000000000|300|")},
        {"a value that is no number", changed("|-8|", "|x|")},
        {"too few strings", changed("2|3|abc|", "3|3|abc|")},
        {"no position", changed(R"("Pos")", R"("Unknown")")},
        {"a position before the start", changed(R"("Pos":"3")", R"("Pos":"-1")")},
        {"no called story", changed("Substory", "Unknown")},
        {"a story that is gone", changed(R"("StoryId":"1")", R"("StoryId":"9")")},
        {"a called story that is gone", changed(R"("StoryId":"2")", R"("StoryId":"9")")},
        {"too few blocks", changed(R"("length":"1")", R"("length":"2000000000")")},
        {"half a block", changed("2|2|2|5|7|", "1|2|")},
        {"too few layers", changed("|0.5|2|", "|")},
        {"a zoom that is no number", changed("|0.5|", "|NaN|")},
        {"one call too deep", nested(1000)},
        {"calls without bound", nested(20'000)},
    };
    // The load must fail before it touches anything: "start" is still on screen, variable 0 still
    // holds its 77, and the file in the slot keeps its text.
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        player.clear_log();
        restart_with_frame(player, text);
        player.play_until_message("start");

        EXPECT_THROW(player.load(0), std::runtime_error);
        player.tick(2);
        EXPECT_THAT(player.log(), Contains(HasSubstr("The save in slot 0")));
        EXPECT_EQ(player.message(), "start");
        EXPECT_EQ(player.variable(0), 77);
        EXPECT_EQ(text_of(frame_file(player.storage_dir(), 0)), text);
    }
}

}  // namespace
}  // namespace avg
