/*
 * Exercises the three on-screen switches (menu, automatic reading, script) and story-made floating
 * buttons by playing small scripted games through a TestPlayer. Each test builds a game, runs it
 * to a known tick, presses or taps at fixed boxes, then judges the result from pixels, drawn
 * texts, story variables or the game's shared state. Whether a switch is on is read from its
 * pixels, by comparison with how it looked when off, so that reference has to be captured before
 * anything changes it. Much of the rest is about timing: presses are placed on exact ticks, to
 * meet a story's requests, a load or an opening window.
 */
#include "interpreter/state/game_system.h"
#include "interpreter/state/game_temp.h"
#include "presentation/language/z_language.h"
#include "scenes/screens.h"
#include "support/pixels.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Index of the story variable that counts taps on the badge: its event list adds 1 to it and the
// tests read it back with variable().
constexpr int kBadgeTaps = 0;
constexpr skin::Box kBadge{100, 100, 60, 60};
// 26 characters, so at six ticks each it takes about 156 ticks to type out. The tick counts in the
// tests that use it are chosen against that length.
constexpr std::string_view kLine = "Hello, reader, and welcome";

// Nothing in it answers a tap.
GameBuilder idle_game(const Script& first = {}) {
    // The endless loop after the given script keeps the story running, so a test can tick on for
    // as long as it needs.
    return with_system_buttons(standard_game()).story(1, {first, loop(wait(1))});
}

// A line that types one character every six ticks, under the switches and beside a floating badge.
GameBuilder reading_game() {
    GameBuilder game = with_system_buttons(standard_game());
    // The float button below refers to this image by the name "badge", so the two strings must
    // stay the same.
    add_other(game, "badge", kBadge, kPureRed);
    return game
        .float_button({.x = kBadge.x,
                       .y = kBadge.y,
                       .element_list = {{.image = "badge"}},
                       .event_list = add(kBadgeTaps, 1)})
        .story(1, {show_float_buttons(true), say(kLine).speed(2), say("next")});
}

// Reads the box row by row from a single picture of the screen. Two results for the same box can
// therefore be compared with ==, which is true only if every pixel matches.
std::vector<Color> drawn_in(TestPlayer& player, const skin::Box& box) {
    const Picture screen = player.screen();
    std::vector<Color> colors;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) colors.push_back(screen.at(x, y));
    }
    return colors;
}

// Compares a point near the start of the button with the bare spot of the same screen. A button
// counts as hidden when both have the same colour, so kBare must lie where no button is drawn.
bool is_shown(TestPlayer& player, const skin::Box& button) {
    return player.pixel(button.along(0.15F)) != player.pixel(kBare);
}

// Tells the state that the two switches show by how they looked at the start of a game, when both were off.
class Switches {
public:
    // Takes the reference pixels at once, so it must be built while both switches are shown and
    // off. Built later, it would report "on" and "off" the wrong way round.
    explicit Switches(TestPlayer& player)
        : _player(player),
          _auto_off(drawn_in(player, kAutoSwitch)),
          _script_off(drawn_in(player, kScriptSwitch)) {}

    // Such as "auto on, script off".
    std::string operator()() const {
        return "auto " + look(kAutoSwitch, _auto_off) + ", script " + look(kScriptSwitch, _script_off);
    }

private:
    std::string look(const skin::Box& button, const std::vector<Color>& off) const {
        // Checked first, because a hidden switch also differs from its off look and would
        // otherwise be reported as "on".
        if (!is_shown(_player, button)) return "hidden";
        return drawn_in(_player, button) == off ? "off" : "on";
    }

    // Held by reference: the player must outlive this object, and each call looks at the player's
    // current screen.
    TestPlayer& _player;
    std::vector<Color> _auto_off;
    std::vector<Color> _script_off;
};

// Needs the menu switch to be on screen, and leaves the settings open. The caller closes them with
// kClose or leaves through kToTitle.
void open_settings(TestPlayer& player) {
    player.tap(kMenuSwitch.centre());
    player.tap(kMenuSettings.centre());
}

TEST(SystemButtons, AreThereOnlyWhenTheGameAsksForThem) {
    TestPlayer player{standard_game().story(1, loop(wait(1)))};
    player.run_to_story();

    for (const skin::Box& button : {kMenuSwitch, kAutoSwitch, kScriptSwitch}) {
        player.tap(button.centre());
        EXPECT_EQ(player.pixel(button.centre()), kBlack);
    }
    // No text at all also means that no notice of a switched setting appeared.
    EXPECT_THAT(player.texts(), ElementsAre());
}

TEST(SystemButtons, AndFloatingButtonsTakeTheirTapsFromTheLine) {
    struct Button {
        std::string_view name;
        skin::Box box;
        std::optional<Vec2> undo;  // where the next tap puts back what the first changed
    };
    for (const Button& button :
         {Button{"menu", kMenuSwitch, kMenuBack.centre()}, Button{"auto", kAutoSwitch, kAutoSwitch.centre()},
          Button{"script", kScriptSwitch, kScriptSwitch.centre()}, Button{"badge", kBadge, std::nullopt}}) {
        SCOPED_TRACE(button.name);
        TestPlayer player{reading_game()};
        player.play_until_message(kLine);
        // With an undo point, the second tap restores what the first one changed, so the line goes
        // on under unchanged settings. The badge has none and gets one tap per call, hence the
        // count of 2 after two calls.
        const auto tap_twice = [&] {
            player.tap(button.box.centre());
            if (button.undo) player.tap(*button.undo);
        };

        // After 20 ticks only about three of the 26 characters are out. A tap that leaked through
        // and completed the line would put the whole text on screen and fail the check below.
        player.tick(20);
        tap_twice();
        EXPECT_EQ(player.message(), kLine);
        EXPECT_THAT(player.texts(), Not(Contains(kLine)));
        // Long enough for automatic reading, had it been on.
        player.tick(400);
        // The line is fully typed by now, so this round checks the other case, where a leaked tap
        // would move the story on to "next".
        tap_twice();
        EXPECT_EQ(player.message(), kLine);
        EXPECT_EQ(player.variable(kBadgeTaps), button.undo ? 0 : 2);

        // Saves through the menu in the middle of the line, then moves past it and loads. Getting
        // the line back shows that the save holds the story at that line, and that the menu did
        // not disturb it.
        player.tap(kMenuSwitch.centre());
        player.tap(kMenuSave.centre());
        player.tap(kSlots.at(0).centre());
        player.tap(kClose.centre());
        EXPECT_EQ(player.message(), kLine);
        EXPECT_THAT(player.texts(), Contains(kLine));
        player.dismiss_message();
        player.load(0);
        player.tick();
        EXPECT_EQ(player.message(), kLine);
    }
}

TEST(SystemButtons, AndFloatingButtonsHeldDownDoNotReadFast) {
    // kScreen is the contrast case: its centre lies on none of the buttons, so holding there must
    // move the story on. Without it, the test would pass even if holding never read fast at all.
    for (const skin::Box& box : {kAutoSwitch, kScriptSwitch, kBadge, kScreen}) {
        SCOPED_TRACE(testing::PrintToString(box));
        TestPlayer player{reading_game()};
        player.play_until_message(kLine);

        player.press(box.centre());
        // 70 ticks type only about 11 of the 26 characters, so at ordinary speed the story could
        // not have left the line yet.
        player.tick(70);
        player.release(box.centre());
        player.tick();

        EXPECT_EQ(player.message() == kLine, box != kScreen);
    }
}

TEST(SystemButtons, TakeTheirTapsFromTheStorysTouchConditionsToo) {
    constexpr int kTouched = 1;
    for (const Touch touch : {Touch::Held, Touch::JustPressed}) {
        // The story's touch condition covers exactly the box of the automatic reading switch and
        // is tested again on every pass of the loop, so one leaked touch is enough to raise the
        // counter.
        TestPlayer player{with_system_buttons(standard_game())
                              .story(1, loop({if_(touching(kAutoSwitch.x, kAutoSwitch.y, kAutoSwitch.width,
                                                           kAutoSwitch.height, touch),
                                                  add(kTouched, 1)),
                                              wait(1)}))};
        player.run_into_story(2);
        player.press(kAutoSwitch.centre());
        player.tick(2);
        player.release(kAutoSwitch.centre());
        player.tick();
        EXPECT_EQ(player.variable(kTouched), 0);
        // Proves that the press did reach the switch; otherwise a press that missed would also
        // leave the counter at 0.
        EXPECT_TRUE(GameSystem::Instance().auto_);
    }
}

// The press that opened the menu leaves no light on ☰, which a save from the menu would show in its
// thumbnail.
TEST(SystemButtons, ComeBackUnlitFromTheMenu) {
    TestPlayer player{idle_game()};
    player.run_into_story(2);
    const std::vector<Color> idle = drawn_in(player, kMenuSwitch);
    player.tap(kMenuSwitch.centre());
    // Only pressed, not yet released: the switch is compared while the finger is still down, one
    // tick later.
    player.press(kMenuBack.centre());
    player.tick();
    EXPECT_EQ(drawn_in(player, kMenuSwitch), idle);
    player.release(kMenuBack.centre());
}

TEST(SystemButtons, RestUnseenWhileAWindowOrACustomScreenIsOpen) {
    struct Window {
        std::string_view name;
        Script opening;
        Vec2 closing;
    };
    for (const auto& [name, opening, closing] :
         {Window{"menu", menu(Constant::MENUID_GAMEMENU), kMenuBack.centre()},
          Window{"save", menu(Constant::MENUID_SAVE), kClose.centre()},
          Window{"load", menu(Constant::MENUID_LOAD), kClose.centre()},
          Window{"text log", menu(Constant::MENUID_PLAYBACK), kClose.centre()},
          Window{"settings", menu(Constant::MENUID_SETTING), kClose.centre()},
          Window{"pictures", menu(Constant::MENUID_CG), kClose.centre()},
          Window{"music", menu(Constant::MENUID_BGM), kClose.centre()},
          Window{"custom screen", menu(0), kChoiceButton.centre()}}) {
        SCOPED_TRACE(name);
        // The custom screen's single control returns to the game, which is why that row closes
        // with a tap on kChoiceButton.
        TestPlayer player{
            idle_game({wait(5), opening}).custom_screen({.controls = {{.click_events = back_to_game()}}})};
        // The story waits 5 ticks before it opens the window, which leaves time to see the buttons
        // first. The 10 ticks that follow carry it past the opening.
        player.run_into_story();
        ASSERT_TRUE(is_shown(player, kMenuSwitch));

        player.tick(10);
        for (const skin::Box& button : {kMenuSwitch, kAutoSwitch, kScriptSwitch}) {
            EXPECT_FALSE(is_shown(player, button));
        }

        player.tap(closing);
        player.tick();
        for (const skin::Box& button : {kMenuSwitch, kAutoSwitch, kScriptSwitch}) {
            EXPECT_TRUE(is_shown(player, button));
        }
    }
}

TEST(SystemButtons, TheAutomaticReadingSwitchShowsItHoweverItChanged) {
    TestPlayer player{idle_game({wait(10), auto_play(true), wait(10), menu(Constant::MENUID_AUTOPLAY)})};
    player.run_into_story();
    // Must come before the story's first wait of 10 ticks ends, as the story then turns automatic
    // reading on.
    const Switches switches{player};
    ASSERT_EQ(switches(), "auto off, script off");

    player.run_until([] { return GameSystem::Instance().auto_; });
    EXPECT_EQ(switches(), "auto on, script off");
    // Automatic reading is on when the story makes its MENUID_AUTOPLAY call, and that call turns
    // it off.
    player.run_until([] { return !GameSystem::Instance().auto_; });
    EXPECT_EQ(switches(), "auto off, script off");

    player.tap(kMenuSwitch.centre());
    player.tap(kMenuAutoPlay.centre());
    EXPECT_EQ(switches(), "auto on, script off");
    player.tap(kAutoSwitch.centre());
    EXPECT_THAT(player.texts(), ElementsAre("关闭自动阅读"));
    EXPECT_FALSE(GameSystem::Instance().auto_);
    EXPECT_EQ(switches(), "auto off, script off");

    open_settings(player);
    player.tap(kAutoOn.centre());
    player.tap(kClose.centre());
    EXPECT_EQ(switches(), "auto on, script off");
    // Saved while automatic reading is on, yet it is off after the load: loading does not bring
    // the setting back.
    player.save(0);
    player.load(0);
    EXPECT_FALSE(GameSystem::Instance().auto_);
    EXPECT_EQ(switches(), "auto off, script off");

    player.tap(kAutoSwitch.centre());
    EXPECT_THAT(player.texts(), ElementsAre("启动自动阅读"));
    EXPECT_TRUE(GameSystem::Instance().auto_);
    EXPECT_EQ(switches(), "auto on, script off");
    // The notice stays for about 89 ticks and then leaves the screen without any input.
    EXPECT_NEAR(player.run_until([&] { return player.texts().empty(); }), 89, 1);
}

TEST(SystemButtons, TheScriptSwitchConvertsWhatIsDrawnFromThenOn) {
    TestPlayer player{
        with_system_buttons(standard_game())
            .float_button({.y = 100, .element_list = {{.ctype = packer::ElementKind::String}}})
            .story(1, {set_string(0, "金币"), show_float_buttons(true), wait(10), say("学习").by("老师"),
                       menu(Constant::MENUID_PLAYBACK), loop(wait(1))})};
    player.run_to_story();

    player.tap(kScriptSwitch.centre());
    // The floating button's string was already on screen and changes at once, and the notice
    // itself appears in the new script.
    EXPECT_THAT(player.texts(), ElementsAre("金幣", "切換語言爲繁體"));
    // message() still gives the story's own simplified text while texts() gives what is drawn, so
    // the conversion happens on drawing and the stored line is left alone.
    player.play_until_message("学习");
    player.tick(5);
    EXPECT_THAT(player.texts(), IsSupersetOf({"老師", "學習"}));
    // Moving past the line lets the story open its text log, where the same name and line must
    // appear converted too.
    player.dismiss_message();
    EXPECT_EQ(player.pixel(kBare), kTextLogColor);
    EXPECT_THAT(player.texts(), IsSupersetOf({"老師", "學習"}));

    player.tap(kClose.centre());
    player.tap(kScriptSwitch.centre());
    EXPECT_THAT(player.texts(), IsSupersetOf({"金币", "切换语言为简体"}));
}

TEST(SystemButtons, TheScriptSwitchKeepsItsStateIntoTheNextGame) {
    TestPlayer player{with_system_buttons(titled_game()).story(1, loop(wait(1)))};
    player.run_to_title();
    player.tap(kTitleNewGame.centre());
    player.run_to_story();
    // Built in the first game and used again in the second, so the off look it compares with comes
    // from before the script was switched.
    const Switches switches{player};

    player.tap(kScriptSwitch.centre());
    EXPECT_EQ(switches(), "auto off, script on");
    open_settings(player);
    player.tap(kToTitle.centre());
    player.run_to_title();
    player.tap(kTitleNewGame.centre());
    player.run_into_story();

    EXPECT_TRUE(ZLanguage::isSTC);
    EXPECT_EQ(switches(), "auto off, script on");
    player.tap(kScriptSwitch.centre());
    EXPECT_THAT(player.texts(), ElementsAre("切换语言为简体"));
    EXPECT_EQ(switches(), "auto off, script off");
}

// The request has its tick alone, and the press waits for the next.
TEST(SystemButtons, ServeAPressThatCameInTheTickOfAStorysRequest) {
    struct Request {
        std::string_view name;
        Script story;
    };
    for (const auto& [name, story] :
         {Request{"task", if_(task_finished(3), {})}, Request{"time", set(5, date_part(DatePart::Year))},
          Request{"automatic reading", menu(Constant::MENUID_AUTOPLAY)},
          Request{"a screen that the game lacks", menu(7)}}) {
        for (const skin::Box& button : {kMenuSwitch, kScriptSwitch}) {
            SCOPED_TRACE(testing::Message() << name << " " << button.y);
            TestPlayer player{idle_game(story)};
            player.run_to_story();

            // Pressed right at the start of the story, so that the press shares its tick with the
            // request that opens it.
            player.press(button.centre());
            player.tick();
            player.release(button.centre());
            player.tick();

            // The two switches are told apart by their height on the screen. Each leaves its own
            // trace: the menu its background colour, the script switch its notice.
            if (button.y == kMenuSwitch.y) {
                EXPECT_EQ(player.pixel(kBare), kMenuColor);
            } else {
                EXPECT_THAT(player.texts(), Contains("切換語言爲繁體"));
            }
        }
    }
}

TEST(SystemButtons, TakeAPressThatBeginsInTheTickOfARequest) {
    // The loop has no wait, so requests keep coming. Shifting the start by 0 to 3 ticks lets the
    // press begin at different points of that rhythm.
    for (int offset = 0; offset < 4; ++offset) {
        SCOPED_TRACE(offset);
        TestPlayer player{
            with_system_buttons(standard_game()).story(1, loop(set(5, date_part(DatePart::Year))))};
        player.run_to_story();
        player.tick(offset);

        player.press(kMenuSwitch.centre());
        player.tick(2);
        player.release(kMenuSwitch.centre());
        player.tick(2);

        EXPECT_EQ(player.pixel(kBare), kMenuColor);
    }
}

// Half of the ticks are the requests', in which the buttons see no release.
TEST(SystemButtons, LookAsTheySwitchUnderAStoryThatReadsTheClock) {
    for (int offset = 0; offset < 2; ++offset) {
        for (const skin::Box& button : {kAutoSwitch, kScriptSwitch}) {
            SCOPED_TRACE(testing::Message() << offset << " " << button.y);
            TestPlayer player{idle_game(loop(set(5, date_part(DatePart::Year))))};
            player.run_into_story(offset + 1);
            const Switches switches{player};
            const std::string on = button == kAutoSwitch ? "auto on, script off" : "auto off, script on";

            // The first pass switches on and the second switches off again, with the look checked
            // after each.
            for (const std::string& shown : {on, std::string("auto off, script off")}) {
                player.press(button.centre());
                player.tick(6);
                player.release(button.centre());
                player.tick(3);
                EXPECT_EQ(switches(), shown);
            }
        }
    }
}

// The game that the press was meant for is gone.
TEST(SystemButtons, LetAPressGoWithTheGameThatALoadLeaves) {
    const GameBuilder game =
        with_system_buttons(standard_game()).story(1, {save_slot(1), wait(10), load_slot(1)});
    int ticks_to_load = 0;
    {
        // A trial run that measures how many ticks pass before the load. The same game is then
        // played again and stopped one tick short, so that the press falls in the very tick of the
        // load.
        TestPlayer player{game};
        player.run_to_story();
        ticks_to_load = player.run_until([] { return GameTemp::Instance().is_loading(); }, "the load");
    }
    TestPlayer player{game};
    player.run_to_story();
    player.tick(ticks_to_load - 1);

    player.press(kMenuSwitch.centre());
    player.tick();
    // Confirms that the timing was met; without it, the last check could pass for a press that
    // came at some other moment.
    ASSERT_TRUE(GameTemp::Instance().is_loading());
    player.release(kMenuSwitch.centre());
    player.tick(60);

    EXPECT_NE(player.pixel(kBare), kMenuColor);
}

TEST(SystemButtons, GiveWayToARequestAndRestWhileAWindowIsOpen) {
    TestPlayer player{idle_game(menu(Constant::MENUID_PLAYBACK))};
    player.run_to_story();

    player.tap(kMenuSwitch.centre());
    // The text log is open by now and the switch rests, so this second tap must do nothing either.
    player.tap(kMenuSwitch.centre());
    EXPECT_EQ(player.pixel(kBare), kTextLogColor);

    player.tap(kClose.centre());
    // Gives a press kept from before the chance to show itself: the menu must not open late. The
    // tap after it shows that the switch works again.
    player.tick();
    EXPECT_NE(player.pixel(kBare), kMenuColor);
    player.tap(kMenuSwitch.centre());
    EXPECT_EQ(player.pixel(kBare), kMenuColor);
}

}  // namespace
}  // namespace avg
