/*
 * Runs short stories in a TestPlayer and reads the screen to check how numbered picture slots are
 * layered, moved, emphasised for a speaker and lip-synced. Stage builds a game around the story
 * and plays its first tick, and the tests count further ticks from there. The red of the pixel
 * that counting_mouth draws gives the step an animation has reached, so the speed and the pauses
 * of lips can be read as numbers.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "packer/script.h"
#include "support/pixels.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::ElementsAre;

constexpr Color kRed{250, 0, 0, 255};
constexpr Color kBlue{0, 0, 250, 255};
// At 0.8, over black.
constexpr Color kDimRed{200, 0, 0, 255};
constexpr Color kDimBlue{0, 0, 200, 255};

// Each step needs a red of its own, so there can be at most 256. The longest run below reaches
// step 225 and does not wrap round to 0.
constexpr int kMouthSteps = 250;

// A picture of one pixel, whose red tells the step that its action has reached. A step is held for two
// updates, so lips that are driven move on by one a tick, and others by one every second tick.
packer::AnimatedPicture counting_mouth() {
    packer::AnimatedPicture mouth{.background = packer::solid_png({1, 1}, kBlue), .groups = {{"talk", {}}}};
    for (int step = 0; step < kMouthSteps; ++step) {
        mouth.parts.push_back(packer::solid_png({1, 1}, {static_cast<std::uint8_t>(step), 0, 0, 255}));
        mouth.groups[0].steps.push_back({0, step});
    }
    return mouth;
}

// The first story ends in an endless wait, which keeps the game running once its commands are
// done. The second is nothing but that wait and serves as the target of a jump.
struct Stage : TestPlayer {
    // It starts after the story's first tick.
    explicit Stage(const Script& story)
        : TestPlayer(standard_game()
                         .picture("Graphics/red.png", {100, 200}, kRed)
                         .picture("Graphics/blue.png", {100, 200}, kBlue)
                         .animated_picture("Graphics/mouth.kpf", counting_mouth())
                         .story(1, {story, loop(wait(1))})
                         .story(2, loop(wait(1)))) {
        run_into_story();
    }

    int mouth_step(int x = 0) { return screen().at(x, 0).r; }
};

// The mouth stands at x = slot, so mouth_step(slot) reads the right one when several are shown.
Script lips(int slot, PlayMode mode = PlayMode::LipSync) {
    return show_animated(slot, "mouth.kpf").at(slot, 0).action(0, mode);
}

TEST(PictureSlots, AHigherSlotLiesInFrontWhicheverKindOfPictureCameLast) {
    Stage stage({lips(0, PlayMode::Loop), lips(2, PlayMode::Loop), show_picture(1, "blue.png"),
                 show_picture(49, "red.png").at(50, 0), wait(3), show_picture(2, "red.png").at(2, 100)});
    stage.tick(2);
    EXPECT_EQ(stage.screen().at(0, 0), kBlue);
    EXPECT_EQ(stage.mouth_step(2), 1);
    EXPECT_EQ(area_of(stage.screen(), kRed), (Area{50, 0, 100, 200}));

    stage.tick();
    // The new picture has taken slot 2 over from the mouth, so the blue of slot 1 shows where the
    // mouth was, and the red lies in front of it lower down.
    EXPECT_EQ(stage.screen().at(2, 0), kBlue);
    EXPECT_EQ(stage.screen().at(2, 100), kRed);
}

TEST(PictureSlots, FastReadingEndsEveryMoveWithinATick) {
    Stage stage({show_picture(1, "red.png").opacity(0), move_picture(1, 1000).at(300, 100).zoom(50)});
    GameSystem::Instance().fast = true;
    stage.tick();
    // The move would take 1000 ticks, yet one tick brings it to its goal, with the width halved by
    // the zoom and the picture fully opaque again.
    EXPECT_EQ(area_of(stage.screen(), kRed), (Area{300, 100, 50, 100}));
}

TEST(PictureSlots, AJumpWithAFadeHidesThemAndEndsTheirMoves) {
    Stage stage({show_picture(1, "red.png"), move_picture(1, 100).opacity(200), jump(2, kFade)});
    // Outlasts the move of 100 ticks, which would raise the opacity to 200 if it were still
    // running.
    stage.tick(150);
    EXPECT_THAT(stage.platform().canvas().draw_list(), testing::IsEmpty());
}

TEST(Emphasis, EnlargesTheSpeakerDimsTheOtherCharactersAndLeavesTheSpeakerDimmed) {
    Stage stage({show_picture(2, "blue.png").at(0, 100), show_picture(3, "blue.png").at(100, 100),
                 show_picture(22, "blue.png").at(200, 100), show_picture(23, "blue.png").at(300, 100),
                 show_picture(5, "red.png").at(600, 100), say("a").shaking(5), say("b")});
    stage.tick();
    Picture screen = stage.screen();
    // The speaker grows to 115 percent and shifts by 10 to the left and 20 up.
    EXPECT_EQ(area_of(screen, kRed), (Area{590, 80, 115, 230}));
    // An area is the box around all pixels of a colour. Slots 3 and 22 are dimmed while 2 and 23
    // keep their colour, so the characters are the slots from 3 to 22.
    EXPECT_EQ(area_of(screen, kDimBlue), (Area{100, 100, 200, 200}));
    EXPECT_EQ(area_of(screen, kBlue), (Area{0, 100, 400, 200}));

    stage.play_until_message("b");
    stage.tick();
    screen = stage.screen();
    // A message without a speaker puts the last one back in place and dims it, and gives the
    // others their full colour.
    EXPECT_EQ(area_of(screen, kDimRed), (Area{600, 100, 100, 200}));
    EXPECT_EQ(area_of(screen, kDimBlue), kNowhere);
}

TEST(Emphasis, PassesFromSpeakerToSpeakerWithoutDrift) {
    Stage stage({show_picture(5, "red.png").at(600, 100), show_picture(6, "blue.png").at(200, 100),
                 say("a").shaking(5), say("b").shaking(5), say("c").shaking(6), say("d").shaking(5)});
    stage.play_until_message("d");
    stage.tick();
    // The same area as after a single emphasis, so neither the shift nor the 115 percent has added
    // up over repeated turns and a return to slot 5.
    EXPECT_EQ(area_of(stage.screen(), kRed), (Area{590, 80, 115, 230}));
    EXPECT_EQ(area_of(stage.screen(), kDimBlue), (Area{200, 100, 100, 200}));
}

TEST(Emphasis, DoesNothingOutsideTheSlotsAndIsNeverUndoneOutsideTheCharacters) {
    Stage stage({show_picture(25, "red.png").at(600, 100), show_picture(6, "blue.png").at(200, 100),
                 say("a").shaking(50), say("b").shaking(-1), say("c").shaking(25), say("d")});
    // Message "a" has been read by now, and its slot 50 dimmed nobody.
    stage.play_until_message("b");
    EXPECT_EQ(area_of(stage.screen(), kBlue), (Area{200, 100, 100, 200}));

    stage.play_until_message("d");
    // Slot 25 is not a character, so message "d", which names no speaker, leaves it enlarged and
    // leaves slot 6 dimmed.
    EXPECT_EQ(area_of(stage.screen(), kRed), (Area{590, 80, 115, 230}));
    EXPECT_EQ(area_of(stage.screen(), kDimBlue), (Area{200, 100, 100, 200}));
}

TEST(LipSync, MovesTheSpeakersLipsAtDoubleSpeedWhileTheMessageTypes) {
    Stage stage({lips(0), lips(1, PlayMode::Loop),
                 show_animated(2, "mouth.kpf").at(2, 0).action(0, PlayMode::LipSync).speaker("Ann"),
                 show_animated(3, "mouth.kpf").at(3, 0).action(0, PlayMode::LipSync).speaker("Bob"),
                 set_string(0, "Ann"), say(R"(a\W[50]b)").by(R"(\T[1])")});
    const auto steps = [&] {
        return std::vector{stage.mouth_step(0), stage.mouth_step(1), stage.mouth_step(2),
                           stage.mouth_step(3)};
    };
    stage.tick(40);
    // Driven lips take one step a tick and the loop one every second tick. Lips without a speaker
    // follow any message, while those bound to a name move only for Ann, whose name is inserted
    // through \T[1].
    EXPECT_THAT(steps(), ElementsAre(40, 20, 40, 0));
    stage.tick(20);
    // The pause of 50 ticks is over and the typing with it, so the lips are closed while the loop
    // has gone on to 30.
    EXPECT_THAT(steps(), ElementsAre(0, 30, 0, 0));
}

TEST(LipSync, RestsAtAStopAndClosesAtOnceWhenAPressHurriesTheText) {
    Stage stage({lips(0), say(R"(abc\=d\W[50]e)")});
    stage.tick(5);
    EXPECT_EQ(stage.mouth_step(), 5);
    stage.tick(2);
    EXPECT_EQ(stage.mouth_step(), 0);

    // Carries the text past the stop, so that the lips start to move again.
    stage.tap();
    stage.tick(20);
    ASSERT_GT(stage.mouth_step(), 10);
    stage.press();
    stage.tick();
    EXPECT_EQ(stage.mouth_step(), 0);
}

// The picture's second action is the one seen, and gets the extra steps that its first one earns.
TEST(LipSync, TheDriveLasts119TicksOrAsLongAsTheTyping) {
    for (const auto& [pause, driven] : {std::pair{8, 119}, {198, 200}}) {
        Stage stage({show_animated(0, "mouth.kpf").action(0, PlayMode::LipSync).action(0, PlayMode::Loop),
                     say(fmt::format(R"(\W[{}]a)", pause))});
        stage.tick(250);
        // Each tick gives one update and each driven tick one more, with two updates to a step:
        // (250 + 119) / 2 is 184. The reading one tick later is 185, so the two together would
        // expose a drive that is a single tick too long or too short.
        EXPECT_EQ(stage.mouth_step(), (250 + driven) / 2);
        stage.tick();
        EXPECT_EQ(stage.mouth_step(), (251 + driven) / 2);
    }
}

}  // namespace
}  // namespace avg
