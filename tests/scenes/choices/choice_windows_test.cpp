/*
 * Plays short stories that end in choices and checks where the buttons lie, which press answers
 * them and how a countdown ends them. game_with() wraps a story in a game with the pictures
 * needed, and each option writes its number to kAnswer, so a test reads from that variable which
 * option ran. Layout is checked through areas of one colour on the drawn screen.
 */
#include <gmock/gmock.h>

#include "packer/script.h"
#include "support/pixels.h"
#include "support/sound_level.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kAnswer = 0;
constexpr int kTimeRanOut = 99;
constexpr Color kBarColor{80, 80, 80, 255};
constexpr Color kFillColor{0, 200, 0, 255};

// In the global button list.
enum ImageButton { kRedSquare = 1, kBlueSquare, kHalfClear, kWithoutPictures };

// The buttons are added in the order of ImageButton, whose numbers refer to them; the last names a
// picture that is not supplied. The endless loop after the story keeps the game running, so the
// results can still be read.
GameBuilder game_with(const Script& story) {
    Picture half_clear({100, 100}, kPureBlue);
    // Makes the left half transparent, to test presses on the clear part of a button.
    for (int y = 0; y < 100; ++y) std::ranges::fill(half_clear.row(y).first(50), kTransparent);
    return standard_game()
        .picture("Graphics/Button/red.png", {100, 100}, kPureRed)
        .picture("Graphics/Button/blue.png", {100, 100}, kPureBlue)
        .resource("Graphics/Button/half.png", half_clear.encode_png())
        .picture("Graphics/Other/bar.png", {240, 20}, kBarColor)
        .picture("Graphics/Other/fill.png", {240, 10}, kFillColor)
        .button({"red.png", "red.png"})
        .button({"blue.png", "blue.png"})
        .button({"half.png", "half.png"})
        .button({"missing.png", "missing.png"})
        .story(1, {story, loop(wait(1))});
}

// Each option stores its number, counted from 1.
std::vector<TextOption> options(std::initializer_list<const char*> labels) {
    std::vector<TextOption> list;
    for (int number = 1; const char* label : labels) list.push_back({label, set(kAnswer, number++)});
    return list;
}

// Skips texts of one character, so the message "a" does not count as a label.
std::vector<float> label_heights(TestPlayer& player) {
    std::vector<float> heights;
    for (const auto& line : player.lines()) {
        if (line.text.size() > 1) heights.push_back(line.position.y);
    }
    return heights;
}

TEST(TextChoice, IsCentredInTheRoomThatTheMessageBoxLeaves) {
    struct Case {
        const char* name;
        Script before;
        int top;
    };
    // The rows take 3 x 48 + 2 x 12, and the box 140 + 10.
    const std::vector<Case> cases{
        {"no message", {}, 186},
        {"a box", say("a"), 111},
        {"a box at the top", say("a").position(0), 111},
        {"a hidden box", {say("a"), hide_message()}, 186},
        {"a message without a box", say("a").without_box(), 186},
        {"a lower box", say("a").box("name.png"), 161},
    };
    // Without a box the top is (540 - 168) / 2 = 186, and with one (540 - 150 - 168) / 2 = 111.
    // The lower box takes 50, which gives 161. A box at the top of the screen leaves the same rows
    // as one at the bottom.
    for (const auto& [name, before, top] : cases) {
        TestPlayer player{game_with({before, choice(options({"one", "two", "three"}))})};
        player.play_until_choice();
        EXPECT_EQ(area_of(player.screen(), kChoiceButton.color()), (Area{280, top, 400, 168})) << name;
        EXPECT_THAT(label_heights(player), ElementsAre(top, top + 60, top + 120)) << name;
    }
}

TEST(TextChoice, AnOddRemainderIsTruncatedTowardZero) {
    // Two rows take 108. (541 - 108) / 2 is 216.5 and gives 216; (101 - 108) / 2 is -3.5 and gives
    // -3, where rounding down would give -4.
    for (const auto& [height, top] : {std::pair{541, 216}, {101, -3}}) {
        TestPlayer player{game_with(choice(options({"one", "two"}))).design_size({960, height})};
        player.play_until_choice();
        EXPECT_THAT(label_heights(player), ElementsAre(top, top + 60));
    }
}

TEST(TextChoice, LabelsAreExpandedAndCentred) {
    // \T[1] reads string 0, and what follows the slash in the second label is not shown.
    TestPlayer player{game_with({set_string(0, "好"), choice(options({R"(你\T[1])", "go/c0c0/note"}))})};
    player.play_until_choice();
    EXPECT_THAT(player.texts(), ElementsAre("你好", "go"));
    EXPECT_EQ(player.lines().front().position.x, 480 - 28);
}

TEST(TextChoice, OnlyAPressThatBeginsOnAButtonAnswersAndClicks) {
    TestPlayer player{game_with(choice(options({"one", "two"})))};
    player.play_until_choice();
    // The rows span 216 to 264 and 276 to 324, so 270 hits neither.
    player.tap({480, 270});  // between the two
    EXPECT_EQ(player.sound_level(), 0);

    player.press();
    player.tick();
    // The press began in the gap. Moving onto the second button lights it up and plays the move
    // sound, but the release does not answer.
    player.move({480, 300});
    player.tick();
    EXPECT_EQ(area_of(player.screen(), kChoiceButton.hover_color()), (Area{280, 276, 400, 48}));
    EXPECT_THAT(player.sound_level(), Level(kMoveSound.level));
    player.release({480, 300});
    player.tick();
    EXPECT_EQ(area_of(player.screen(), kChoiceButton.hover_color()), kNowhere);
    ASSERT_TRUE(player.is_choosing());

    // A press that begins on the button answers at once, without waiting for the release.
    player.press({480, 300});
    player.tick();
    EXPECT_EQ(player.variable(kAnswer), 2);
    EXPECT_THAT(player.sound_level(), Level(kClickSound.level));
    EXPECT_THAT(player.platform().canvas().draw_list(), IsEmpty());
}

TEST(TextChoice, ThePressThatDismissesAMessageOrAnswersAChoiceAnswersNoFurtherOne) {
    TestPlayer player{game_with(
        {say("a").without_box(), choice(options({"one"})), set(kAnswer, 0), choice(options({"again"}))})};
    player.play_until_message("a");
    player.tick(5);
    for (const char* label : {"one", "again"}) {
        // A single option spans 246 to 294, so each new button appears right under the held press.
        // It must not be answered by it, even after 90 ticks.
        player.press({480, 270});
        player.tick(90);  // into fast reading
        player.release({480, 270});
        player.tick();
        EXPECT_THAT(player.texts(), ElementsAre("a", label));
    }
}

TEST(TextChoice, WithoutPicturesItsButtonsAreBlankAndStillAnswer) {
    TestPlayer player{GameBuilder{}.story(1, {choice(options({"one", "two"})), wait(100)})};
    player.play_until_choice();
    EXPECT_THAT(label_heights(player), ElementsAre(157, 157 + 125));
    // The blank button begins between 378 and 382, and it answers although nothing is drawn.
    player.tap({378, 300});
    EXPECT_TRUE(player.is_choosing());
    player.tap({382, 300});
    EXPECT_EQ(player.variable(kAnswer), 2);
}

TEST(TextChoice, OfferedOptionsCloseRanksAndKeepTheirNumbers) {
    for (const Inst code : {Inst::TEXT_CHOICE_EX, Inst::TEXT_CHOICE_EX2}) {
        auto list = options({"one", "two", "three"});
        list[1].offered_if = var(5) == 1;
        TestPlayer player{game_with({choice(list).as(code), choice(list).at(100, 50).as(code)})};
        player.play_until_choice();
        // The second option is not offered, so two rows remain: (540 - 108) / 2 = 216.
        EXPECT_EQ(area_of(player.screen(), kChoiceButton.color()), (Area{280, 216, 400, 108}));
        player.choose("one");
        EXPECT_EQ(player.variable(kAnswer), 1);

        EXPECT_EQ(area_of(player.screen(), kChoiceButton.color()), (Area{100, 50, 400, 108}));
        EXPECT_THAT(player.texts(), ElementsAre("one", "three"));
        // The second row now spans 110 to 158 and holds "three", which still stores 3 and not 2.
        player.tap({110, 120});
        EXPECT_EQ(player.variable(kAnswer), 3);
    }
}

TEST(ImageChoice, TheLaterButtonLiesOnTopAndWinsWhereItIsOpaque) {
    const Script buttons = image_choice({{kRedSquare, 100, 100, set(kAnswer, 1)},
                                         {1000, 100, 100, set(kAnswer, 2)},
                                         {kBlueSquare, 150, 100, set(kAnswer, 3)},
                                         {kHalfClear, 100, 150, set(kAnswer, 4)},
                                         {kWithoutPictures, 500, 100, set(kAnswer, 5)}});
    TestPlayer player{game_with(loop({buttons, wait(1)}))};
    player.play_until_choice();
    // Blue covers the right half of red. The clear half of the last square lies over red's left
    // half and lets it show.
    EXPECT_EQ(area_of(player.screen(), kPureRed), (Area{100, 100, 50, 100}));
    EXPECT_EQ(area_of(player.screen(), kPureBlue), (Area{150, 100, 100, 150}));

    // The misses come first, while kAnswer is still 0, because a miss leaves the previous answer
    // in place. At 170, 170 three buttons overlap and the last one wins; at 120, 170 that one is
    // clear, and red gets the tap.
    const std::vector<std::pair<Vec2, int>> taps{{{120, 220}, 0}, {{535, 110}, 0}, {{120, 170}, 1},
                                                 {{170, 120}, 3}, {{170, 170}, 4}, {{530, 130}, 5}};
    for (const auto& [point, answer] : taps) {
        player.play_until_choice();
        player.tap(point);
        EXPECT_EQ(player.variable(kAnswer), answer) << point.x << ", " << point.y;
    }
}

TEST(Choices, ImagesLieUnderTheMessageBoxAndTextsOverIt) {
    TestPlayer player{game_with(
        {say("a"), image_choice({{kRedSquare, 500, 340, {}}}), choice(options({"one"})).at(500, 370)})};
    player.play_until_choice();
    // The box covers the screen from 390 down, so the upper 50 rows of the picture are left.
    EXPECT_EQ(area_of(player.screen(), kPureRed), (Area{500, 340, 100, 50}));
    // Lies on the part of the picture that the box covers, and still answers.
    player.tap({550, 420});
    EXPECT_EQ(area_of(player.screen(), kChoiceButton.color()), (Area{500, 370, 400, 48}));
}

// Two seconds are 120 ticks.
Script timed(std::vector<TextOption> list) {
    return choice(std::move(list))
        .timeout(2, set(kAnswer, kTimeRanOut))
        .time_bar("bar.png", "fill.png", 300, 250);
}

TEST(Countdown, EmptiesItsBarOverTheButtonsAndEndsTheChoiceOnItsLastTick) {
    TestPlayer player{game_with(timed(options({"one"})))};
    player.play_until_choice();
    EXPECT_EQ(area_of(player.screen(), kFillColor), (Area{300, 250, 240, 10}));
    player.tick(30);
    // 90 of the 120 ticks are left, so the fill is 240 x 90 / 120 = 180 wide. The bar behind it
    // keeps its full width.
    EXPECT_EQ(area_of(player.screen(), kFillColor), (Area{300, 250, 180, 10}));
    EXPECT_EQ(area_of(player.screen(), kBarColor), (Area{300, 250, 240, 20}));
    // Brings the count to 119, one tick before the end.
    player.tick(89);
    EXPECT_EQ(player.variable(kAnswer), 0);

    // On the last tick the countdown goes first: the press neither answers nor clicks.
    player.press({480, 270});  // too late
    player.tick();
    EXPECT_EQ(player.variable(kAnswer), kTimeRanOut);
    EXPECT_EQ(player.sound_level(), 0);
    EXPECT_THAT(player.platform().canvas().draw_list(), IsEmpty());
}

TEST(Countdown, GoesWithItsAnswerAndEndsNoLaterChoice) {
    TestPlayer player{game_with({timed(options({"one"})), choice(options({"left", "right"}))})};
    player.play_until_choice();
    // Answers just before the end, then runs far past it. The old countdown must neither overwrite
    // the 1 nor close the second choice.
    player.tick(118);
    player.tap({480, 270});
    player.tick(200);
    EXPECT_EQ(player.variable(kAnswer), 1);
    EXPECT_THAT(player.texts(), ElementsAre("left", "right"));
    EXPECT_EQ(area_of(player.screen(), kBarColor), kNowhere);
}

TEST(Choices, WithoutAButtonWaitOnlyForACountdownAndNeverTakeAnOldAnswer) {
    auto none = options({"hidden"});
    none[0].offered_if = var(5) == 1;
    TestPlayer player{game_with({choice(options({"one"})), set(kAnswer, 0), choice(none), choice({}),
                                 image_choice({{-1, 0, 0, set(kAnswer, 1)}}), timed(none)})};
    player.choose("one");
    // The three choices before the timed one have nothing to press and no countdown, so the story
    // passes them without waiting. The timed one then runs its full length, and the result is its
    // own and not the 1 of the image choice.
    EXPECT_EQ(player.run_until([&] { return player.variable(kAnswer) != 0; }), 120 - 1);
    EXPECT_EQ(player.variable(kAnswer), kTimeRanOut);
}

}  // namespace
}  // namespace avg
