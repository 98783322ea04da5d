#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/resources/zo_cache.h"
#include "support/machine/scoped_variable.h"
#include "support/pixels.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;

// More than the cache keeps, so that some are dropped while they are shown or played.
constexpr int kResources = 24;

// The other tests run headless, where only the scaler has threads. This one is for ThreadSanitizer: files are
// read in the background and a device mixes, while the story scales pictures, changes sounds, saves and
// loads.
TEST(Threads, TheLoaderTheScalerAndTheMixerWorkBesideTheStory) {
    const ScopedVariable video("SDL_VIDEODRIVER", "dummy");
    const ScopedVariable renderer("SDL_RENDER_DRIVER", "software");
    const ScopedVariable audio("SDL_AUDIODRIVER", "dummy");
    GameBuilder game;
    Script scene;
    for (int i = 0; i < kResources; ++i) {
        const std::string picture = fmt::format("Graphics/Other/{}.png", i);
        const std::string sound = fmt::format("Audio/SE/{}.wav", i);
        game.resource(picture, packer::solid_png({8, 8}, kPureGreen), PixelSize{64, 64})
            .resource(sound, packer::sine_wav(440, 0.05));
        scene += {show_picture(0, picture), play_bgm(sound), play_se(sound)};
    }
    const TempDir folder;
    game.design_size({96, 54}).story(1, {scene, say("end")}).write(folder.path());
    TestPlayer player(folder.path(), 1, TestPlayer::Output::Window);
    // Start-up asks for all of the scene at once, so the others are under way when the first has come.
    const auto is_loading = [] { return ZoCache::is_have_resource("Graphics/Other/0.png"); };

    for (int run = 0; run < 3; ++run) {
        player.run_until(is_loading, "a background load");
        player.play_until_message("end");
        EXPECT_EQ(player.pixel({10, 10}), kPureGreen);
        player.save(0);
        player.load(0);
        // Only the device's thread can bring the effect to its end.
        while (player.platform().mixer().source(2).is_playing()) std::this_thread::yield();
        player.restart();
    }

    // The player quits with loads under way.
    player.run_until(is_loading, "a background load");
}

}  // namespace
}  // namespace avg
