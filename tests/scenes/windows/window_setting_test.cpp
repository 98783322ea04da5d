/*
 * Plays small stories in a simulated player and checks the settings window from outside, through
 * pixels, sound, stored preferences and the message that stands. Most tests have the script itself
 * open the window by a menu command and run into the story first, so that the taps find it open.
 * Points to touch come from the boxes of the skin. Sound is read in steps: each check is about
 * what was heard since the call before it, so the order of taps, ticks and `heard` matters.
 */
#include "core/modules/module_list.h"
#include "scenes/screens.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;

// The tone is constant, so the level heard is this value times each volume on its way, and a test
// can work it out by plain multiplication.
constexpr float kLevel = 0.5F;

GameBuilder game_with(const Script& story) {
    return with_system_buttons(standard_game())
        .resource("Audio/tone.wav", packer::constant_wav(kLevel, 0.5))
        .story(1, story);
}

void open_settings(TestPlayer& player) {
    player.tap(kMenuSwitch.centre());
    player.tap(kMenuSettings.centre());
}

// A check box that is not hovered.
bool is_checked(TestPlayer& player, const Button& box) {
    return player.pixel(box.centre()) == box.color();
}

TEST(Settings, EachSliderSetsTheVolumeOfItsOwnChannels) {
    struct Case {
        Script sound;
        skin::Box slider;
        std::string_view key;
    };
    for (const auto& [sound, slider, key] :
         {Case{play_bgm("tone.wav", 50), kMusicSlider, "ZOBGMVOLUME"},
          Case{play_bgs("tone.wav", 50), kMusicSlider, "ZOBGMVOLUME"},
          Case{play_se("tone.wav", 50), kEffectsSlider, "ZOSEVOLUME"},
          Case{play_voice("tone.wav", 50), kVoiceSlider, "ZOVOICEVOLUME"}}) {
        SCOPED_TRACE(key);
        // Without the cancel and cursor sounds, the tone alone makes up the measured level.
        TestPlayer player{
            game_with({menu(Constant::MENUID_SETTING), sound, say("end")}).system([](packer::System& system) {
                system.se_cancel = system.se_move = {};
            })};
        player.run_into_story();
        // All three sliders go to 0.9 first. A case that read the volume of another slider would
        // then give 0.9 in place of 0.4 and fail.
        for (const skin::Box& other : {kMusicSlider, kEffectsSlider, kVoiceSlider}) {
            player.tap(other.along(0.9F));
        }

        // The drag ends 100 above the slider, so the value has to follow the pointer sideways even
        // when it has left the bar.
        player.drag(slider.along(0.1F), slider.along(0.4F) + Vec2{0, -100});
        player.tap(kClose.centre());

        EXPECT_THAT(heard(player), Level(kLevel * 0.5F * 0.4F));
        // On the disk already, should the app be killed.
        EXPECT_EQ(Preferences(player.platform().storage()).get_int(key), 40);
    }
}

TEST(Settings, MusicFollowsItsSliderAtOnceAndAfterARestart) {
    TestPlayer player{standard_game().skip_title(false)};
    player.run_to_title();
    player.tap(kTitleSettings.centre());
    heard(player);

    // The pointer stays down: the volume must change on the press, without a release. A quarter of
    // the way along gives a quarter of the title music's level.
    player.press(kMusicSlider.along(0.25F));
    player.tick();
    EXPECT_THAT(heard(player), Level(kTitleMusic.level / 4));

    player.restart();
    player.run_to_title();
    EXPECT_THAT(heard(player), Level(kTitleMusic.level / 4));
    player.tap(kTitleSettings.centre());
    // The two points lie just either side of 0.25, so the bar must end between them. The voice
    // slider was not touched and is still full.
    EXPECT_EQ(player.pixel(kMusicSlider.along(0.24F)), kSliderFullColor);
    EXPECT_EQ(player.pixel(kMusicSlider.along(0.26F)), kSliderEmptyColor);
    EXPECT_EQ(player.pixel(kVoiceSlider.along(0.99F)), kSliderFullColor);
}

TEST(Settings, ShowOnlyTheSlidersOfTheLayoutAndTheTitleButtonOverThem) {
    TestPlayer player{game_with(menu(Constant::MENUID_SETTING)).system([](packer::System& system) {
        packer::Settings& layout = system.ui_option;
        layout.show_bgm = layout.show_voice = false;
        // The button gets the slider's own corner, so it covers the left end, at 0.1, but leaves
        // the middle of the slider to be seen.
        layout.btn_totitle.x = kEffectsSlider.x;
        layout.btn_totitle.y = kEffectsSlider.y;
    })};
    player.run_into_story();

    EXPECT_EQ(player.pixel(kMusicSlider.centre()), kSettingsColor);
    EXPECT_EQ(player.pixel(kVoiceSlider.centre()), kSettingsColor);
    EXPECT_EQ(player.pixel(kEffectsSlider.centre()), kSliderFullColor);
    EXPECT_EQ(player.pixel(kEffectsSlider.along(0.1F)), kToTitle.color());
}

TEST(Settings, TheAutomaticReadingPairShowsThePresentState) {
    TestPlayer player{
        game_with({auto_play(true), menu(Constant::MENUID_SETTING), say("one"), say("two"), say("three")})};
    player.run_into_story();
    EXPECT_TRUE(is_checked(player, kAutoOn));
    EXPECT_FALSE(is_checked(player, kAutoOff));
    // Opening the window on a box that is already checked makes no sound.
    EXPECT_THAT(heard(player), Is(kNoSound));

    player.tap(kAutoOff.centre());
    EXPECT_THAT(heard(player), Is(kClickSound));
    // Only the other box is asked, because the pointer still rests on the one just tapped and
    // `is_checked` needs a box that is not hovered.
    EXPECT_FALSE(is_checked(player, kAutoOn));
    player.tap(kClose.centre());
    // The same 150 ticks serve both ways: with automatic reading off they leave "one" standing,
    // and with it on, below, they bring "two".
    player.tick(150);
    EXPECT_EQ(player.message(), "one");

    open_settings(player);
    player.tap(kAutoOn.centre());
    player.tap(kClose.centre());
    player.tick(150);
    EXPECT_EQ(player.message(), "two");
}

TEST(Settings, ABoxHeldDownSoundsTheCursorOnlyAsItLightsUp) {
    TestPlayer player{game_with(menu(Constant::MENUID_SETTING))};
    player.run_into_story();

    player.press(kAutoOn.centre());
    player.tick(3);
    EXPECT_THAT(heard(player), Is(kClickSound));
    // The pointer moves on while still down. The cursor sounds on the first tick over the new box
    // and not again on the next.
    player.move(kAutoOff.centre());
    player.tick();
    EXPECT_THAT(heard(player), Is(kMoveSound));
    player.tick();
    EXPECT_THAT(heard(player), Is(kNoSound));
    player.release(kAutoOff.centre());
    player.tick();
    // Letting go over the other box does not check it; the box that was pressed stays checked.
    EXPECT_TRUE(is_checked(player, kAutoOn));
}

TEST(Settings, TheFullScreenBoxOnlyClicks) {
    TestPlayer player{game_with(menu(Constant::MENUID_SETTING))};
    player.run_into_story();

    player.tap(kWindowed.centre());
    EXPECT_THAT(heard(player), Is(kNoSound));  // it was checked, and so highlighted, already
    player.tap(kFullScreen.centre());
    EXPECT_THAT(heard(player), Is(kClickSound));
    EXPECT_TRUE(is_checked(player, kFullScreen));
    EXPECT_FALSE(is_checked(player, kWindowed));
    // The automatic reading pair keeps its state when the screen pair changes.
    EXPECT_TRUE(is_checked(player, kAutoOff));
}

TEST(Settings, LeadOutOfTheGameAndLeaveSwipesOn) {
    TestPlayer player{game_with({say("one"), menu(Constant::MENUID_PLAYBACK)})};
    player.play_until_message("one");
    open_settings(player);

    player.tap(kToTitle.centre());
    EXPECT_EQ(player.run_until([&] { return player.module() == ModuleList::EModuleWaitStart; }), 20);

    player.play_until_message("one");
    player.dismiss_message();
    // This has to hold for the last check to mean anything: if the log were not on the screen,
    // that check would pass without a swipe.
    ASSERT_EQ(player.pixel(kBare), kTextLogColor);
    // Measured from an earlier press, this swipe would go another way.
    player.drag({900, 100}, {800, 100});
    EXPECT_NE(player.pixel(kBare), kTextLogColor);
}

TEST(Settings, FadeTheAmbientSoundOnTheWayToTheTitle) {
    TestPlayer player{game_with({play_bgs("tone.wav"), menu(Constant::MENUID_SETTING)})
                          .skip_title(false)
                          .system([](packer::System& system) { system.ui_title.bgm = {}; })};
    player.run_to_title();
    player.tap(kTitleNewGame.centre());
    player.run_into_story();

    player.tap(kToTitle.centre());
    // The ambient tone is still at its full level in this first moment, with the click added on
    // top.
    EXPECT_THAT(heard(player), Level(kLevel + kClickSound.level));
    player.run_to_title();
    // The title has no music in this game, so a sound left after these ticks could only be a
    // remainder of the story's.
    player.tick(18);

    EXPECT_EQ(player.pixel(kBare), kTitleColor);
    EXPECT_THAT(heard(player), Is(kNoSound));
}

}  // namespace
}  // namespace avg
