/*
 * Plays short stories up to the text log and checks what it lists, how it scrolls and closes, and
 * how much of it is kept. log_after puts the log between the messages under test and a last
 * message "end", and play_to_log taps through the former until the log is open. What the log holds
 * is read from the drawn texts, single pixels or, for saves, from ModuleGame.
 */
#include <fmt/format.h>

#include "scenes/modules/module_game.h"
#include "scenes/screens.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::ElementsAre;

GameBuilder log_after(const Script& messages) {
    return standard_game().story(1, {messages, menu(Constant::MENUID_PLAYBACK), say("end")});
}

// Stops once no message is up, which is when the log has opened. With no messages at all it does
// not tap.
void play_to_log(TestPlayer& player) {
    player.run_into_story();
    while (player.message()) player.tap();
}

// One message of the lines "L0", "L1" and so on.
Script numbered_lines(int count) {
    // The breaks are the script's own \n codes, not newline characters: a count of 3 gives
    // L0\nL1\nL2 as one message.
    std::string text = "L0";
    for (int line = 1; line < count; ++line) text += fmt::format(R"(\nL{})", line);
    return say(text);
}

// Whether anything is drawn on the log's background in these rows, near the left edge of the page.
bool has_ink(const Picture& screen, int top, int bottom) {
    // The row `bottom` itself is not looked at, so two calls can share an edge.
    for (int y = top; y < bottom; ++y) {
        for (int x = kTextLogArea.x; x < kTextLogArea.x + 60; ++x) {
            if (screen.at(x, y) != kTextLogColor) return true;
        }
    }
    return false;
}

TEST(TextLog, ListsSpeakersAndLinesWithoutTheirCodes) {
    TestPlayer player{log_after({set(2, 7), say(R"(Hello\n\nWorld)").by("Anna"),
                                 say(R"(\C[255,0,0]Red\V[3]\.\Nsame\W[2] line)"
                                     "\nlast")
                                     .by("Unseen")
                                     .without_box()})};
    play_to_log(player);

    // Each message ends with a " " line. The empty line takes up room but is not among the texts,
    // and a speaker without a message box is left out. The codes \n and \N and a real newline all
    // start a new line.
    ASSERT_THAT(player.texts(), ElementsAre("Anna", "Hello", "World", " ", "Red", "same line", "last", " "));
    const std::vector<TestPlayer::TextLine> lines = player.lines();
    const float line_height = lines[1].position.y - lines[0].position.y;
    EXPECT_EQ(lines[0].position, (Vec2{kTextLogArea.x, kTextLogArea.y}));
    EXPECT_EQ(lines[2].position.y, lines[0].position.y + 3 * line_height);  // below the empty line
    // "Red" is white: the log drops the colour code along with the others.
    EXPECT_EQ(lines[4].color, kWhite);
}

TEST(TextLog, OpensOnTheNewestLinesAndScrollsLineByLine) {
    TestPlayer player{log_after(numbered_lines(14))};
    play_to_log(player);
    const auto top_line = [&] { return player.texts().front(); };
    ASSERT_EQ(player.texts().size(), 12);
    // Fourteen lines and the closing " " make 15, of which the page shows the last 12: L3 to L13
    // and the blank.
    EXPECT_EQ(top_line(), "L3");

    swipe_on(player);
    EXPECT_EQ(top_line(), "L3");
    swipe_back(player);
    EXPECT_EQ(top_line(), "L2");
    player.turn_wheel(1);
    EXPECT_EQ(top_line(), "L1");
    // One swipe more than needed to reach L0. The extra ones are not saved up, so a single swipe
    // on then moves at once.
    swipe_back(player, 3);
    EXPECT_EQ(top_line(), "L0");
    swipe_on(player);
    EXPECT_EQ(top_line(), "L1");
}

TEST(TextLog, ASwipeFromItsCloseButtonScrollsAndLeavesItOpen) {
    TestPlayer player{log_after(numbered_lines(14))};
    play_to_log(player);
    // Lets the sound of the last tap run out, so that the next call hears only the drag.
    heard(player);

    player.drag(kClose.centre(), kClose.centre() + Vec2{0, 30});
    EXPECT_THAT(heard(player), Is(kMoveSound));  // of the press, and no cancel
    ASSERT_EQ(player.pixel(kBare), kTextLogColor);
    EXPECT_EQ(player.texts().front(), "L2");
}

TEST(TextLog, CutsItsLastLineOffAtThePagesLowerEdge) {
    TestPlayer player{log_after(numbered_lines(20)).system([](packer::System& system) {
        system.ui_replay.vp.height = 115;
    })};
    play_to_log(player);
    // At the newest end the last line is the blank after the message, which has no ink. Two swipes
    // back bring a numbered line onto the edge.
    swipe_back(player, 2);

    const int edge = kTextLogArea.y + 115;
    EXPECT_TRUE(has_ink(player.screen(), edge - 2, edge));
    EXPECT_FALSE(has_ink(player.screen(), edge, edge + 40));
}

TEST(TextLog, StartsEmptyAndClosesOnASwipeToTheLeft) {
    TestPlayer player{log_after({})};
    play_to_log(player);

    swipe_back(player);
    // Swiping up or down an empty log, or to the right, changes nothing; only the swipe to the
    // left closes it.
    player.drag({300, 300}, {400, 300});
    EXPECT_THAT(player.texts(), ElementsAre());
    EXPECT_EQ(player.pixel(kBare), kTextLogColor);

    player.drag({400, 300}, {300, 300});
    EXPECT_THAT(heard(player), Is(kCancelSound));
    player.tick();
    EXPECT_EQ(player.message(), "end");
}

TEST(TextLog, KeepsFiftyEntriesForSaves) {
    Script messages;
    // A message is kept as its text, its name and a " ", so 17 messages make 51 entries. The
    // oldest, "text 0", is dropped alone, and its name stays behind as the first entry.
    for (int i = 0; i < 17; ++i) messages += say(fmt::format("text {}", i)).by(fmt::format("name {}", i));
    TestPlayer player{log_after(messages)};
    play_to_log(player);

    const std::vector<std::string> entries = ModuleGame::Instance()._play_back();
    ASSERT_EQ(entries.size(), 50);
    EXPECT_THAT(std::span(entries).first(4), ElementsAre("name 0", " ", "text 1", "name 1"));
}

}  // namespace
}  // namespace avg
