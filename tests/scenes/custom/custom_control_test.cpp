/*
 * Builds custom screens out of strings, numbers, pictures, bars and buttons, and checks through
 * pixels, texts and the log how they follow the script's variables. A helper strings the given
 * steps into the screen's script with one tick between them, so a test runs two or three ticks
 * into the story, looks, and then ticks on to the next step. The checks depend on that count: one
 * tick more would already show the next step's state.
 */
#include "scenes/screens.h"
#include "support/pixels.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using packer::ControlKind;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr skin::Box kSquare{0, 0, 100, 100};

// A screen whose script runs one of `steps` a tick. The game's pictures are squares named after their colour,
// and its three buttons are red, green and blue at rest.
GameBuilder game_of(std::vector<packer::Control> controls, const std::vector<Script>& steps = {}) {
    GameBuilder game;
    for (const auto& [name, color] :
         {std::pair{"red", kPureRed}, {"green", kPureGreen}, {"blue", kPureBlue}}) {
        add_other(game, name, kSquare, color);
        // Controls refer to a button by its place in this list, so the order counts: 0 is red, 1
        // is green and 2 is blue.
        game.picture(std::string("Graphics/Button/") + name, kSquare.size(), color).button({name, "red"});
    }
    Script script;
    // The wait after a step keeps its state on the screen for a tick before the next step changes
    // it.
    for (const Script& step : steps) script += {step, wait(1)};
    return game.custom_screen({.loaded_events = script, .controls = std::move(controls)}).story(1, menu(0));
}

TEST(CustomControls, AStringFollowsItsMarkupAndItsVariable) {
    const std::string sentence = "A long line, with little i's, is still written to its very last letter.";
    TestPlayer player{
        game_of({{.ctype = ControlKind::String, .x = 30, .y = 40, .index = 2, .color = kPureGreen}},
                {set_string(2, "Go\\Ml\nd\\n\\C[255,0,0]Red\\N\\c[oops]Still\\."), set_string(2, sentence),
                 set_string(2, "")})};
    player.run_into_story(2);

    // The raw line feed and \M vanish from "Gold", \n begins a new line, the malformed \c[oops] is
    // dropped, and \. stays as plain text.
    ASSERT_THAT(player.texts(), ElementsAre("Gold", "Red", "Still\\."));
    const std::vector<TestPlayer::TextLine> lines = player.lines();
    EXPECT_EQ(lines[0].position, (Vec2{30, 40}));
    EXPECT_EQ(lines[0].color, kPureGreen);
    EXPECT_EQ(lines[1].position.x, 30);
    EXPECT_EQ(lines[1].color, kPureRed);

    player.tick();
    EXPECT_THAT(player.texts(), ElementsAre(sentence));
    player.tick();
    EXPECT_THAT(player.texts(), ElementsAre());
}

TEST(CustomControls, ANumberIsTextUnlessItsDigitsLoad) {
    const auto number = [](int y, bool use_digits, std::string strip) {
        return packer::Control{
            .ctype = ControlKind::Variable, .y = y, .use_index = use_digits, .image01 = std::move(strip)};
    };
    // A strip is used only if the control asks for digits and the picture loads; the first two
    // controls fall back to text.
    TestPlayer player{game_of({number(0, false, "red"), number(50, true, "missing"), number(100, true, "red"),
                               number(200, true, "Graphics/Button/blue")},
                              {set(0, -12), set(0, 4500)})};
    player.run_into_story(2);
    EXPECT_THAT(player.texts(), ElementsAre("-12", "-12"));

    player.tick();
    EXPECT_THAT(player.texts(), ElementsAre("4500", "4500"));
    // A strip holds ten digits, so a 100 pixel one gives 10 pixels each; "4500" ends at x = 40,
    // where the black begins.
    EXPECT_EQ(player.pixel({39, 150}), kPureRed);
    EXPECT_EQ(player.pixel({41, 150}), kBlack);
    EXPECT_EQ(player.pixel({39, 250}), kPureBlue);
}

TEST(CustomControls, APictureFollowsItsNameAndItsPosition) {
    // The unknown kind 9 in the middle must not stop the control after it from being drawn. That
    // last control takes 3 and 4 as the numbers of the variables holding its position.
    TestPlayer player{game_of(
        {{.ctype = ControlKind::Picture, .image01 = "blue"},
         {.ctype = ControlKind{9}},
         {.ctype = ControlKind::Picture, .x = 3, .y = 4, .use_var_position = true, .use_string_path = true}},
        {set_string(0, "red"),
         {set_string(0, "green"), set(3, 200), set(4, 300)},
         set_string(0, ""),
         set_string(0, "missing")})};
    player.run_into_story(2);
    // Variables 3 and 4 are still 0, so the red square covers the blue one at the origin until the
    // next step moves it away.
    EXPECT_EQ(player.pixel({50, 50}), kPureRed);

    player.tick();
    EXPECT_EQ(player.pixel({50, 50}), kPureBlue);
    EXPECT_EQ(player.pixel({200, 300}), kPureGreen);
    player.tick();
    EXPECT_EQ(player.pixel({200, 300}), kPureGreen);  // an empty name keeps the picture
    player.tick();
    EXPECT_EQ(player.pixel({200, 300}), kBlack);
}

TEST(CustomControls, ABarFollowsItsValueAndItsMaximum) {
    TestPlayer player{game_of(
        {{.ctype = ControlKind::Bar, .index = 1, .max_index = 2, .image01 = "red", .image02 = "green"}},
        {{set(1, 3), set(2, 10)}, set(2, 4), set(2, 0), set(1, -1)})};
    player.run_into_story(2);

    // The fill is value over maximum: 3 of 10 gives 30 pixels and 3 of 4 gives 75. A maximum of 0
    // fills the bar, unless the value is negative, which empties it.
    for (const int filled : {30, 75, 100, 0}) {
        const Picture screen = player.screen();
        int green = 0;
        while (screen.at(green, 50) == kPureGreen) ++green;
        EXPECT_EQ(green, filled);
        player.tick();
    }
    EXPECT_EQ(player.pixel({50, 50}), kPureRed);
}

TEST(CustomControls, AButtonTakesItsPicturesFromTheGlobalList) {
    TestPlayer player{game_of({{.index = 1}, {.x = 100, .index = -1}, {.x = 200, .use_index = true}},
                              {set(0, 1), {}, set(0, 2)})};
    player.run_into_story(3);
    EXPECT_EQ(player.pixel({50, 50}), kPureGreen);
    EXPECT_EQ(player.pixel({150, 50}), kPureBlue);
    // The variable counts buttons from one, unlike the index field: 1 shows red here, and 2 shows
    // green below.
    EXPECT_EQ(player.pixel({250, 50}), kPureRed);

    player.tick(3);
    EXPECT_EQ(player.pixel({250, 50}), kPureGreen);
}

TEST(CustomControls, AButtonWithoutALayoutIsLoggedAndLeftOut) {
    TestPlayer player{game_of({{.index = -4, .click_events = set(0, 1)}})};
    player.run_into_story(2);

    player.tap({10, 10});
    player.tick(5);

    EXPECT_THAT(player.log(), Contains(StartsWith("无效数据")).Times(1));
    // A negative index counts from the end of the list, so -4 with three buttons becomes -4 + 3 =
    // -1, and that result is what gets logged.
    EXPECT_THAT(player.log(), Contains("无效数据：指定的按钮索引不存在：-1"));
    EXPECT_EQ(player.variable(0), 0);
}

}  // namespace
}  // namespace avg
