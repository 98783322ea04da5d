/*
 * Puts groups of pictures, numbers and strings over a running story and checks which taps they
 * take and what their event scripts do. A group with something to run takes the press away from
 * the story, the choices and the groups below it, and runs its whole script within one tick; a
 * group with nothing to run lets the pointer through. Most tests count the runs in the gold
 * variable, with different amounts for different groups, so that the sum tells which scripts ran.
 * The groups appear only once the story has switched them on, which is why the tests first run a
 * few ticks into it.
 */
#include "scenes/screens.h"
#include "support/pixels.h"
#include "support/slot_files.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using packer::ElementKind;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kGold = 0;
// The pictures are made in the size of this box, and the groups stand at its corner, so an element
// without an offset covers it exactly.
constexpr skin::Box kFirst{100, 100, 60, 60};
constexpr skin::Box kSecond{300, 100, 60, 60};

// A group that stands at kFirst.
packer::FloatButton group(std::vector<packer::FloatElement> elements, Script events) {
    return {
        .x = kFirst.x, .y = kFirst.y, .element_list = std::move(elements), .event_list = std::move(events)};
}

GameBuilder game_of(packer::FloatButton button, const Script& story = loop(wait(1))) {
    GameBuilder game = standard_game();
    add_other(game, "red", kFirst, kPureRed);
    add_other(game, "blue", kFirst, kPureBlue);
    add_other(game, "glass", kFirst, kTransparent);
    // The switch comes first, so the groups are already shown when the test's own story begins.
    return game.float_button(std::move(button)).story(1, {show_float_buttons(true), story});
}

// The one tick in which the button's events have to run.
void press_first(TestPlayer& player) {
    player.press(kFirst.centre());
    // No tick follows the release, so whatever a test checks next was done in this single tick.
    player.tick();
    player.release(kFirst.centre());
}

TEST(FloatingButtons, EveryElementRunsTheGroupsEventsAndShowsTheirResultAtOnce) {
    TestPlayer player{game_of(group({{.isStrImage = true, .indexOfImageStr = 1},
                                     {.ctype = ElementKind::Variable, .x = 200, .fontColor = kPureRed},
                                     {.ctype = ElementKind::String, .y = 200, .strIndex = 2},
                                     {.x = 400, .image = "missing"},
                                     {.x = 600, .image = "glass"}},
                                    {add(kGold, 10), set_string(1, "blue"), set_string(2, R"(Gold\n\V[1])")}),
                              {set_string(1, "red"), loop(wait(1))})};
    // The string that names the first picture is set by the story only after the groups were
    // switched on, so the picture has to follow it.
    player.run_into_story(3);
    EXPECT_EQ(player.pixel(kFirst.centre()), kPureRed);

    press_first(player);
    EXPECT_THAT(heard(player), Is(kClickSound));
    EXPECT_EQ(player.pixel(kFirst.centre()), kPureBlue);
    // \V counts variables from one: \V[1] prints variable 0, the gold, which the same script has
    // just raised to 10.
    ASSERT_THAT(player.texts(), ElementsAre("10", "Gold", "10"));
    // Offsets are added to the group's corner: 100 + 200 gives 300.
    EXPECT_EQ(player.lines()[0].position, (Vec2{300, 100}));
    EXPECT_EQ(player.lines()[0].color, kPureRed);

    // The number, the second line of the string and the element whose picture is missing each take
    // a tap, so the gold goes from 10 to 40.
    player.tap({305, 110});
    player.tap({190, 350});
    player.tap({530, 130});
    EXPECT_EQ(player.variable(kGold), 40);
    // The element without a picture begins at x = 500 and can be tapped on a small area only: 530
    // still hits it and 534 does not. The last tap falls on the glass, which is transparent and
    // takes nothing.
    player.tap({534, 130});
    player.tap({730, 130});
    EXPECT_EQ(player.variable(kGold), 40);
}

TEST(FloatingButtons, TakeATapFromWhatLiesUnderThem) {
    constexpr int kChosen = 1;
    // The second group covers the first one's right half, and the third the top of the choice's button.
    constexpr skin::Box kPlate{0, 200, 960, 60};
    constexpr Vec2 kOnBoth{300, 250};
    constexpr Vec2 kOnChoiceAlone{300, 280};
    packer::FloatButton second = group({{.image = "blue"}}, add(kGold, 10));
    // The shift of 30 leaves x from 100 to 130 to the first group alone, while from 130 to 160 the
    // second lies on top.
    second.x += kFirst.width / 2;
    GameBuilder game = game_of(group({{.image = "red"}, {.image = "red"}}, add(kGold, 1)),
                               choice({{"on", set(kChosen, 1)}}));
    add_other(game, "plate", kPlate, kPureGreen);
    TestPlayer player{game.float_button(second).float_button(
        {.x = kPlate.x, .y = kPlate.y, .element_list = {{.image = "plate"}}, .event_list = add(kGold, 100)})};
    player.run_into_story(3);
    ASSERT_TRUE(player.is_choosing());
    ASSERT_EQ(player.pixel(kOnChoiceAlone), kChoiceButton.color());

    player.tap(kFirst.along(0.25F));
    // Two red pictures lie under this point, yet one tap runs the group's script once.
    EXPECT_EQ(player.variable(kGold), 1);
    player.tap(kFirst.along(0.75F));
    // Where the groups overlap only the later one runs: 1 + 10 = 11, not 12.
    EXPECT_EQ(player.variable(kGold), 11);
    player.press(kOnBoth);
    player.tick();
    // The choice's button keeps its resting colour in the part that the plate leaves bare, so it
    // never saw the press.
    EXPECT_EQ(player.pixel(kOnChoiceAlone), kChoiceButton.color());
    player.release(kOnBoth);
    player.tick();
    EXPECT_EQ(player.variable(kGold), 111);
    EXPECT_TRUE(player.is_choosing());
    EXPECT_EQ(player.variable(kChosen), 0);
}

// Frames and name plates are groups with nothing to run: the pointer passes through them as if they were not
// there.
TEST(FloatingButtons, TakeATapOnlyWhereTheirGroupHasSomethingToRun) {
    struct Case {
        std::string_view name;
        Script events;
        bool takes_tap;
    };
    // Comments, ends of blocks and commands that are passed over count as nothing to run. Commands
    // inside a comment do run, so such a group takes the tap.
    for (const auto& [name, events, takes_tap] :
         {Case{"nothing", {}, false}, Case{"comments", {comment("the"), comment("frame")}, false},
          Case{"ends of blocks", {raw(Inst::IF_END), raw(Inst::LOOP_ABOVE), raw(0)}, false},
          Case{"commands passed over", {raw(Inst::PRELOAD), raw(Inst::SHOW_MOOD)}, false},
          Case{"a command in a comment", in_comments(add(kGold, 1)), true},
          Case{"a command", {comment("the bell"), add(kGold, 1)}, true}}) {
        SCOPED_TRACE(name);
        GameBuilder game = standard_game();
        add_other(game, "plate", kMessageBox, kPureGreen);
        TestPlayer player{
            game.float_button({.x = kMessageBox.x,
                               .y = kMessageBox.y,
                               .element_list = {{.image = "plate"}},
                               .event_list = events})
                .story(1, {show_float_buttons(true), say("first"), say("second"), loop(wait(1))})};
        player.play_until_message("first");
        player.tick(20);
        ASSERT_EQ(player.pixel(kInMessageBox), kPureGreen);

        player.tap(kInMessageBox);

        EXPECT_THAT(heard(player), Is(takes_tap ? kClickSound : kNoSound));
        // A tap that the plate lets through reaches the message and moves the story on to
        // "second"; a tap that it takes leaves "first" standing.
        EXPECT_EQ(player.message(), takes_tap ? "first" : "second");
        EXPECT_EQ(player.variable(kGold), takes_tap ? 1 : 0);
    }
}

TEST(FloatingButtons, WithNothingToRunLeaveTheStoryItsTouchAreas) {
    constexpr int kHeld = 1;
    constexpr int kJustPressed = 2;
    for (const bool has_events : {false, true}) {
        SCOPED_TRACE(has_events);
        TestPlayer player{
            game_of(group({{.image = "red"}}, has_events ? add(kGold, 1) : Script{}),
                    loop({if_(touching(kFirst.x, kFirst.y, kFirst.width, kFirst.height), add(kHeld, 1)),
                          if_(touching(kFirst.x, kFirst.y, kFirst.width, kFirst.height, Touch::JustPressed),
                              add(kJustPressed, 1)),
                          wait(1)}))};
        player.run_into_story(3);

        player.press(kFirst.centre());
        player.tick(3);
        player.release(kFirst.centre());
        player.tick(2);

        // The loop goes round once a tick, so a press held for three ticks counts 3 as held and 1
        // as just pressed. A group with events hides the press from the story altogether.
        EXPECT_EQ(player.variable(kHeld), has_events ? 0 : 3);
        EXPECT_EQ(player.variable(kJustPressed), has_events ? 0 : 1);
        EXPECT_EQ(player.variable(kGold), has_events ? 1 : 0);
    }
}

// A story that asks for the time has every other tick to itself, and a press may begin in any of them.
TEST(FloatingButtons, TakeAPressThatBeginsInTheTickOfARequest) {
    constexpr int kHeld = 1;
    // Four offsets in a row let the press begin in ticks of both kinds, with the request and
    // without it, twice each.
    for (int offset = 0; offset < 4; ++offset) {
        SCOPED_TRACE(offset);
        // The loop has no wait of its own; the request for the date is what ends its tick.
        TestPlayer player{
            game_of(group({{.image = "red"}}, add(kGold, 1)),
                    loop({if_(touching(kFirst.x, kFirst.y, kFirst.width, kFirst.height), add(kHeld, 1)),
                          set(5, date_part(DatePart::Year))}))};
        player.run_into_story(3 + offset);

        player.press(kFirst.centre());
        player.tick(3);
        player.release(kFirst.centre());
        player.tick(2);

        EXPECT_EQ(player.variable(kGold), 1);
        // The story must not see the press even for the tick before the button's events run.
        EXPECT_EQ(player.variable(kHeld), 0);
    }
}

TEST(FloatingButtons, WithNothingToRunLetAPressHeldOnThemReadFast) {
    Script lines;
    for (int line = 0; line < 20; ++line) lines += say(std::to_string(line));
    for (const bool has_events : {false, true}) {
        SCOPED_TRACE(has_events);
        TestPlayer player{
            game_of(group({{.image = "red"}}, has_events ? add(kGold, 1) : Script{}), {lines, say("last")})};
        player.play_until_message("0");

        player.press(kFirst.centre());
        // From "0" to "last" there are 20 messages to pass, so holding has to get through one in 6
        // ticks or fewer.
        player.tick(120);

        EXPECT_EQ(player.message(), has_events ? "0" : "last");
        player.release(kFirst.centre());
    }
}

// A frame over the choice's button, and a label over another group's button.
TEST(FloatingButtons, WithNothingToRunPassATapToTheButtonUnderThem) {
    constexpr int kChosen = 1;
    constexpr skin::Box kFrame{0, 200, 960, 60};
    constexpr Vec2 kOnFrameAndChoice{300, 250};
    GameBuilder game = game_of(group({{.image = "red"}}, add(kGold, 1)), choice({{"on", set(kChosen, 1)}}));
    add_other(game, "frame", kFrame, kPureGreen);
    TestPlayer player{
        game.float_button(group({{.image = "blue"}}, {}))
            .float_button({.x = kFrame.x, .y = kFrame.y, .element_list = {{.image = "frame"}}})};
    player.run_into_story(3);
    ASSERT_TRUE(player.is_choosing());
    // The blue label really lies on top of the red button, so the tap below has to go through it.
    ASSERT_EQ(player.pixel(kFirst.centre()), kPureBlue);
    ASSERT_EQ(player.pixel(kOnFrameAndChoice), kPureGreen);

    player.tap(kFirst.centre());
    EXPECT_THAT(heard(player), Is(kClickSound));
    EXPECT_EQ(player.variable(kGold), 1);

    player.tap(kOnFrameAndChoice);
    EXPECT_EQ(player.variable(kChosen), 1);
    EXPECT_EQ(player.variable(kGold), 1);
}

TEST(FloatingButtons, APictureThatChangesStaysUnderTheElementsAfterIt) {
    // The later picture begins 30 pixels to the right and covers the right half of the first,
    // whose name arrives only with the story's string.
    TestPlayer player{game_of(group({{.isStrImage = true}, {.x = 30, .image = "blue"}}, {}),
                              {set_string(0, "red"), loop(wait(1))})};
    player.run_into_story(3);

    EXPECT_EQ(player.pixel(kFirst.along(0.25F)), kPureRed);
    // A picture that is loaded or exchanged late must keep its place in the order; if it were put
    // on top, this overlap would be red.
    EXPECT_EQ(player.pixel(kFirst.along(0.75F)), kPureBlue);
}

TEST(FloatingButtons, AreOutOfReachWhileParked) {
    TestPlayer player{game_of(group({{.image = "red"}}, {add(kGold, 1), show_float_buttons(false)}))};
    player.run_to_story();
    // The story has not run its first command yet, so the groups are still hidden.
    EXPECT_EQ(player.pixel(kFirst.centre()), kBlack);
    player.tick();

    player.tap(kFirst.centre());
    // The first tap's script hides the group, so this second one finds nothing and the gold stays
    // at 1.
    player.tap(kFirst.centre());

    EXPECT_EQ(player.variable(kGold), 1);
    EXPECT_EQ(player.pixel(kFirst.centre()), kBlack);
}

TEST(FloatingButtons, ComeBackAfterAFadedJump) {
    // Story 2 never switches the groups on itself: that they are shown, and the string with them,
    // has to outlast the jump.
    TestPlayer player{game_of(group({{.image = "red"},
                                     {.ctype = ElementKind::String, .y = 100},
                                     {.ctype = ElementKind::Variable, .y = 200}},
                                    add(kGold, 1)),
                              {set_string(0, "purse"), jump(2, kFade)})
                          .story(2, {set(1, 1), loop(wait(1))})};
    // Variable 1 is set by story 2 alone, so waiting for it makes sure that the jump and its fade
    // are over.
    player.run_until([&] { return player.variable(1) == 1; });
    player.run_into_story(3);

    player.tap(kFirst.centre());

    EXPECT_EQ(player.variable(kGold), 1);
    EXPECT_EQ(player.pixel(kFirst.centre()), kPureRed);
    EXPECT_THAT(player.texts(), ElementsAre("purse", "1"));
}

TEST(FloatingButtons, ShowTheirTextsOnAPlateAlsoInAThumbnailAndAfterAFadedJump) {
    constexpr int kDone = 1;
    // Slot 0 is saved before the faded jump and slot 1 after it. With the zoom at 100 a thumbnail
    // has the screen's own coordinates, so it can be compared with the box directly.
    TestPlayer player{
        game_of(
            group({{.image = "blue"},
                   {.ctype = ElementKind::Variable, .x = 5, .y = 5, .varIndex = kGold, .fontColor = kPureRed},
                   {.ctype = ElementKind::String, .x = 5, .y = 30, .strIndex = 0, .fontColor = kPureGreen}},
                  {}),
            {set(kGold, 7), set_string(0, "ab"), wait(1), save_slot(0), jump(2, kFade)})
            .story(2, {wait(1), save_slot(1), set(kDone, 1), loop(wait(1))})
            .system([](packer::System& system) { system.ui_savedata.zoom = 100; })};
    player.run_until([&] { return player.variable(kDone) == 1; });
    player.tick();

    const auto on_the_plate = [](const Picture& picture, Color color) {
        const Area area = area_of(picture, color);
        // The width check catches a text that was not drawn at all; the rest makes sure that its
        // pixels stay within the plate.
        return area.width > 0 && area.x >= kFirst.x && area.y >= kFirst.y &&
               area.x + area.width <= kFirst.x + kFirst.width &&
               area.y + area.height <= kFirst.y + kFirst.height;
    };
    for (const int slot : {0, 1}) {
        const std::optional<Picture> thumbnail = picture_of(thumbnail_file(player.storage_dir(), slot));
        ASSERT_TRUE(thumbnail);
        EXPECT_TRUE(on_the_plate(*thumbnail, kPureRed)) << slot;
        EXPECT_TRUE(on_the_plate(*thumbnail, kPureGreen)) << slot;
        EXPECT_EQ(thumbnail->at(kFirst.x + 50, kFirst.y + 50), kPureBlue) << slot;
    }
}

TEST(FloatingButtons, NothingInTheirEventsWaits) {
    TestPlayer player{
        game_of(group({{.image = "red"}},
                      {say("unseen"), choice({{"never", set(kGold, 100)}}), wait(1'000'000),
                       if_(task_finished(3), add(kGold, 1)), set(5, date_part(DatePart::Year)),
                       input_variable(6), if_(async_result() == 0, {}), raw(9999), call(2), jump(2)}))
            .story(2, {say("nor this"), wait(5), add(kGold, 1)})};
    player.run_into_story(3);

    press_first(player);

    // One comes from the finished request, one from calling story 2 and one from jumping to it.
    // The skipped choice adds nothing, and the wait of a million ticks does not hold up the
    // script.
    EXPECT_EQ(player.variable(kGold), 3);
    // The script's own message and choice are two, and the message of story 2 is skipped twice,
    // once in the call and once in the jump.
    EXPECT_THAT(player.log(), Contains(HasSubstr("is skipped")).Times(4));
    EXPECT_THAT(player.texts(), ElementsAre());
}

TEST(FloatingButtons, EventsThatNeverEndAreAbandonedAndTheStoryGoesOn) {
    // Four ways never to end: an empty loop, a loop of waits, a loop of menu commands, and a call
    // to a story that jumps to itself.
    for (const Script& body : {Script{}, wait(1), menu(-1), call(2)}) {
        TestPlayer player{
            game_of(group({{.image = "red"}}, loop(body)), {wait(5), say("on")}).story(2, jump(2))};
        player.run_into_story(3);

        press_first(player);

        EXPECT_THAT(player.log(), Contains(HasSubstr("abandoned")).Times(1));
        // Giving up the button's script leaves the story's own script untouched, so it still comes
        // to its message.
        EXPECT_THAT(player.read_to_end(), ElementsAre("on"));
    }
}

TEST(FloatingButtons, PicturesThatTheGameLacksDoNotGetTheirEventsAbandoned) {
    TestPlayer player{
        game_of(group({{.image = "red"}}, repeated(500, {show_picture(1, "lacking.png"), add(kGold, 1)})))};
    player.run_into_story(3);

    // All 500 rounds have to fit into this one tick; a limit that counted lacking pictures like
    // endless loops would cut them short.
    press_first(player);

    EXPECT_EQ(player.variable(kGold), 500);
}

TEST(FloatingButtons, SaveAndLoadTheStoryWhereItStands) {
    // The command after the load is a probe: the global variable stays 0 only if a load ends the
    // script that asked for it.
    packer::FloatButton loader = group({{.image = "blue"}}, {load_slot(2), set(global(0), 1)});
    loader.x = kSecond.x;
    TestPlayer player{game_of(group({{.image = "red"}}, {save_slot(2), add(global(1), 1)}),
                              {add(kGold, 1), choice({{"on", {}}}), add(kGold, 1),
                               menu(Constant::MENUID_LOAD), choice({{"end", {}}})})
                          .float_button(loader)};
    player.run_into_story(3);
    // This saves while the first choice stands, with the gold at 1.
    press_first(player);
    EXPECT_EQ(player.global(1), 1);

    player.restart();
    // The restarted story raises the gold to 1, and to 2 after the choice, and then opens the load
    // menu.
    player.choose("on");
    // The slot's thumbnail shows the button, at a tenth of its size.
    const skin::Box slot = kSlots.at(2);
    // The button's centre at (130, 130) comes to (13, 13) within the thumbnail.
    EXPECT_EQ(player.screen().at(slot.x + kSlotThumbnail.x + 13, slot.y + kSlotThumbnail.y + 13), kPureRed);
    player.tap(kClose.centre());
    ASSERT_EQ(player.variable(kGold), 2);

    player.tap(kSecond.centre());
    // The gold falls back from 2 to 1 only through the load, so this waits for the slot to be
    // restored.
    player.run_until([&] { return player.variable(kGold) == 1; });
    player.settle();

    player.tick();
    EXPECT_THAT(player.texts(), ElementsAre("on"));
    EXPECT_EQ(player.global(0), 0);
    EXPECT_EQ(player.pixel(kFirst.centre()), kPureRed);
}

}  // namespace
}  // namespace avg
