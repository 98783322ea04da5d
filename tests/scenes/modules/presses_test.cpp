#include "scenes/screens.h"
#include "support/pixels.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;

constexpr int kTouched = 1;
constexpr int kAnswer = 2;
// Where the one option of a choice stands.
constexpr Vec2 kOption{480, 270};

Cond touching_anywhere(Touch touch) {
    return touching(0, 0, 960, 540, touch);
}

// A story that reads the clock gives the rest of the tick and the next to each read, here in a story that it
// calls.
TEST(Presses, ThatBeginInTheTicksOfAStorysRequestsAreEachSeenOnce) {
    constexpr int kBadgeTaps = 3;
    constexpr skin::Box kBadge{100, 100, 60, 60};
    const Script year = set(5, date_part(DatePart::Year));
    const Script month = set(6, date_part(DatePart::Month));
    for (const auto& [clocks, reads] : {std::pair{1, year}, std::pair{2, Script{year, month}}}) {
        for (int offset = 0; offset < 4; ++offset) {
            SCOPED_TRACE(testing::Message() << clocks << " clocks, " << offset);
            GameBuilder game = standard_game();
            add_other(game, "badge", kBadge, kPureRed);
            TestPlayer player{
                game.float_button({.x = kBadge.x,
                                   .y = kBadge.y,
                                   .element_list = {{.image = "badge"}},
                                   .event_list = add(kBadgeTaps, 1)})
                    .story(1, {show_float_buttons(true), call(2)})
                    .story(2, loop({reads, if_(touching_anywhere(Touch::JustPressed), add(kTouched, 1))}))};
            player.run_into_story(2);

            for (int taps = 0; taps < 10; ++taps) {
                player.tick(offset);
                player.tap(kBare);
                player.tap(kBadge.centre());
            }
            player.tick(4);
            EXPECT_EQ(player.variable(kTouched), 10);
            EXPECT_EQ(player.variable(kBadgeTaps), 10);
        }
    }
}

// Three areas of the story's touch tests, apart from each other.
constexpr skin::Box kAreaA{100, 100, 120, 120};
constexpr skin::Box kAreaB{400, 100, 120, 120};
constexpr skin::Box kAreaC{700, 100, 120, 120};

Cond just_pressed(const skin::Box& area) {
    return touching(area.x, area.y, area.width, area.height, Touch::JustPressed);
}

constexpr int kTouchedB = 10;
constexpr int kTouchedC = 11;
constexpr int kDone = 12;

// A read of the clock, which raises a request.
Script read_clock() {
    return set(9, date_part(DatePart::Second));
}

struct Slide {
    std::string_view name;
    Vec2 from;
    Vec2 to;
};

// The press is decided by where it began, whichever tick it is new in: pressed on a button and moved at once
// onto a touch area, the button takes it.
TEST(Presses, GoToWhatTheyBeganOnThoughTheFingerMovesAtOnce) {
    constexpr int kHeld = 5;
    constexpr int kBadgeTaps = 6;
    constexpr skin::Box kBadge{100, 400, 60, 60};
    GameBuilder game = with_system_buttons(standard_game());
    add_other(game, "badge", kBadge, kPureRed);
    const Script count = {if_(touching(kAreaA.x, kAreaA.y, kAreaA.width, kAreaA.height), add(kHeld, 1)),
                          if_(just_pressed(kAreaA), add(kTouched, 1))};
    TestPlayer player{game.float_button({.x = kBadge.x,
                                         .y = kBadge.y,
                                         .element_list = {{.image = "badge"}},
                                         .event_list = add(kBadgeTaps, 1)})
                          .story(1, {show_float_buttons(true), loop({read_clock(), count, read_clock()})})};
    player.run_into_story(3);

    int switched = 0;
    for (const auto& [name, from, to] :
         {Slide{"the automatic reading switch", kAutoSwitch.centre(), kAreaA.centre()},
          Slide{"a floating button", kBadge.centre(), kAreaA.centre()}}) {
        SCOPED_TRACE(name);
        for (int press = 0; press < 10; ++press) {
            const bool was_auto = GameSystem::Instance().auto_;
            player.tick(press % 4);
            player.press(from);
            player.move(to);
            player.tick(30);
            player.release(to);
            player.tick(3);
            switched += GameSystem::Instance().auto_ != was_auto ? 1 : 0;
        }
        EXPECT_EQ(player.variable(kHeld), 0);
        EXPECT_EQ(player.variable(kTouched), 0);
    }
    EXPECT_EQ(switched, 10);
    EXPECT_EQ(player.variable(kBadgeTaps), 10);
}

struct Window {
    std::string_view name;
    Script opening;
    Vec2 pressed;  // where a press acts
};

std::vector<Window> windows() {
    return {
        {"an option", choice({{"go", set(kAnswer, 1)}}), kOption},
        {"a custom screen's button", menu(0), kChoiceButton.centre()},
        {"the game menu's back entry", menu(Constant::MENUID_GAMEMENU), kMenuBack.centre()},
        {"the settings' close button", menu(Constant::MENUID_SETTING), kClose.centre()},
    };
}

GameBuilder game_with(const Script& story) {
    return standard_game().custom_screen({.controls = {{.click_events = back_to_game()}}}).story(1, story);
}

// Pressed on a window, held until the window has closed, and let go.
void hold_on(TestPlayer& player, Vec2 point, int ticks) {
    player.press(point);
    player.tick(ticks);
    player.release(point);
    player.tick(2);
}

TEST(Presses, ThatAWindowTakesAreNotSeenByATouchAreaUnderIt) {
    for (const auto& [name, opening, pressed] : windows()) {
        SCOPED_TRACE(name);
        TestPlayer player{game_with(
            {wait(5), opening, loop({if_(touching_anywhere(Touch::Held), add(kTouched, 1)), wait(1)})})};
        player.run_into_story(10);

        hold_on(player, pressed, 36);
        EXPECT_EQ(player.variable(kTouched), 0);
        // The window did what it was pressed for, and the story goes on under it.
        EXPECT_EQ(player.variable(kAnswer), name == "an option" ? 1 : 0);
        hold_on(player, kBare, 5);
        EXPECT_GT(player.variable(kTouched), 0);
    }
}

TEST(Presses, ThatAWindowTakesReadNothingFast) {
    for (const auto& [name, opening, pressed] : windows()) {
        SCOPED_TRACE(name);
        TestPlayer player{game_with({wait(5), opening, say("first"), say("second")})};
        player.run_into_story(10);

        hold_on(player, pressed, 150);
        EXPECT_EQ(player.message(), "first");
        // Held on the story's own screen, a press still reads fast.
        hold_on(player, kBare, 150);
        EXPECT_EQ(player.message(), std::nullopt);
    }
}

// The press that a button took ends with its release, also where that falls in a fade, which counts nothing:
// the next press is the story's.
TEST(Presses, AfterOneThatAButtonTookAreTheStorysAgainThoughItEndedInAFade) {
    struct Case {
        std::string_view name;
        GameBuilder game;
        Vec2 pressed;
    };
    const Script story = {say("first"), say("second"), say("third")};
    for (const auto& [name, game, pressed] :
         {Case{"an option before a faded jump",
               game_with({wait(5), choice({{"go", {}}}), jump(2, /*fade_screen=*/true)}).story(2, story),
               kOption},
          Case{"the title's new game", titled_game().story(1, story), kTitleNewGame.centre()}}) {
        SCOPED_TRACE(name);
        TestPlayer player{game};
        if (name == "the title's new game") {
            player.run_to_title();
        } else {
            player.run_into_story(10);
        }

        player.tap(pressed);
        player.tick(3);
        player.press(kBare);
        player.tick(250);
        EXPECT_NE(player.message(), "first");
        player.release(kBare);
    }
}

TEST(Presses, ThatAMenuEntryTakesSwipeNothing) {
    TestPlayer player{with_system_buttons(standard_game()).story(1, {say("first"), say("second")})};
    player.run_into_story(10);
    player.tap(kMenuSwitch.centre());
    ASSERT_EQ(player.pixel(kBare), kMenuColor);

    player.drag(kMenuTextLog.centre(), Vec2{kMenuTextLog.centre().x - 200, kMenuTextLog.centre().y});
    player.tick(2);
    EXPECT_EQ(player.pixel(kBare), kTextLogColor);
    player.drag({500, 300}, {300, 300});
    EXPECT_NE(player.pixel(kBare), kTextLogColor);
}

}  // namespace
}  // namespace avg
