#include "core/modules/module_list.h"
#include "presentation/screen/spriteset_screen.h"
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

// A floating button over the box, which counts its taps in the variable.
GameBuilder& add_counting_button(GameBuilder& game, const skin::Box& box, int taps) {
    add_other(game, "badge", box, kPureRed);
    return game.float_button(
        {.x = box.x, .y = box.y, .element_list = {{.image = "badge"}}, .event_list = add(taps, 1)});
}

// With a custom screen 0, whose one button goes back to the story.
GameBuilder game_with(const Script& story) {
    return standard_game().custom_screen({.controls = {{.click_events = back_to_game()}}}).story(1, story);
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
            TestPlayer player{
                add_counting_button(game, kBadge, kBadgeTaps)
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

// Each row is a loop of a story that tests A and B, each counting the presses that are new to it, and tests
// C, which no tap lands on.
struct Round {
    std::string_view name;
    Script body;
    bool is_called = false;
};

std::vector<Round> rounds() {
    const Script count_a = if_(just_pressed(kAreaA), add(kTouched, 1));
    const Script count_b = if_(just_pressed(kAreaB), add(kTouchedB, 1));
    const Script count_c = if_(just_pressed(kAreaC), add(kTouchedC, 1));
    const Script end_test = if_(var(kDone) == 1, break_loop());
    const Script read_a_read_b = {read_clock(), count_a, read_clock(), count_b, end_test};
    return {
        {"read; A; B", {read_clock(), count_a, count_b, end_test}},
        {"read; A; read; B", read_a_read_b},
        {"read; C; B; read; A", {read_clock(), count_c, count_b, read_clock(), count_a, end_test}},
        {"read; read; A; read; B", {read_clock(), read_clock(), count_a, read_clock(), count_b, end_test}},
        {"read; A; read; B, called", read_a_read_b, true},
        {"A; wait; B; wait", {count_a, wait(1), count_b, wait(1), end_test}},
    };
}

// However many requests the round makes, and wherever in it the area is tested, each tap is new to the area
// that it lands on once, and to no other.
TEST(Presses, ThatLandOnAnAreaAreEachNewToItOnceWhateverTheRound) {
    for (const auto& [name, body, is_called] : rounds()) {
        for (const skin::Box& tapped : {kAreaA, kAreaB}) {
            SCOPED_TRACE(testing::Message() << name << ", on " << (tapped.x == kAreaA.x ? "A" : "B"));
            GameBuilder game = standard_game();
            game.story(1, is_called ? Script{call(2)} : loop(body)).story(2, loop(body));
            TestPlayer player{game};
            player.run_into_story(3);

            // 19 ticks apart, the taps fall in every phase of each round.
            for (int tap = 0; tap < 20; ++tap) {
                player.tap(tapped.centre());
                player.tick(17);
            }
            EXPECT_EQ(player.variable(kTouched), tapped.x == kAreaA.x ? 20 : 0);
            EXPECT_EQ(player.variable(kTouchedB), tapped.x == kAreaB.x ? 20 : 0);
            EXPECT_EQ(player.variable(kTouchedC), 0);
        }
    }
}

// A and A2 overlap, each also where the other is not.
constexpr skin::Box kAreaA2{160, 160, 120, 120};
constexpr Vec2 kInBoth{190, 190};
constexpr Vec2 kInAOnly{130, 130};
constexpr Vec2 kInA2Only{250, 250};

Cond tapped(const skin::Box& area) {
    return just_pressed(area);
}
Cond held(const skin::Box& area) {
    return touching(area.x, area.y, area.width, area.height, Touch::Held);
}

// About 0.4 s apart, so that the taps fall in every phase of a round.
void tap_slowly(TestPlayer& player, Vec2 point, int tap) {
    player.tap(point);
    player.tick(20 + tap % 4);
}

// A round answers as it would if all of it ran in the tick of the tap: the tap acts once on each area that
// it lands on, and an else branch, another item of the same test or the next pass takes it no more.
TEST(Presses, ActOnceOnEachAreaAsARoundInTheirOwnTickWould) {
    struct Case {
        std::string_view name;
        Script body;
        std::vector<Vec2> taps;
        int touched;
        int touched_b;
    };
    const Script a_else_a2 = if_(tapped(kAreaA), add(kTouched, 1), if_(tapped(kAreaA2), add(kTouchedB, 1)));
    const Script either = if_(any_of({tapped(kAreaA), tapped(kAreaA2)}), add(kTouched, 1));
    const Script count_a = if_(tapped(kAreaA), add(kTouched, 1));
    const Script count_a2 = if_(tapped(kAreaA2), add(kTouchedB, 1));
    const std::vector<Vec2> ten(10, kInBoth);
    std::vector<Vec2> apart(6, kInBoth);
    apart.insert(apart.end(), 6, kInAOnly);
    apart.insert(apart.end(), 6, kInA2Only);
    for (const auto& [name, body, taps, touched, touched_b] : {
             Case{"A, else A2; wait", {a_else_a2, wait(1)}, ten, 10, 0},
             Case{"A, else A2; read", {a_else_a2, read_clock()}, ten, 10, 0},
             Case{"A or A2; wait", {either, wait(1)}, ten, 10, 0},
             Case{"A or A2; read", {either, read_clock(), read_clock()}, ten, 10, 0},
             Case{"A; read; A2; read", {count_a, read_clock(), count_a2, read_clock()}, apart, 12, 12},
             Case{"A; A2; wait", {count_a, count_a2, wait(1)}, apart, 12, 12},
             Case{"held A; read; tapped A; wait",
                  {if_(held(kAreaA), set(kAnswer, 1)), read_clock(), count_a, wait(1)},
                  std::vector<Vec2>(20, kInAOnly),
                  20,
                  0},
             Case{"held anywhere; wait; tapped A; wait",
                  {if_(touching_anywhere(Touch::Held), set(kAnswer, 1)), wait(1), count_a, wait(1)},
                  std::vector<Vec2>(10, kInAOnly),
                  10,
                  0},
             Case{"held A; wait; tapped A; wait",
                  {if_(held(kAreaA), set(kAnswer, 1)), wait(1), count_a, wait(1)},
                  std::vector<Vec2>(10, kInAOnly),
                  10,
                  0},
             Case{"held A; read; held A; read; tapped A; read",
                  {if_(held(kAreaA), set(kAnswer, 1)), read_clock(), if_(held(kAreaA), set(kAnswer, 1)),
                   read_clock(), count_a, read_clock()},
                  std::vector<Vec2>(20, kInAOnly),
                  20,
                  0},
         }) {
        SCOPED_TRACE(name);
        TestPlayer player{standard_game().story(1, loop(body))};
        player.run_into_story(3);
        for (std::size_t tap = 0; tap < taps.size(); ++tap)
            tap_slowly(player, taps[tap], static_cast<int>(tap));
        player.tick(30);
        EXPECT_EQ(player.variable(kTouched), touched);
        EXPECT_EQ(player.variable(kTouchedB), touched_b);
    }
}

// Where a button stood as the tap began decides: a picture that comes to the place later, or comes back,
// does not take the tap.
constexpr skin::Box kButton{300, 200, 100, 60};
constexpr int kPages = 3;

TEST(Presses, TurnOnePageEachThoughTheNextPagesButtonStandsAtThePlace) {
    // The pages' buttons: pictures shown in turn, pictures that both stand there throughout, or rectangles
    // of the story's own, one a pixel taller than the other.
    enum class Buttons { PicturesInTurn, PicturesThroughout, Rectangles };
    for (const Buttons buttons :
         {Buttons::PicturesInTurn, Buttons::PicturesThroughout, Buttons::Rectangles}) {
        for (const int delay : {1, 5}) {
            for (const bool reads : {false, true}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(buttons) << ", " << delay << " ticks, "
                                                << (reads ? "reads" : "waits"));
                const Script round_end = reads ? read_clock() : wait(1);
                const auto show = [](int slot) {
                    return show_picture(slot, "Other/page" + std::to_string(slot)).at(kButton.x, kButton.y);
                };
                const auto page = [&](int slot, int next) {
                    const bool in_turn = buttons == Buttons::PicturesInTurn;
                    const Cond button = buttons == Buttons::Rectangles
                                            ? touching(kButton.x, kButton.y, kButton.width,
                                                       kButton.height + slot - 6, Touch::JustPressed)
                                            : touching_picture(slot, Touch::JustPressed);
                    return loop({if_(button, {in_turn ? hide_picture(slot) : Script{}, add(kPages, 1),
                                              wait(delay), in_turn ? show(next) : Script{}, break_loop()}),
                                 round_end});
                };
                GameBuilder game = standard_game();
                add_other(game, "page6", kButton, kPureRed);
                add_other(game, "page7", kButton, kPureBlue);
                TestPlayer player{
                    game.story(1, {show(6), buttons == Buttons::PicturesThroughout ? show(7) : Script{},
                                   loop({page(6, 7), page(7, 6)})})};
                player.run_into_story(3);
                for (int tap = 0; tap < 6; ++tap) {
                    tap_slowly(player, kButton.centre(), tap);
                    EXPECT_EQ(player.variable(kPages), tap + 1);
                    if (buttons == Buttons::PicturesInTurn) {
                        EXPECT_EQ(player.pixel(kButton.centre()), tap % 2 == 0 ? kPureBlue : kPureRed);
                    }
                }
            }
        }
    }
}

TEST(Presses, ThatBeganWhereNoPictureStoodAreNotThePicturesThatComesThere) {
    constexpr skin::Box kHide{600, 400, 80, 80};
    constexpr skin::Box kOther{600, 100, 100, 60};
    for (const int delay : {10, 20, 26}) {
        SCOPED_TRACE(delay);
        GameBuilder game = standard_game();
        add_other(game, "button", kButton, kPureRed);
        const Script show = show_picture(6, "Other/button").at(kButton.x, kButton.y);
        TestPlayer player{game.story(
            1, {show, loop({if_(tapped(kHide), {hide_picture(6), wait(delay), show}),
                            if_(touching_picture(6, Touch::JustPressed), add(kTouched, 1)), wait(1)})})};
        player.run_into_story(3);
        for (int tap = 0; tap < 8; ++tap) {
            player.tap(kHide.centre());
            ASSERT_NE(player.pixel(kButton.centre()), kPureRed);
            player.tap(kButton.centre());
            player.tick(delay + 2);
            ASSERT_EQ(player.pixel(kButton.centre()), kPureRed);
        }
        EXPECT_EQ(player.variable(kTouched), 0);
        player.tap(kButton.centre());
        EXPECT_EQ(player.variable(kTouched), 1);
    }

    // A picture that jumps between two places, tested after each jump.
    GameBuilder game = standard_game();
    add_other(game, "button", kButton, kPureRed);
    const auto jump_to = [](const skin::Box& place) {
        return Script{show_picture(6, "Other/button").at(place.x, place.y),
                      if_(touching_picture(6, Touch::JustPressed), add(kTouched, 1)), wait(10)};
    };
    TestPlayer player{game.story(1, loop({jump_to(kButton), jump_to(kOther)}))};
    player.run_into_story(3);
    const auto jumps_to = [&](const skin::Box& place) {
        player.run_until([&] { return player.pixel(place.centre()) != kPureRed; });
        player.run_until([&] { return player.pixel(place.centre()) == kPureRed; });
    };
    for (int tap = 0; tap < 8; ++tap) {
        jumps_to(kOther);
        player.tap(kButton.centre());
    }
    EXPECT_EQ(player.variable(kTouched), 0);
    // Where it has just come, the tap is the picture's at its next test, after the next jump.
    for (int tap = 0; tap < 8; ++tap) {
        jumps_to(kOther);
        player.tap(kOther.centre());
    }
    player.tick(12);
    EXPECT_EQ(player.variable(kTouched), 8);
}

// In its first tick, a press also lands on a picture where it stands then, as the story has just shown it;
// and a held test follows the finger, though the picture moves within the tick.
TEST(Presses, LandOnAPictureWhereItStandsInTheirFirstTick) {
    constexpr skin::Box kOther{600, 100, 100, 60};
    const auto game_of = [](const Script& story) {
        GameBuilder builder = standard_game();
        add_other(builder, "button", kButton, kPureRed);
        return builder.story(1, story);
    };
    const auto jump_to = [](const skin::Box& place) {
        return Script{show_picture(6, "Other/button").at(place.x, place.y),
                      if_(touching_picture(6, Touch::JustPressed), add(kTouched, 1)), wait(10)};
    };
    {
        TestPlayer player{game_of(loop({jump_to(kButton), jump_to(kOther)}))};
        player.run_into_story(3);
        int expected = 0;
        int shown_in_its_tick = 0;
        // 23 ticks apart, the presses fall in every tick of the round of 20.
        for (int tap = 0; tap < 20; ++tap) {
            const bool before = player.pixel(kButton.centre()) == kPureRed;
            player.press(kButton.centre());
            player.tick();
            const bool after = player.pixel(kButton.centre()) == kPureRed;
            expected += before || after ? 1 : 0;
            shown_in_its_tick += !before && after ? 1 : 0;
            player.release(kButton.centre());
            player.tick(22);
        }
        ASSERT_EQ(shown_in_its_tick, 1);
        EXPECT_EQ(player.variable(kTouched), expected);
    }

    const auto show_at = [](const skin::Box& place) {
        return show_picture(6, "Other/button").at(place.x, place.y);
    };
    TestPlayer player{game_of(loop({show_at(kOther), if_(touching_picture(6), add(kTouchedB, 1)),
                                    show_at(kButton), if_(touching_picture(6), add(kTouched, 1)), wait(1)}))};
    player.run_into_story(3);
    player.press(kButton.centre());
    player.tick(10);
    player.release(kButton.centre());
    player.tick(5);
    EXPECT_EQ(player.variable(kTouched), 10);
    EXPECT_EQ(player.variable(kTouchedB), 0);
}

// A picture that the story shows only for its test, which is never drawn, takes a press whose first tick
// that is, also when the press began in a request's second tick; a sliding picture is one area wherever it
// stands.
TEST(Presses, LandOnAPictureAsTheStoryShowsItInTheirOwnTurn) {
    const auto game_of = [](const Script& story) {
        GameBuilder builder = standard_game();
        add_other(builder, "button", kButton, kPureRed);
        return builder.story(1, story);
    };
    {
        TestPlayer player{
            game_of(loop({read_clock(), show_picture(6, "Other/button").at(kButton.x, kButton.y),
                          if_(touching_picture(6, Touch::JustPressed), add(kTouched, 1)), hide_picture(6)}))};
        player.run_into_story(3);
        for (int tap = 0; tap < 10; ++tap) tap_slowly(player, kButton.centre(), tap);
        EXPECT_EQ(player.variable(kTouched), 10);
    }
    constexpr int kX = 20;
    constexpr int kY = 21;
    TestPlayer player{
        game_of({set(kX, 100), set(kY, 200), show_picture(6, "Other/button").at_vars(kX, kY),
                 loop({add(kX, 3), move_picture(6, 0).at_vars(kX, kY),
                       if_(touching_picture(6, Touch::JustPressed), add(kTouched, 1)), read_clock()})})};
    player.run_into_story(3);
    for (int tap = 0; tap < 6; ++tap) {
        const ZSprite& picture = *SpritesetScreen::Instance().pictures().sprite(6);
        tap_slowly(player, {picture.x() + 50, picture.y() + 30}, tap);
    }
    EXPECT_EQ(player.variable(kTouched), 6);
}

// A tap that no test of its area has seen for 27 ticks, almost half a second, goes: the story never acts on
// it.
TEST(Presses, WaitForTheirAreasHalfASecondAtMost) {
    constexpr int kRounds = 3;
    for (const auto& [wait_ticks, touched] :
         {std::pair{10, 1}, std::pair{26, 1}, std::pair{27, 0}, std::pair{40, 0}}) {
        SCOPED_TRACE(wait_ticks);
        TestPlayer player{standard_game().story(
            1, loop({if_(tapped(kAreaA), add(kTouched, 1)), add(kRounds, 1), wait(wait_ticks)}))};
        player.run_into_story(3);
        player.run_until([&] { return player.variable(kRounds) == 2; });
        // Read in the tick after a test, the wait and a tick before the next one.
        player.press(kAreaA.centre());
        player.tick();
        player.release(kAreaA.centre());
        player.run_until([&] { return player.variable(kRounds) == 3; });
        EXPECT_EQ(player.variable(kTouched), touched);
    }
}

// Every test of an area in a tick gives the same answer, and one that held a tap it did not see at once sees
// it held, though the tap has ended by then.
TEST(Presses, AreSeenAlikeByEveryTestOfTheAreaInATick) {
    constexpr int kHeld = 5;
    const Script count_a = if_(just_pressed(kAreaA), add(kTouched, 1));
    const Script held_b =
        if_(touching(kAreaB.x, kAreaB.y, kAreaB.width, kAreaB.height), add(kHeld, 1), set(kHeld + 1, 1));
    TestPlayer player{standard_game().story(1, loop({read_clock(), count_a, read_clock(), held_b, held_b,
                                                     if_(just_pressed(kAreaB), add(kAnswer, 1)), held_b}))};
    player.run_into_story(3);
    for (int tap = 0; tap < 10; ++tap) {
        player.tap(kAreaB.centre());
        player.tick(17);
    }
    // Three tests of B in each tick that sees a tap, and every tap is seen.
    EXPECT_EQ(player.variable(kAnswer), 10);
    EXPECT_EQ(player.variable(kHeld) % 3, 0);
    EXPECT_GE(player.variable(kHeld), 30);
}

// Four reads make a round of eight ticks, in which a tap is new to an area once. Taps that come faster wait
// in order, and each goes before it has waited half a second, so that the story does nothing for them after
// that.
TEST(Presses, ThatComeFasterThanTheRoundGoOnceTheyHaveWaitedHalfASecond) {
    constexpr int kRing = 4;
    GameBuilder game = standard_game();
    TestPlayer player{
        add_counting_button(game, kAreaC, kRing)
            .story(1, {show_float_buttons(true),
                       loop({read_clock(), read_clock(), if_(just_pressed(kAreaA), add(kTouched, 1)),
                             read_clock(), read_clock()})})};
    player.run_into_story(3);

    for (const skin::Box& tapped : {kAreaA, kAreaC}) {
        SCOPED_TRACE(tapped.x);
        const int before = player.variable(kTouched) + player.variable(kRing);
        std::vector<int> counted;
        for (int tap = 0; tap < 40; ++tap) {
            // A click, down and up at once, 12 a second.
            player.press(tapped.centre());
            player.release(tapped.centre());
            player.tick(5);
            counted.push_back(player.variable(kTouched) + player.variable(kRing) - before);
        }
        // As long after the last tap as a tap may wait, which is less than half a second.
        player.tick(StoryPresses::kPatienceTicks - 5);
        const int acted_on = player.variable(kTouched) + player.variable(kRing) - before;
        player.tick(120);
        EXPECT_EQ(player.variable(kTouched) + player.variable(kRing) - before, acted_on);
        // None of the taps goes in a heap: the count never stands still for long.
        for (std::size_t tap = 4; tap < counted.size(); ++tap) EXPECT_GT(counted[tap], counted[tap - 4]);
        EXPECT_GE(acted_on, 24);
    }
}

// A press while a message showed, or one that came before a window or a custom screen closed, was not the
// story's to wait for: a touch area that the story tests after that does not see it.
TEST(Presses, ThatSomethingElseActedOnAreNotNewToTheStoryLater) {
    const Script count = loop({if_(touching_anywhere(Touch::JustPressed), add(kTouched, 1)), wait(1)});
    for (const std::string_view opening : {"a message", "the text log", "a custom screen", "a choice"}) {
        SCOPED_TRACE(opening);
        const Script opens = opening == "a message"      ? wait(3)
                             : opening == "the text log" ? menu(Constant::MENUID_PLAYBACK)
                             : opening == "a choice"     ? choice({{"go", {}}})
                                                         : menu(0);
        TestPlayer player{game_with({say("hi"), opens, count})};
        player.play_until_message("hi");
        player.dismiss_message();
        if (opening == "the text log") {
            ASSERT_EQ(player.pixel(kBare), kTextLogColor);
            // A swipe to the left closes the log as the finger lifts.
            player.drag({700, 300}, {300, 300});
        } else if (opening == "a custom screen") {
            player.tap(kBare);
            player.tap(kChoiceButton.centre());
        } else if (opening == "a choice") {
            player.play_until_choice();
            // Beside the option, and then on it at once.
            player.tap(kBare);
            player.choose("go");
            ASSERT_FALSE(player.is_choosing());
        }
        player.tick(10);
        EXPECT_EQ(player.variable(kTouched), 0);
        player.tap(kBare);
        player.tick(2);
        EXPECT_EQ(player.variable(kTouched), 1);
    }
}

struct Slide {
    std::string_view name;
    Vec2 from;
    Vec2 to;
};

// The press is decided by where it began, whichever tick it is new in: pressed on a button and moved at once
// onto a touch area, the button takes it, and the other way round the area does.
TEST(Presses, GoToWhatTheyBeganOnThoughTheFingerMovesAtOnce) {
    constexpr int kHeld = 5;
    constexpr int kBadgeTaps = 6;
    constexpr skin::Box kBadge{100, 400, 60, 60};
    GameBuilder game = with_system_buttons(standard_game());
    const Script count = {if_(touching(kAreaA.x, kAreaA.y, kAreaA.width, kAreaA.height), add(kHeld, 1)),
                          if_(just_pressed(kAreaA), add(kTouched, 1))};
    TestPlayer player{add_counting_button(game, kBadge, kBadgeTaps)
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

    for (const Vec2 onto : {kAutoSwitch.centre(), kBadge.centre()}) {
        for (int press = 0; press < 10; ++press) {
            player.tick(press % 4);
            player.press(kAreaA.centre());
            player.move(onto);
            player.tick(3);
            player.release(onto);
            player.tick(3);
        }
    }
    EXPECT_EQ(player.variable(kTouched), 20);
    EXPECT_FALSE(GameSystem::Instance().auto_);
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

// The tick that switches modules counts nothing, and a claim ends there with its press: a finger lifted in it
// and put down again at once presses for the story.
TEST(Presses, AfterOneThatAButtonTookAreTheStorysAgainThoughItEndedInAModuleSwitch) {
    TestPlayer player{titled_game().story(1, {say("first"), say("second"), say("third")})};
    player.run_to_title();
    player.press(kTitleNewGame.centre());
    player.run_until([] { return ModuleMgr::Instance().is_changing() && !TestPlayer::is_held(); });
    ASSERT_EQ(player.module(), ModuleList::EModuleTitle);

    player.release(kTitleNewGame.centre());
    player.tick();
    ASSERT_EQ(player.module(), ModuleList::EModuleGame);
    player.press(kBare);
    player.tick(150);
    EXPECT_NE(player.message(), "first");
    player.release(kBare);
}

// Taken by the settings' button, the press goes with it to the title and into the next game, where it reads
// nothing fast however long it is held.
TEST(Presses, ThatTheSettingsReturnToTheTitleTakesStayItsOwn) {
    constexpr int kOpened = 3;
    TestPlayer player{standard_game().story(
        1, {if_(global(kOpened) == 0, {set(global(kOpened), 1), menu(Constant::MENUID_SETTING)}),
            say("first"), say("second")})};
    player.run_into_story(10);

    hold_on(player, kToTitle.centre(), 250);
    ASSERT_EQ(player.module(), ModuleList::EModuleGame);
    EXPECT_EQ(player.message(), "first");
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
