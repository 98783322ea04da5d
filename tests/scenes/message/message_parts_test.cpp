/*
 * Shows messages in small games and checks where the box, the name, the face and the face's frame
 * end up. Each picture has a colour of its own, and area_of gives the extent of a colour on the
 * screen, so a part that is covered by another measures smaller. The tests step through a story
 * with show, which returns the screen once a message is typed. Windows, their pictures and their
 * positions outlast a message, so the order of messages matters: an expectation often rests on
 * what the messages before it left behind.
 */
#include <gmock/gmock.h>

#include "packer/script.h"
#include "support/pixels.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kFaceColor{250, 200, 150, 255};
constexpr Color kFrameColor{150, 100, 0, 255};
constexpr Color kTallBoxColor{0, 90, 90, 255};

// The endless loop keeps the last message's screen from giving way to the end of the story.
GameBuilder game_with(const Script& story) {
    return standard_game()
        .picture("Graphics/Face/ann.png", {121, 160}, kFaceColor)
        .picture("Graphics/UI/frame.png", {150, 200}, kFrameColor)
        .picture("Graphics/UI/tall.png", {600, 200}, kTallBoxColor)
        .story(1, {story, loop(wait(1))});
}

GameBuilder with_frame(GameBuilder game, int face_style) {
    return game.system([&](packer::System& system) {
        system.ui_msg.face_style = face_style;
        // Set for both styles, so that face_style alone decides whether the frame is drawn.
        system.ui_msg.win_message.face_border_image = "frame.png";
        system.ui_msg.win_message.face_border_x = 300;
        system.ui_msg.win_message.face_border_y = -60;
    });
}

// The screen once a short message is typed.
Picture show(TestPlayer& player, std::string_view text) {
    player.play_until_message(text);
    // Ten ticks are enough to type the few letters of these messages without a tap, which might
    // dismiss them.
    player.tick(10);
    return player.screen();
}

TEST(MessageBox, StandsWhereItsMessageAsksAndTheSecondOneAtTheOppositeEdge) {
    struct Case {
        int window;
        int position;
        int y;
    };
    // Positions 0, 1 and 2 are top, middle and bottom; 5 keeps the one before, so the fourth case
    // stays at 200. Window 1 swaps the edges, 0 giving 390 and 2 giving 10, while window 2 does
    // not.
    const std::vector<Case> cases{{0, 5, 390}, {0, 0, 10},  {0, 1, 200}, {0, 5, 200}, {0, 2, 390}, {1, 5, 10},
                                  {1, 0, 390}, {1, 1, 200}, {1, 2, 10},  {2, 0, 10},  {2, 2, 390}};
    Script story;
    for (int number = 0; const Case& c : cases) {
        // The first hiding alone would let the next message bring the old windows back. The second
        // one makes the game forget them, so only one box is on the screen to be measured.
        story += {hide_message(), hide_message(),
                  say(std::to_string(number++)).in_window(c.window).position(c.position)};
    }
    TestPlayer player{game_with(story)};
    for (int number = 0; const Case& c : cases) {
        const std::string text = std::to_string(number++);
        EXPECT_EQ(area_of(show(player, text), kMessageBoxColor), (Area{20, c.y, 920, 140})) << text;
        // The text starts 20 pixels right of and below the corner of its box.
        EXPECT_EQ(player.line(text).position, (Vec2{40, static_cast<float>(c.y + 20)})) << text;
    }
}

TEST(MessageBox, ShowsOnlyThePartsThatItsMessageAsksFor) {
    TestPlayer player{
        game_with({say("a").by("Ann", kPureGreen).face("ann.png"), say("b"), say("c").by("Bob").without_box(),
                   say("d").by("Eve").as_credits(), say("e"), say("").by("Cid").face("ann.png")})};
    EXPECT_EQ(area_of(show(player, "a"), kNameBoxColor), kNameBox);
    EXPECT_THAT(player.texts(), ElementsAre("a", "Ann"));
    // The name is drawn after the text, so it is the last line.
    EXPECT_EQ(player.lines().back().color, kPureGreen);

    Picture screen = show(player, "b");
    EXPECT_EQ(area_of(screen, kNameBoxColor), kNowhere);
    EXPECT_EQ(area_of(screen, kFaceColor), kNowhere);
    EXPECT_THAT(player.texts(), ElementsAre("b"));

    // Leaving out the box takes the name's box away as well, but the name is still written.
    screen = show(player, "c");
    EXPECT_EQ(area_of(screen, kMessageBoxColor), kNowhere);
    EXPECT_EQ(area_of(screen, kNameBoxColor), kNowhere);
    EXPECT_THAT(player.texts(), ElementsAre("c", "Bob"));

    show(player, "d");
    // A message shown as credits leaves only its name among the texts.
    EXPECT_THAT(player.texts(), ElementsAre("Eve"));
    show(player, "e");
    EXPECT_THAT(player.texts(), ElementsAre("e"));

    // Without a text there is no face.
    player.tap();
    EXPECT_EQ(area_of(player.screen(), kMessageBoxColor), kMessageBox);
    EXPECT_EQ(area_of(player.screen(), kFaceColor), kNowhere);
    EXPECT_THAT(player.texts(), ElementsAre("Cid"));
}

TEST(MessageBox, TheNameIsCentredInItsBoxOrStartsAtItsOffset) {
    for (const bool is_center : {true, false}) {
        TestPlayer player{game_with(say("a").by("你好")).system([&](packer::System& system) {
            system.ui_msg.win_name.is_center = is_center;
            system.ui_msg.win_name.text_x = 7;
            system.ui_msg.win_name.text_y = 3;
        })};
        // The name box starts at 40 and is 200 wide, so its middle is at 140. Two characters of 28
        // pixels are 56 wide and start at 140 - 28 = 112. When centred, the name ignores the
        // offsets 7 and 3.
        show(player, "a");
        // Each of the two characters is as wide as the font's size.
        EXPECT_EQ(player.line("你好").position, (is_center ? Vec2{40 + 100 - 28, 350} : Vec2{47, 353}));
    }
}

TEST(MessageBox, AFaceStandsInABottomCornerAndAtTheLeftPushesEveryLineAside) {
    TestPlayer player{game_with(
        {say(R"(a\Nb)").face("ann.png"), say("c").face_at_right("ann.png"), say("d").face("missing.png")})};
    // The face stands on the lower edge of the screen, 540 - 160 = 380, and moves the text by its
    // own width.
    EXPECT_EQ(area_of(show(player, "ab"), kFaceColor), (Area{0, 380, 121, 160}));
    EXPECT_EQ(player.line("a").position.x, 40 + 121);
    EXPECT_EQ(player.line("b").position.x, 40 + 121);

    // At the right it starts at 960 - 121 = 839 and leaves the text where it was.
    EXPECT_EQ(area_of(show(player, "c"), kFaceColor), (Area{839, 380, 121, 160}));
    EXPECT_EQ(player.line("c").position.x, 40);

    EXPECT_EQ(area_of(show(player, "d"), kFaceColor), kNowhere);
    // A face that cannot be loaded still moves the text, by a fixed 64 pixels.
    EXPECT_EQ(player.line("d").position.x, 40 + 64);
}

TEST(MessageBox, AFaceLiesOverItsFrameAndBothOverTheBoxesOfEveryWindow) {
    const Script story{say("a").by("Ann").face("ann.png"),
                       say("b").by("Bob").in_window(1).position(0).box("tall.png")};
    TestPlayer player{with_frame(game_with(story), 1)};
    const Picture screen = show(player, "b");
    EXPECT_EQ(area_of(screen, kFaceColor), (Area{0, 380, 121, 160}));
    // The full extent is measured although the face covers much of the frame, because the frame
    // shows above it and to its right.
    EXPECT_EQ(area_of(screen, kFrameColor), (Area{0, 330, 150, 200}));
    // The frame covers the name box up to x = 150, which leaves 90 of the pixels up to 240.
    EXPECT_EQ(area_of(screen, kNameBoxColor), (Area{150, 350, 90, 40}));
    // The second window's picture covers the box from 20 to 620, so 320 pixels remain up to 940.
    EXPECT_EQ(area_of(screen, kMessageBoxColor), (Area{620, 390, 320, 140}));
    EXPECT_THAT(player.texts(), ElementsAre("ab", "Ann", "Bob"));  // from the back to the front

    // The game is stopped before its files are written anew, and the restart reads them with the
    // other style.
    player.stop();
    with_frame(game_with(story), 0).write(player.game_dir());
    player.restart();
    EXPECT_EQ(area_of(show(player, "a"), kFrameColor), kNowhere);
}

TEST(MessageBox, IsPlacedForThePictureThatItHadBeforeTheMessage) {
    TestPlayer player{game_with({say("a").box("tall.png").position(1), say("b").box("tall.png"), say("c"),
                                 say("d").box("missing.png"), say("e")})};
    // The middle is worked out with the old height: (540 - 140) / 2 = 200. For the new height of
    // 200 it would be 170.
    EXPECT_EQ(area_of(show(player, "a"), kTallBoxColor), (Area{20, 200, 600, 200}));
    EXPECT_EQ(area_of(show(player, "b"), kTallBoxColor), (Area{20, 330, 600, 200}));
    // At the bottom 10 pixels stay free: 540 - 10 - 200 = 330. The box of c is 140 high but stands
    // where the tall one did.
    EXPECT_EQ(area_of(show(player, "c"), kMessageBoxColor), (Area{20, 330, 920, 140}));

    EXPECT_EQ(area_of(show(player, "d"), kMessageBoxColor), kNowhere);
    // Without a box the text is still placed as if the box of c were there, at 390 + 20.
    EXPECT_EQ(player.line("d").position, (Vec2{40, 410}));
    EXPECT_EQ(area_of(show(player, "e"), kMessageBoxColor), kMessageBox);
}

TEST(MessageBox, APositionOfItsOwnMovesAllButTheFaceAndItsFrame) {
    TestPlayer player{with_frame(game_with({say("a").by("Ann").face("ann.png").at(30, 100), say("b")}), 1)};
    const Picture screen = show(player, "a");
    EXPECT_EQ(area_of(screen, kMessageBoxColor), (Area{30, 100, 920, 140}));
    // The name box keeps its distance from the box: 20 to the right and 40 up.
    EXPECT_EQ(area_of(screen, kNameBoxColor), (Area{50, 60, 200, 40}));
    // The face has not moved, yet it still pushes the text aside by its 121 pixels.
    EXPECT_EQ(player.line("a").position, (Vec2{50 + 121, 120}));
    EXPECT_EQ(player.line("Ann").position.y, 60);
    EXPECT_EQ(area_of(screen, kFrameColor), (Area{0, 330, 150, 200}));
    EXPECT_THAT(player.log(), Contains("高级显示文本，坐标输入为 X:30 Y:100 textX:20 textY:20"));

    // The position holds for one message; the next one is back at the bottom.
    EXPECT_EQ(area_of(show(player, "b"), kMessageBoxColor), kMessageBox);
}

TEST(MessageBox, WithoutItsPicturesThreeLinesAndTheNameAreStillOnTheScreen) {
    TestPlayer player{GameBuilder{}.story(1, say(R"(a\Nb\Nc)").by("Ann"))};
    show(player, "abc");
    // Must stop the test when it fails, as the loop below would pass with no lines at all.
    ASSERT_THAT(player.texts(), ElementsAre("a", "b", "c", "Ann"));
    for (const auto& line : player.lines()) {
        EXPECT_GE(line.position.x, 0) << line.text;
        EXPECT_THAT(line.position.y, testing::AllOf(testing::Ge(0), testing::Le(540 - 40))) << line.text;
    }
}

TEST(MessageBox, HidingTakesEveryWindowAwayAndTheNextMessageBringsThemBack) {
    const Script both{say("a").by("Ann").face("ann.png"), say("b").in_window(1)};
    TestPlayer player{with_frame(game_with({both, hide_message(), wait(20), say("c").in_window(1),
                                            hide_message(), hide_message(), say("d").in_window(1)}),
                                 1)};
    show(player, "b");
    EXPECT_THAT(player.texts(), ElementsAre("a", "b", "Ann"));

    // The tap dismisses b, and the wait after the hiding leaves time to see the empty screen.
    player.tap();
    EXPECT_THAT(player.platform().canvas().draw_list(), IsEmpty());

    EXPECT_EQ(area_of(show(player, "c"), kFrameColor), (Area{0, 330, 150, 200}));
    // The message in window 1 brings window 0 back with its text and name, though nothing new was
    // said there.
    EXPECT_THAT(player.texts(), ElementsAre("a", "c", "Ann"));

    // The second hiding found nothing to bring back.
    show(player, "d");
    EXPECT_THAT(player.texts(), ElementsAre("d"));
}

TEST(MessageBox, AClickThatHidesItLeavesTheTextAndLastsUntilItsNextMessage) {
    const auto second = [](std::string_view text) { return say(text).by("Ann").face("ann.png").position(1); };
    TestPlayer player{
        game_with({second("a").in_window(1, /*click_hides=*/true), say("b"), second("c").in_window(1)})};
    Picture screen = show(player, "b");
    EXPECT_EQ(area_of(screen, kMessageBoxColor), kMessageBox);
    EXPECT_EQ(area_of(screen, kNameBoxColor), kNowhere);
    EXPECT_EQ(area_of(screen, kFaceColor), kNowhere);
    // The click took away the box, the name box and the face of window 1, but not its two texts.
    EXPECT_THAT(player.texts(), ElementsAre("b", "a", "Ann"));

    screen = show(player, "c");
    // Both boxes are on the screen again, one from 200 and one down to 530, so the colour spans
    // 330 pixels.
    EXPECT_EQ(area_of(screen, kMessageBoxColor), (Area{20, 200, 920, 330}));
    EXPECT_EQ(area_of(screen, kNameBoxColor), (Area{40, 160, 200, 40}));
    EXPECT_EQ(area_of(screen, kFaceColor), (Area{0, 380, 121, 160}));
}

TEST(MessageBox, TakesAnyIndexAndPosition) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Offsets are added to these numbers, which lie at or near the ends of an int. The return to
    // the title ends the game, since the loop that game_with appends would never let read_to_end
    // finish.
    TestPlayer player{game_with({say("a").in_window(kMost).at(kMost, -kMost).by("Ann"),
                                 say("b").in_window(-kMost + 1), say("c"), return_to_title()})};
    EXPECT_THAT(player.read_to_end(), ElementsAre("a", "b", "c"));
}

TEST(MessageBox, EndlessBoxesAndNamesDoNotPileUp) {
    Script story{set_string(0, std::string(5000, 'n'))};
    // Each message goes to a window of its own and has a name of 5,000 letters.
    for (int index = 1; index <= 100; ++index) story += say("").by(R"(\T[1])").in_window(index);
    TestPlayer player{game_with({story, say("a").in_window(101)})};
    show(player, "a");
    const std::vector<std::string> texts = player.texts();
    // Names are cut to 1,024 letters, and only 63 of the 100 are still drawn. The newest message
    // must not be among those dropped.
    EXPECT_EQ(std::ranges::count(texts, std::string(1024, 'n')), 63);
    EXPECT_THAT(texts, Contains("a"));
}

}  // namespace
}  // namespace avg
