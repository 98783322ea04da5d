/*
 * Plays whole stories in the real program on a virtual X screen and checks its pixels against a
 * twin that runs inside the test process. launch() has to come first: it starts the program in the
 * desktop's corner and restarts the twin. After that click() and hold() send the same press to
 * both, and wait_for_twin() compares the two screens. Messages and variables are read from the
 * twin, so they speak for the program as far as the screens have matched. The saves folder belongs
 * to the fixture and outlasts a launch, so a second launch() can load what the first one saved.
 */
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "gamedata/constant.h"
#include "interpreter/state/game_system.h"
#include "packer/script.h"
#include "sample/sample_game.h"
#include "sample/virtual_desktop.h"
#include "support/pixels.h"
#include "support/standard_game.h"

namespace avg::sample {
namespace {

// Spots are in design units, a position and a size. in_window() turns them into pixels of the
// window.
constexpr Spot kWholeScreen{0, 0, {960, 540}};
constexpr Spot kMessageBox{20, 394, {920, 132}};
// The column of the player's own buttons.
constexpr Spot kSwitches{900, 28, {48, 288}};
// More than the sample takes to come to rest after any click.
constexpr int kTicksToRest = 400;

// The real program gets each click from the X server, and a twin in the harness gets the same. The next click
// waits until the window shows what the twin has come to rest on, so nothing depends on the machine's speed.
class RealWindow : public testing::Test {
protected:
    // Of the sample, which the program plays when it is given no game.
    RealWindow() : twin{sample_dir()} {}
    // The twin is declared before game_dir, so it is already built when it is asked for its
    // folder.
    RealWindow(const GameBuilder& game, std::string window_title)
        : twin{game}, game_dir(twin.game_dir()), title(std::move(window_title)) {}

    // Needs window_size set beforehand, since it calls launch() itself, twice.
    void play_save_quit_and_load();

    // Can be called again once the program has ended. The new process gets the same saves folder,
    // and the twin restarts with it, so both come back as players who return to their saves.
    void launch() {
        std::vector<std::string> arguments{"--data", saves.path()};
        if (game_dir) arguments.push_back(*game_dir);
        program.emplace(PlayerProcess::Launch{.arguments = arguments,
                                              .environment = {{"DISPLAY", desktop.display()},
                                                              {"SDL_VIDEODRIVER", std::nullopt},
                                                              {"SDL_RENDER_DRIVER", "software"}}});
        // The window has to lie at 0, 0, because click(), hold() and the screenshots use positions
        // in the window as positions on the desktop.
        desktop.place_window(*program, title, window_size);
        twin.restart();
        twin.platform().canvas().set_window_size(window_size);
        wait_for_twin(kWholeScreen);
    }

    // Does not wait, so the caller can go on where the screens cannot be compared. The message box
    // spans 20 to 940 and 394 to 526, so an unscaled window is clicked at 480, 460.
    void click(Spot spot) {
        const PixelBox box = in_window(spot);
        desktop.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        twin.tap(center_of(spot));
    }

    // For about as many ticks, in real time.
    void hold(Spot spot, int ticks) {
        // At 60 ticks a second, 9 ticks make 150 ms. The call returns after the button is up
        // again, and the twin then goes through the same press.
        const PixelBox box = in_window(spot);
        desktop.hold((box.left + box.right) / 2, (box.top + box.bottom) / 2,
                     std::chrono::milliseconds(ticks * 1000 / 60));
        twin.press(center_of(spot));
        twin.tick(ticks);
        twin.release(center_of(spot));
        // Gives the twin a tick in which to see the release.
        twin.tick();
    }

    // Only `watched` has to become the same: dates differ, and so does snow that a window has stopped.
    void click_and_wait(Spot spot, Spot watched = kWholeScreen) {
        click(spot);
        wait_for_twin(watched);
    }

    // Snow drifts across the window, so each pixel is ticked off at a moment of its own.
    void wait_for_twin(Spot watched) {
        // The twin rests first, so `expected` is one still picture that the program has to arrive
        // at, however long it takes.
        twin.tick(kTicksToRest);
        const Picture expected = screen_in_fair_weather(twin);
        const PixelBox area = in_window(kWholeScreen);
        const PixelBox box = in_window(watched);
        // Holds the pixels that have not matched yet. One that has matched is dropped for good, so
        // the whole picture need not match in a single screenshot.
        std::vector<std::pair<int, int>> pending;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) pending.emplace_back(x, y);
        }
        program->wait_until(
            [&] {
                const Picture window = desktop.screenshot(window_size);
                std::erase_if(pending, [&](std::pair<int, int> pixel) {
                    const auto [x, y] = pixel;
                    // The expected picture starts at the corner of the fitted area, while the
                    // screenshot starts at the corner of the window, black bars included.
                    return window.at(x, y) == expected.at(x - area.left, y - area.top);
                });
                return pending.empty();
            },
            "the screen with " + testing::PrintToString(twin.texts()));
    }

    // The standard game's skin gives boxes, while the click methods take spots.
    static Spot spot(skin::Box box) { return {box.x, box.y, box.size()}; }

    // Scales both edges and not the size, so two spots that touch in design units also touch in
    // the window. In a window 1120 wide, 20 becomes 23 and 940 becomes 1096, both truncated. The
    // width gives the scale for both axes, as the fitted area keeps the proportions of the design.
    PixelBox in_window(Spot spot) const {
        const PixelBox area = PixelBox::fitted(kWholeScreen.size, window_size);
        const auto scaled = [&](int units) { return units * area.width() / kWholeScreen.size.width; };
        return {area.left + scaled(spot.x), area.top + scaled(spot.y),
                area.left + scaled(spot.x + spot.size.width), area.top + scaled(spot.y + spot.size.height)};
    }

    // Read by launch() and by each later conversion, so a test changes it before launching and not
    // afterwards.
    PixelSize window_size = kWholeScreen.size;
    TempDir saves;
    VirtualDesktop desktop;
    // Declared after the desktop and the saves, so it is destroyed before the display and the
    // folder that it uses.
    std::optional<PlayerProcess> program;
    TestPlayer twin;
    // Empty for the sample; launch() then passes no game argument.
    std::optional<std::filesystem::path> game_dir;
    // Has to occur in the window's title, or launch() does not find the window.
    std::string title = "Borrowed Light";
};

// Reads up to the first choice, answers it, saves, leaves through the title screen and loads in a
// new process. The line that follows the answer is the mark that the save has to bring back.
void RealWindow::play_save_quit_and_load() {
    launch();
    click_and_wait(kTitleButtons[kTitleStart]);
    while (twin.message()) click_and_wait(kMessageBox);
    ASSERT_TRUE(twin.is_choosing());
    click_and_wait(kChoices[1]);
    const std::string saved_at = twin.message().value_or("");
    ASSERT_THAT(saved_at, testing::HasSubstr("No good"));

    // Watches just the entry that is clicked next, which is enough to know that the menu is open.
    click_and_wait(kMenuButton, kMenuButtons[kMenuSave]);
    click_and_wait(kMenuButtons[kMenuSave], kClose);
    // A slot that has been filled shows a date, so nothing is compared until the save screen is
    // closed again.
    click(kSaveSlots[2]);
    click_and_wait(kClose);
    ASSERT_EQ(twin.message(), saved_at);

    click_and_wait(kMenuButton, kMenuButtons[kMenuSettings]);
    click_and_wait(kMenuButtons[kMenuSettings], kClose);
    click_and_wait(kToTitle);
    // No wait for the twin here: the program closes its window, and its exit code is checked
    // instead.
    click(kTitleButtons[kTitleQuit]);
    ASSERT_EQ(program->wait(), 0);

    launch();
    // The filled slot is on this screen too, so the close button stands for the whole of it.
    click_and_wait(kTitleButtons[kTitleContinue], kClose);
    click_and_wait(kSaveSlots[2]);
    EXPECT_EQ(twin.message(), saved_at);
    EXPECT_EQ(program->stop(SIGTERM), 0);
}

TEST_F(RealWindow, PlaysSavesQuitsAndLoadsByClicks) {
    play_save_quit_and_load();
}

TEST_F(RealWindow, ClicksStillLandWhenItIsResized) {
    // Both sides are 7/6 of the design or more: 960 x 540 grows to 1120 x 630, and 150 rows are
    // left for the bars. The size has to stay within the 1280 x 800 of the virtual screen.
    window_size = {1120, 780};  // with black bars above and below
    play_save_quit_and_load();
}

// A story that waits on a custom screen of its own, from which the reader can save.
class RealWindowOnACustomScreen : public RealWindow {
protected:
    static constexpr int kPoured = 0;
    // The buttons borrow the size of the skin's choice button, so a click on the middle of the
    // spot lands on them.
    static constexpr Spot kSaveButton{280, 100, skin::kChoiceButton.size()};
    static constexpr Spot kPourButton{280, 300, skin::kChoiceButton.size()};

    RealWindowOnACustomScreen() : RealWindow(tea_party(), "Tea Party") {}

private:
    // The story shows one line, and menu(0) then opens the custom screen. The pour button sets
    // kPoured and goes back to the story, whose next step tells from the variable whether the tea
    // was poured.
    static GameBuilder tea_party() {
        using namespace script;
        const auto button = [](Spot spot, Script events) {
            return packer::Control{.x = spot.x, .y = spot.y, .click_events = std::move(events)};
        };
        // A label shows a string by its number. The preload events fill strings 1 and 2, and the
        // offset puts the text inside its button.
        const auto label = [](Spot spot, int string) {
            return packer::Control{
                .ctype = packer::ControlKind::String, .x = spot.x + 20, .y = spot.y + 10, .index = string};
        };
        return standard_game()
            .skip_title(false)
            .header([](packer::Header& header) { header.project_title = "Tea Party"; })
            .custom_screen({.preload_events = {set_string(1, "Save"), set_string(2, "Pour the tea")},
                            .controls = {button(kSaveButton, menu(Constant::MENUID_SAVE)),
                                         button(kPourButton, {set(kPoured, 1), back_to_game()}),
                                         label(kSaveButton, 1), label(kPourButton, 2)}})
            .story(1, {say("Will you pour?"), menu(0),
                       if_(var(kPoured) == 1, say("Thank you."), say("No tea, then."))});
    }
};

TEST_F(RealWindowOnACustomScreen, ALoadReopensTheScreenThatTheSaveScreenWasOpenedFrom) {
    launch();
    click_and_wait(spot(skin::kTitleNewGame));
    ASSERT_EQ(twin.message(), "Will you pour?");
    // Dismissing the line lets the story run on into menu(0).
    click_and_wait(spot(skin::kMessageBox));
    ASSERT_THAT(twin.texts(), testing::IsSupersetOf({"Save", "Pour the tea"}));
    click_and_wait(kSaveButton, spot(skin::kClose));
    click(spot(skin::kSlots.at(0)));
    click_and_wait(spot(skin::kClose));
    // Closing the save screen has to lead back to the custom screen and not to the story.
    ASSERT_THAT(twin.texts(), testing::IsSupersetOf({"Save", "Pour the tea"}));
    EXPECT_EQ(program->stop(SIGTERM), 0);

    launch();
    click_and_wait(spot(skin::kTitleContinue), spot(skin::kClose));
    click_and_wait(spot(skin::kSlots.at(0)));
    EXPECT_THAT(twin.texts(), testing::IsSupersetOf({"Save", "Pour the tea"}));
    // The story still waits behind the screen, so no line may show until a button sends the reader
    // back.
    EXPECT_FALSE(twin.message());
    // Shows that the reopened screen still works: its events set the variable, and the story goes
    // on from where it waited.
    click_and_wait(kPourButton);
    EXPECT_EQ(twin.message(), "Thank you.");
}

// A story under floating plates that are only drawn, beside a bell that rings.
class RealWindowUnderFloatingPlates : public RealWindow {
protected:
    static constexpr int kRings = 0;
    static constexpr skin::Box kNamePlate{40, 400, 240, 60};  // over the message box
    static constexpr skin::Box kLamp{380, 80, 200, 200};      // a frame over the story's touch area
    static constexpr skin::Box kBell{700, 100, 80, 80};

    RealWindowUnderFloatingPlates() : RealWindow(plates(), "Plates") {}

private:
    // The three float buttons differ in their events. The plate has none, the frame has nothing
    // but a comment, and the bell adds to kRings and shows the count beside itself, so the
    // compared screens include it. After the first line the story loops, one tick at a time, until
    // the lamp's area is touched.
    static GameBuilder plates() {
        using namespace script;
        return standard_game()
            .header([](packer::Header& header) { header.project_title = "Plates"; })
            .picture("Graphics/Other/plate", kNamePlate.size(), kPureGreen)
            .picture("Graphics/Other/frame", kLamp.size(), kPureBlue)
            .picture("Graphics/Other/bell", kBell.size(), kPureRed)
            .float_button({.x = kNamePlate.x, .y = kNamePlate.y, .element_list = {{.image = "plate"}}})
            .float_button({.x = kLamp.x,
                           .y = kLamp.y,
                           .element_list = {{.image = "frame"}},
                           .event_list = comment("a frame, and no more")})
            .float_button(
                {.x = kBell.x,
                 .y = kBell.y,
                 .element_list = {{.image = "bell"},
                                  {.ctype = packer::ElementKind::Variable, .x = 90, .varIndex = kRings}},
                 .event_list = add(kRings, 1)})
            .story(1,
                   {show_float_buttons(true), say("A plate lies over this line."),
                    loop({if_(touching(kLamp.x, kLamp.y, kLamp.width, kLamp.height), break_loop()), wait(1)}),
                    say("The lamp is lit."), say("Goodbye.")});
    }
};

TEST_F(RealWindowUnderFloatingPlates, ClicksPassThroughWhatIsOnlyDrawnButNotThroughAButton) {
    launch();
    ASSERT_EQ(twin.message(), "A plate lies over this line.");
    // The plate has no events, so the click reaches the message box beneath it and dismisses the
    // line.
    click_and_wait(spot(kNamePlate));
    ASSERT_EQ(twin.message(), std::nullopt);
    // The story is in its loop now. The bell takes the click, and the loop goes on without a
    // message.
    click_and_wait(spot(kBell));
    EXPECT_EQ(twin.variable(kRings), 1);
    EXPECT_EQ(twin.message(), std::nullopt);

    // A comment does not make the frame a button, so the touch gets through to the story and ends
    // the loop.
    click_and_wait(spot(kLamp));
    EXPECT_EQ(twin.message(), "The lamp is lit.");
    // The same bell over a waiting line: it rings again, and the click must not also dismiss the
    // line.
    click_and_wait(spot(kBell));
    EXPECT_EQ(twin.variable(kRings), 2);
    EXPECT_EQ(twin.message(), "The lamp is lit.");
    click_and_wait(spot(kNamePlate));
    EXPECT_EQ(twin.message(), "Goodbye.");
    EXPECT_EQ(program->stop(SIGTERM), 0);
}

TEST_F(RealWindow, ButtonsTakeTheirClicksAloneAndShowWhatTheySwitch) {
    // Asks the twin, which shares this process with the test. The program has a GameSystem of its
    // own that cannot be reached from here.
    const auto reads_automatically = [] { return GameSystem::Instance().auto_; };
    launch();
    click_and_wait(kTitleButtons[kTitleStart]);
    while (twin.message().value_or("").find("last spark") == std::string::npos) click_and_wait(kMessageBox);
    const std::optional<std::string> line = twin.message();

    // The same button twice, on and off again. Neither click may also reach the message and turn
    // the page.
    for (const Spot spot : {kScriptButton, kScriptButton}) {
        click_and_wait(spot);
        EXPECT_EQ(twin.message(), line);
    }
    // Automatic reading would go on to the next line while the window comes to rest.
    click(kAutoButton);
    // Switches automatic reading off again before the twin is given its long rest.
    click_and_wait(kAutoButton);
    click_and_wait(kMenuButton, kMenuButtons[kMenuResume]);
    click_and_wait(kMenuButtons[kMenuResume]);
    EXPECT_EQ(twin.message(), line);
    EXPECT_FALSE(reads_automatically());

    click_and_wait(kMenuButton, kMenuButtons[kMenuSave]);
    click_and_wait(kMenuButtons[kMenuSave], kSwitches);
    click(kSaveSlots[0]);
    click_and_wait(kClose);
    EXPECT_EQ(twin.message(), line);

    // A choice waits whatever the switches say.
    click_and_wait(kMessageBox);
    // From here automatic reading can stay on during a wait, as the choice holds the story in
    // place.
    ASSERT_TRUE(twin.is_choosing());
    click_and_wait(kMenuButton, kMenuButtons[kMenuSettings]);
    click_and_wait(kMenuButtons[kMenuSettings]);
    click_and_wait(kAutoReading[0]);
    click_and_wait(kClose);
    // The setting, the button and the menu entry all work on the same switch, so each is checked
    // through the same flag.
    EXPECT_TRUE(reads_automatically());
    click_and_wait(kAutoButton);
    EXPECT_FALSE(reads_automatically());
    click_and_wait(kMenuButton, kMenuButtons[kMenuAuto]);
    click_and_wait(kMenuButtons[kMenuAuto]);
    EXPECT_TRUE(reads_automatically());

    click_and_wait(kMenuButton, kMenuButtons[kMenuLoad]);
    click_and_wait(kMenuButtons[kMenuLoad], kSwitches);
    click_and_wait(kSaveSlots[0]);
    EXPECT_EQ(twin.message(), line);
    // Automatic reading was on just before the load. It has to be off now, or the line would not
    // stay.
    EXPECT_FALSE(reads_automatically());
    EXPECT_EQ(program->stop(SIGTERM), 0);
}

// Two speakers say the same words in two branches, and a choice follows.
class RealWindowAtAChoice : public RealWindow {
protected:
    RealWindowAtAChoice() : RealWindow(crossroads(), "Crossroads") {}

    // Taken from the program's own window and not from the twin, so two runs of the program can be
    // compared with each other.
    Bytes window_png() const { return desktop.screenshot(window_size).encode_png(); }

private:
    static GameBuilder crossroads() {
        using namespace script;
        // The story never changes variable 0, so Ann is the one who asks. Bob's line has the same
        // words, and the text alone would not tell which branch a load has brought back.
        const Script asks = if_(var(0) == 0, say("Again?").by("Ann"), say("Again?").by("Bob"));
        return with_system_buttons(standard_game())
            .skip_title(false)
            .header([](packer::Header& header) { header.project_title = "Crossroads"; })
            .story(1, {asks, add(1, 1), choice({{"on", say("Good.")}, {"off", {}}})});
    }
};

TEST_F(RealWindowAtAChoice, ALoadShowsTheLineThatAskedItWithItsSpeaker) {
    launch();
    click_and_wait(spot(skin::kTitleNewGame));
    click_and_wait(spot(skin::kMessageBox));
    ASSERT_TRUE(twin.is_choosing());
    const Bytes asked = window_png();
    ASSERT_THAT(twin.texts(), testing::IsSupersetOf({"Ann", "Again?"}));

    click_and_wait(spot(skin::kMenuSwitch), spot(skin::kMenuSave));
    click_and_wait(spot(skin::kMenuSave), spot(skin::kClose));
    click(spot(skin::kSlots.at(0)));
    click_and_wait(spot(skin::kClose));
    EXPECT_EQ(program->stop(SIGTERM), 0);

    launch();
    click_and_wait(spot(skin::kTitleContinue), spot(skin::kClose));
    click_and_wait(spot(skin::kSlots.at(0)));
    // Compares the whole window byte for byte with the one before the save, speaker included. A
    // plain truth check keeps the PNG bytes out of the failure message.
    EXPECT_TRUE(window_png() == asked);
    const Vec2 on = twin.line("on").tap_point();
    // A spot of 2 x 2 units puts the click one unit right of and below the label's tap point.
    click_and_wait({static_cast<int>(on.x), static_cast<int>(on.y), {2, 2}});
    EXPECT_EQ(twin.message(), "Good.");
    EXPECT_EQ(program->stop(SIGTERM), 0);
}

// A story that reads the clock each time round, so that most ticks are given to its requests.
class RealWindowUnderAClock : public RealWindow {
protected:
    static constexpr int kTaps = 0;
    static constexpr int kSeenUnder = 1;
    static constexpr int kRounds = 2;
    static constexpr skin::Box kLamp{380, 80, 200, 200};

    RealWindowUnderAClock() : RealWindow(clockwork(), "Clockwork") {}

private:
    // Neither loop has a wait of its own, just the clock. The first counts presses on the lamp and
    // ends at ten; the second runs 60 rounds and counts those in which the screen is touched
    // anywhere. The float button draws both counts, so a press that is lost or served twice also
    // shows in the compared pixels.
    static GameBuilder clockwork() {
        using namespace script;
        const Script read_clock = {set(5, date_part(DatePart::Hour)), set(6, date_part(DatePart::Minute))};
        const Cond anywhere = touching(0, 0, 960, 540);
        return with_system_buttons(standard_game())
            .skip_title(false)
            .header([](packer::Header& header) { header.project_title = "Clockwork"; })
            .picture("Graphics/Other/lamp", kLamp.size(), kPureBlue)
            .float_button(
                {.element_list =
                     {{.ctype = packer::ElementKind::Variable, .x = 40, .y = 40, .varIndex = kTaps},
                      {.ctype = packer::ElementKind::Variable, .x = 40, .y = 80, .varIndex = kSeenUnder}}})
            .story(1, {show_picture(1, "Graphics/Other/lamp").at(kLamp.x, kLamp.y), show_float_buttons(true),
                       loop({read_clock,
                             if_(touching(kLamp.x, kLamp.y, kLamp.width, kLamp.height, Touch::JustPressed),
                                 add(kTaps, 1)),
                             if_(var(kTaps) >= 10, break_loop())}),
                       choice({{"on", {}}}),
                       loop({read_clock, add(kRounds, 1), if_(anywhere, add(kSeenUnder, 1)),
                             if_(var(kRounds) >= 60, break_loop())}),
                       say("first"), choice({{"again", {}}}), say("second"), say("third")});
    }
};

TEST_F(RealWindowUnderAClock, PressesAreServedOnceByWhatTheyLandOn) {
    launch();
    click_and_wait(spot(skin::kTitleNewGame));
    // The reference for both switches: one press has to change the picture, and a second has to
    // restore it exactly.
    const Bytes before = screen_in_fair_weather(twin).encode_png();
    for (const skin::Box& button : {skin::kAutoSwitch, skin::kScriptSwitch}) {
        // Held for 150 ms, over many rounds of the loop. A press served more than once could
        // switch the button straight back.
        hold(spot(button), 9);
        wait_for_twin(kSwitches);
        EXPECT_TRUE(screen_in_fair_weather(twin).encode_png() != before);
        hold(spot(button), 9);
        wait_for_twin(kSwitches);
        EXPECT_TRUE(screen_in_fair_weather(twin).encode_png() == before);
    }
    EXPECT_FALSE(GameSystem::Instance().auto_);

    // Nine clicks in a row without a wait, and a tenth that waits. All ten have to count, or the
    // loop does not end and no choice appears.
    for (int tap = 0; tap < 9; ++tap) click(spot(kLamp));
    click_and_wait(spot(kLamp));
    EXPECT_EQ(twin.variable(kTaps), 10);
    ASSERT_TRUE(twin.is_choosing());

    // Chosen at once, the option keeps the press from the touch area that the story then tests.
    const Vec2 on = twin.line("on").tap_point();
    hold({static_cast<int>(on.x), static_cast<int>(on.y), {2, 2}}, 36);
    wait_for_twin(kWholeScreen);
    // The option was held for 36 ticks while the second loop was running, yet that loop may not
    // see a touch.
    EXPECT_EQ(twin.variable(kSeenUnder), 0);
    ASSERT_EQ(twin.message(), "first");

    click_and_wait(spot(skin::kMenuSwitch), spot(skin::kMenuBack));
    // 2.5 seconds on the entry that closes the menu. What is left of the press must not dismiss
    // the line that comes back.
    hold(spot(skin::kMenuBack), 150);
    wait_for_twin(kWholeScreen);
    EXPECT_EQ(twin.message(), "first");
    click_and_wait(spot(skin::kMessageBox));
    const Vec2 again = twin.line("again").tap_point();
    hold({static_cast<int>(again.x), static_cast<int>(again.y), {2, 2}}, 150);
    wait_for_twin(kWholeScreen);
    // The held press answers the choice and stops there; if it also read on, "third" would show.
    EXPECT_EQ(twin.message(), "second");
    EXPECT_EQ(program->stop(SIGTERM), 0);
}

}  // namespace
}  // namespace avg::sample
