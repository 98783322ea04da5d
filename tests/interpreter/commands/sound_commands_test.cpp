/*
 * Plays short sound files through the four channels and reads the mixed level back, so what sounds
 * can be told from a number: the levels of the channels add up. Each story ends in a long wait
 * that keeps it running while the test mixes further. Two tests also send the story through a
 * return to the title, with a variable keeping the second pass from starting the sounds again.
 */
#include <gmock/gmock.h>

#include "packer/script.h"
#include "support/sound_level.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;

constexpr float kLow = 0.125F;
constexpr float kHigh = 0.25F;

GameBuilder game_with(const Script& story) {
    // Silent for its first tenth of a second, which tells a restart from playing on.
    std::vector<float> late(packer::kSampleRate, kHigh);
    std::fill_n(late.begin(), packer::kSampleRate / 10, 0.F);
    return GameBuilder{}
        .resource("Audio/low.wav", packer::constant_wav(kLow, 0.2))
        .resource("Audio/high.wav", packer::constant_wav(kHigh, 0.2))
        .resource("Audio/late.wav", packer::wav(late))
        .resource("Audio/broken.wav", Bytes(100))
        .story(1, {story, wait(1000)});
}

struct Channel {
    const char* name;
    Script (*play)(std::string_view path, int volume);
    Script stop;
    bool loops;
};

// A fade of zero seconds serves as the stop for the two looping channels.
const std::array<Channel, 4> kChannels{{{"music", play_bgm, fade_bgm(0), true},
                                        {"ambient", play_bgs, fade_bgs(0), true},
                                        {"effect", play_se, stop_se(), false},
                                        {"voice", play_voice, stop_voice(), false}}};

TEST(SoundCommands, EachChannelPlaysReplacesAndStops) {
    for (const auto& [name, play, stop, loops] : kChannels) {
        const Script low = play("low.wav", 100);
        // Each step lasts one tick. An empty path, a missing file and a broken one are each played
        // over a running sound, and silence shows that they end it rather than leave it on.
        const std::vector<std::pair<Script, float>> steps{
            {low, kLow},
            {play("high.wav", 40), kHigh * 0.4F},
            {stop, 0},
            {{low, play("", 100)}, 0},
            {{low, play("none.wav", 100)}, 0},
            {{low, play("broken.wav", 100)}, 0},
            {low, kLow},
        };
        Script story;
        for (const auto& [commands, level] : steps) story += {commands, wait(1)};
        TestPlayer player{game_with(story)};
        player.run_to_story();
        for (int step = 0; const auto& [commands, level] : steps) {
            player.tick();
            EXPECT_THAT(player.sound_level(), Level(level)) << name << ", step " << step++;
        }
        // The file lasts 0.2 seconds, so after 0.3 more only a looping channel still sounds.
        EXPECT_THAT(player.mix(0.3).back(), Level(loops ? kLow : 0)) << name;
    }
}

TEST(SoundCommands, TheChannelsSoundTogetherAndStopOneByOne) {
    Script story;
    for (const Channel& channel : kChannels) story += channel.play("low.wav", 100);
    for (const Channel& channel : kChannels) story += {wait(1), channel.stop};
    TestPlayer player{game_with(story)};
    player.run_to_story();
    // The first tick starts all four at 0.125, which makes 0.5; each later tick takes one away.
    for (const float playing : {4.F, 3.F, 2.F, 1.F, 0.F}) {
        player.tick();
        EXPECT_THAT(player.sound_level(), Level(playing * kLow));
    }
}

TEST(SoundCommands, TheSameMusicAgainChangesOnlyItsVolumeUnlessItHasEnded) {
    TestPlayer player{game_with({play_bgm("late.wav"), wait(1), play_bgm("LATE.wav", 50), wait(1),
                                 fade_bgm(0), play_bgm("late.wav")})};
    player.run_into_story();
    // This passes the silent tenth of a second, so half the level in the next tick means that the
    // music played on; a restart would be silent.
    player.mix(0.2);
    player.tick();
    EXPECT_THAT(player.sound_level(), Level(kHigh / 2));
    // After the fade of zero seconds the same file starts from its beginning, hence silence first.
    player.tick();
    EXPECT_THAT(player.sound_level(), Level(0));
    EXPECT_THAT(player.mix(0.2).back(), Level(kHigh));
}

TEST(SoundCommands, AFadeTakesItsSeconds) {
    for (const Script& story :
         {Script{play_bgm("high.wav"), fade_bgm(2)}, Script{play_bgs("high.wav"), fade_bgs(2)}}) {
        TestPlayer player{game_with(story)};
        // One tick to start and 60 more, which is one second of the two, leave half the level.
        player.run_into_story(1 + 60);
        EXPECT_THAT(player.sound_level(), Level(kHigh / 2));
        player.tick(60);
        EXPECT_EQ(player.sound_level(), 0);
    }
}

TEST(SoundCommands, ASaveBringsBackOnlyMusicThatWasNotToldToEnd) {
    const std::vector<std::pair<Script, float>> cases{{{}, kHigh},
                                                      {fade_bgm(5), 0},
                                                      {play_bgm(""), 0},
                                                      {return_to_title(false), kHigh},
                                                      {return_to_title(true), 0}};
    for (const auto& [ending, level] : cases) {
        // The title is skipped, so a return to it starts the story anew, with its variables.
        TestPlayer player{
            game_with({if_(var(0) == 0, {set(0, 1), play_bgm("high.wav"), ending}), set(1, 1)})};
        // With the fade of five seconds, nearly all of it is still to run at this point, yet the
        // save counts the music as ended.
        player.run_until([&] { return player.variable(1) == 1; });
        player.save(0);
        player.restart();
        player.load(0);
        EXPECT_THAT(player.sound_level(), Level(level));
    }
}

TEST(SoundCommands, AReturnToTheTitleEndsTheAmbientSoundAndTheMusicOnlyWhenAsked) {
    for (const bool fade_music : {false, true}) {
        TestPlayer player{game_with(if_(var(0) == 0, {set(0, 1), play_bgm("high.wav"), play_bgs("low.wav"),
                                                      return_to_title(fade_music)}))};
        player.run_into_story(400);
        // Had the ambient sound lived on, its 0.125 would add to the level in both cases.
        EXPECT_THAT(player.sound_level(), Level(fade_music ? 0 : kHigh));
    }
}

}  // namespace
}  // namespace avg
