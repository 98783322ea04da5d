/*
 * Checks which resources the cache holds, how it queues loads and what it logs, in a game with
 * small numbered pictures and sounds. Most tests load by number and then ask absent() which
 * numbers are gone, which reveals the order of dropping. Queued tasks run only in stage.tick(), so
 * what is loaded before a tick came from direct calls. Other tests damage or remove files to see
 * that a failure leaves the cache and the story usable.
 */
#include "core/resources/zo_cache.h"

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/config/res_path.h"
#include "core/resources/game_manager.h"
#include "core/resources/resource_map.h"
#include "interpreter/cache_module_game.h"
#include "support/empty_stage.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;
using packer::solid_png;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCount = 24;
const std::string kInvalid = "++++++++++无效资源：";

std::string picture(int number) {
    return fmt::format("graphics/ui/{}.png", number);
}

std::string sound(int number) {
    return fmt::format("audio/se/{}.wav", number);
}

// The numbers from 0 to `last` whose resource the cache does not hold.
std::vector<int> absent(std::string (*path)(int), int last) {
    std::vector<int> numbers;
    for (int number = 0; number <= last; ++number) {
        // Asking does not count as a use. Otherwise the checks themselves would reorder the
        // pictures and change which one is dropped next.
        if (!ZoCache::is_have_resource(path(number))) numbers.push_back(number);
    }
    return numbers;
}

// Has more pictures and sounds than the cache keeps, so that loading them in turn forces drops.
// "garbage" is in the map but holds three bytes that load as no picture.
GameBuilder numbered_resources() {
    GameBuilder game;
    for (int number = 0; number < kCount; ++number) {
        game.picture(picture(number), {2, 2}, kWhite)
            .resource(sound(number), packer::constant_wav(0.5F, 0.01));
    }
    const Bytes png = solid_png({2, 2}, kWhite);
    return game.animated_picture("a.kpf", {.background = png, .parts = {png}, .groups = {{}}})
        .resource("garbage", {1, 2, 3});
}

class CacheTest : public testing::Test {
protected:
    void load_pictures(int first, int last) {
        for (; first <= last; ++first) EXPECT_TRUE(cache.load_bitmap(picture(first)));
    }
    void load_sounds(int first, int last) {
        for (; first <= last; ++first) EXPECT_TRUE(cache.load_sound(sound(first)));
    }

    EmptyStage stage{numbered_resources()};
    // Declared after stage, so that the stage is set up before the reference is taken.
    ZoCache& cache = ModuleMgr::Cache();
};

TEST_F(CacheTest, OneObjectServesEverySpellingAndBothCachesButOnlyItsOwnKind) {
    const BitmapPtr first = cache.ui("0.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.load_bitmap("GRAPHICS\\\\Ui\\0.PNG"), first);
    // The game's cache returns the very same object, not an equal copy, so both caches draw on one
    // store.
    EXPECT_EQ(GameManager::Instance().CacheGame().load_bitmap(picture(0)), first);
    EXPECT_FALSE(cache.load_sound(picture(0)));
}

TEST_F(CacheTest, HoldsTheTwentyPicturesAndTenSoundsThatWereUsedLast) {
    // Fills both kinds exactly to their limits; pictures and sounds are counted apart, so nothing
    // is dropped yet.
    load_pictures(0, 19);
    load_sounds(0, 9);
    EXPECT_THAT(absent(picture, 19), IsEmpty());
    EXPECT_THAT(absent(sound, 9), IsEmpty());

    // Loading 0 again makes it the newest and leaves 1 the oldest, so 20 pushes out 1; bringing 1
    // back then pushes out 2.
    load_pictures(0, 0);
    load_pictures(20, 20);
    EXPECT_THAT(absent(picture, 20), ElementsAre(1));
    load_pictures(1, 1);
    EXPECT_THAT(absent(picture, 20), ElementsAre(2));

    load_sounds(0, 0);
    load_sounds(10, 11);
    // Two new sounds push out two old ones, and 0 is spared because it was just used again.
    EXPECT_THAT(absent(sound, 11), ElementsAre(1, 2));
}

TEST_F(CacheTest, WhatIsKeptOrAddedDirectlyTakesNoPlaceAndIsNeverDropped) {
    ZoCache::keep_picture("Graphics/UI/0.png");
    ZoCache::keep_sound("Audio/SE/0.wav");
    const BitmapPtr thumbnail = bitmap_of({1, 1}, {kWhite});
    ZoCache::direct_add_bitmap("Slot", bitmap_of({1, 1}, {kBlack}));
    // Names added directly ignore case too, so this replaces the black bitmap, and "SLOT" finds
    // the thumbnail.
    ZoCache::direct_add_bitmap("slot", thumbnail);

    // Number 0 is kept and takes no place, so 1 to 21 are 21 pictures for 20 places and 1 is
    // dropped. In the second round each load from 1 on pushes out the next number, until 21 pushes
    // out 1 again. The 11 counted sounds for 10 places behave alike.
    for (int rounds = 0; rounds < 2; ++rounds) {
        EXPECT_EQ(cache.load_bitmap("SLOT"), thumbnail);
        load_pictures(0, 21);
        load_sounds(0, 11);
        EXPECT_THAT(absent(picture, 21), ElementsAre(1));
        EXPECT_THAT(absent(sound, 11), ElementsAre(1));
    }
}

TEST_F(CacheTest, AnAnimatedPicturePushesNothingOutButIsDroppedInItsTurn) {
    load_pictures(0, 19);
    EXPECT_TRUE(cache.load_bitmap("A.KPF"));
    EXPECT_THAT(absent(picture, 19), IsEmpty());

    // Using 0 to 19 again leaves the animated picture the oldest. Loading 20 therefore drops that
    // one alone, and all 21 pictures stay held.
    load_pictures(0, 20);
    EXPECT_THAT(absent(picture, 20), IsEmpty());
    EXPECT_FALSE(ZoCache::is_have_resource("a.kpf"));
}

TEST_F(CacheTest, LoadsFiveAtATimeInTheOrderOfAsking) {
    load_pictures(11, 11);
    // Neither a second request nor one for what is loaded takes a turn.
    for (const int number : {11, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        // A request that needs no new task still returns true; the result tells that the name is
        // usable, not that something was queued.
        EXPECT_TRUE(cache.add_image_task(picture(number)));
    }
    EXPECT_TRUE(cache.add_audio_task(sound(0)));
    EXPECT_TRUE(cache.add_image_task(picture(9)));
    // Queuing loads nothing by itself; the work starts with the next tick.
    EXPECT_THAT(absent(picture, 1), ElementsAre(0, 1));

    stage.tick();
    // The queue holds pictures 0 to 8, sound 0 and picture 9. The first tick takes 0 to 4, the
    // second 5 to 8 and the sound, the third 9: pictures and sounds share one queue and its five
    // turns.
    EXPECT_THAT(absent(picture, 9), ElementsAre(5, 6, 7, 8, 9));
    stage.tick();
    EXPECT_THAT(absent(picture, 9), ElementsAre(9));
    EXPECT_THAT(absent(sound, 0), IsEmpty());
    stage.tick();
    EXPECT_THAT(absent(picture, 9), IsEmpty());
}

TEST_F(CacheTest, ALoadThatOvertakesItsBackgroundTaskIsNotReplacedByIt) {
    cache.add_image_task(picture(0));
    // Loads the picture while its task is still queued. If the task stored a second object,
    // holders of the first and later callers would have different bitmaps.
    const BitmapPtr early = cache.load_bitmap(picture(0));
    stage.tick();
    EXPECT_EQ(cache.load_bitmap(picture(0)), early);
}

TEST_F(CacheTest, ANameOutsideTheMapIsLoggedExceptForAPictureLoadedAtOnce) {
    EXPECT_FALSE(cache.load_bitmap("No/Picture"));
    EXPECT_FALSE(cache.add_image_task(""));
    EXPECT_FALSE(cache.add_button(""));
    EXPECT_FALSE(cache.load_sound("No/Sound"));
    EXPECT_FALSE(cache.add_button("None"));
    // Only the sound and the button appear, under their folded names; the picture from load_bitmap
    // fails silently.
    EXPECT_THAT(stage.log(), ElementsAre(kInvalid + "no/sound", "资源文件不存在：graphics/button/none"));
}

TEST_F(CacheTest, AFailedBackgroundLoadFreesItsTurnAndCanBeAskedForAgain) {
    for (const std::string& path : {picture(0), sound(0)}) {
        const std::string stored(ResourceMap::Instance().GetMd5(path).value());
        // Removes the file but not its entry in the map, so the request is still accepted and
        // fails only when the task runs.
        ASSERT_TRUE(std::filesystem::remove(stage.game_dir() / (ResPath::sres() + stored)));
    }
    for (int rounds = 0; rounds < 3; ++rounds) {
        stage.clear_log();
        cache.add_image_task(picture(0));
        cache.add_audio_task(sound(0));
        cache.add_image_task("garbage");
        stage.tick();
        // The missing picture file leaves no line, unlike the sound and the undecodable picture.
        // Seeing both lines in every round shows that a failed task does not stay marked as
        // pending, which would swallow the next request.
        EXPECT_THAT(stage.log(), ElementsAre(kInvalid + sound(0), kInvalid + "garbage"));
    }
}

TEST(Cache, ResizesAPictureToTheSizeInTheMapWhenThatIsAUsableOne) {
    const Bytes png = solid_png({1, 4}, kWhite);
    // Each pair is the size in the map and the size expected after loading. A zero, negative or
    // too large size is ignored, and the picture keeps its own 1 by 4.
    const std::pair<PixelSize, PixelSize> cases[] = {{{30, 2}, {30, 2}},
                                                     {{0, 0}, {1, 4}},
                                                     {{-3, 2}, {1, 4}},
                                                     {{16385, 1}, {1, 4}},
                                                     {{9000, 9000}, {1, 4}}};
    GameBuilder game;
    for (int number = 0; const auto& [in_map, _] : cases) game.resource(picture(number++), png, in_map);
    const EmptyStage stage(game);

    for (int number = 0; const auto& [_, shown] : cases) {
        EXPECT_EQ(ModuleMgr::Cache().load_bitmap(picture(number++))->size(), shown);
    }
}

TEST(Cache, DamagedFilesAreLoggedAndTheStoryGoesOn) {
    // Takes the bytes by value, so the whole png and container remain intact for their other uses.
    const auto cut = [](Bytes bytes, std::size_t length) {
        bytes.resize(length);
        return bytes;
    };
    const Bytes png = solid_png({50, 50}, kWhite);
    const Bytes container = packer::encode({.background = png, .parts = {png}, .groups = {{}}});
    TestPlayer player{standard_game()
                          .resource("Graphics/cut.png", cut(png, png.size() / 2))
                          .resource("Graphics/empty.png", {})
                          .resource("Graphics/sound.png", packer::constant_wav(0.5F, 0.1))
                          .resource("Graphics/cut.kpf", cut(container, 40))
                          .resource("Audio/cut.wav", cut(packer::constant_wav(0.5F, 0.1), 30))
                          .resource("Audio/picture.ogg", png)
                          .story(1, {show_picture(1, "cut.png"), show_picture(2, "empty.png"),
                                     show_picture(3, "sound.png"), show_animated(4, "cut.kpf"),
                                     play_bgm("cut.wav"), play_se("picture.ogg"), say("on we go")})};
    player.run_to_story();
    // Drops whatever was logged on the way to the story, leaving only the lines of the commands
    // below.
    player.clear_log();
    player.play_until_message("on we go");

    // The lines follow the order of the story's commands. Files cut short and files of the wrong
    // kind give the same line, while the animated container has a message of its own.
    EXPECT_THAT(player.log(),
                ElementsAre(kInvalid + "graphics/cut.png", kInvalid + "graphics/empty.png",
                            kInvalid + "graphics/sound.png", "++++++++++++++++动态图集加载失败！++++++++++",
                            kInvalid + "audio/cut.wav", kInvalid + "audio/picture.ogg"));
    EXPECT_EQ(player.pixel({5, 5}), kBlack);
    // Neither the music nor the sound effect may play, though the story has gone past both
    // commands.
    EXPECT_EQ(player.sound_level(), 0);
}

}  // namespace
}  // namespace avg
