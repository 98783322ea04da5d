/*
 * Runs the start-up of small generated games tick by tick and checks how long it takes, what it
 * shows, what it logs and which module it ends in. A game needs six ticks and one more for each
 * story, and a map that cannot be read holds all of that back. The last test fills the cache with
 * other pictures and sounds after the start-up, to see that those loaded for messages and taps
 * stay.
 */
#include <gmock/gmock.h>

#include "core/config/res_path.h"
#include "core/modules/module_list.h"
#include "support/machine/disk_files.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kMapFailure = "Map文件解析失败！";

// With 0 there is no story at all, not even the one that the game is to start with.
GameBuilder game_of(int stories) {
    GameBuilder game;
    for (int id = 1; id <= stories; ++id) game.story(id, say("hello"));
    return game;
}

TEST(StartUp, TakesSixTicksAndOneForEachStory) {
    for (const int stories : {1, 7}) {
        for (const bool skip_title : {false, true}) {
            TestPlayer player{game_of(stories).skip_title(skip_title)};
            // One story makes 7 ticks and seven make 13, whether or not the title is skipped.
            EXPECT_EQ(player.finish_start_up(), stories + 6);
            EXPECT_EQ(player.module(), skip_title ? "ModuleWaitStart" : "ModuleTitle");
            EXPECT_THAT(player.log(), ElementsAre("Start"));
        }
    }
}

TEST(StartUp, ShowsItsProgressWhileItReadsTheStories) {
    TestPlayer player{game_of(10)};
    // The bar spans the middle half of the screen.
    const auto bar_at = [&](float share) { return player.pixel({240 + 480 * share, 272}); };
    player.tick();
    EXPECT_THAT(player.texts(), IsEmpty());

    player.tick();
    EXPECT_THAT(player.texts(), ElementsAre("正在解析游戏数据"));
    // The unfilled bar has a colour of its own, so it can be told both from the filled part and
    // from the black screen.
    const Color empty = bar_at(0.01F);
    EXPECT_NE(empty, kBlack);

    // Four of ten stories fill 0.4 of the bar, so a point at 0.39 has changed colour and one at
    // 0.41 has not.
    player.tick(5);  // the fifth story is read, and four are done
    EXPECT_NE(bar_at(0.39F), empty);
    EXPECT_EQ(bar_at(0.41F), empty);

    // These five ticks read the sixth to the tenth story, and the text goes only in the tick after
    // them.
    player.tick(5);
    EXPECT_THAT(player.texts(), ElementsAre("正在解析游戏数据"));
    player.tick();
    EXPECT_THAT(player.texts(), IsEmpty());
    EXPECT_EQ(bar_at(0.01F), kBlack);
}

TEST(StartUp, TriesABadMapAgainInEveryTick) {
    const GameBuilder game = game_of(1);
    TestPlayer player{game};
    const std::filesystem::path map = player.game_dir() / ResPath::mapjson();
    put_file(map, "{ not JSON");
    player.tick();
    // This one is well-formed JSON but still no usable map, and the next attempt finds no file at
    // all.
    put_file(map, R"({"status": 1, "data": [["a.png", 1]]})");
    player.tick();
    std::filesystem::remove(map);
    player.tick();

    put_file(map, game.map_json());
    // The full 6 + 1 ticks are still to come, so the three failed ones brought the start-up no
    // further.
    EXPECT_EQ(player.finish_start_up(), 7);
    EXPECT_THAT(player.log(), ElementsAre("Start", kMapFailure, kMapFailure, kMapFailure));
}

TEST(StartUp, ReachesTheTitleWithoutItsStartStory) {
    TestPlayer player{game_of(0).skip_title(false)};
    EXPECT_EQ(player.finish_start_up(), 6);
    EXPECT_EQ(player.module(), ModuleList::EModuleTitle);
    EXPECT_THAT(player.log(), ElementsAre("Start", "游戏异常：起始剧情不存在。"));
}

TEST(StartUp, ReadsNoStoryButTheOneThatStarts) {
    const Script endless_loop = raw(Inst::LOOP);
    const Script endless_choice = raw(Inst::IMAGE_CHOICE);
    // Both stories open a block that they never close. Only the loop of story 2 may be reported,
    // as story 1 is not started.
    TestPlayer player{GameBuilder{}.story(1, endless_choice).story(2, endless_loop).start_story(2)};
    player.finish_start_up();
    EXPECT_THAT(player.log(), ElementsAre("Start", "无效指令：循环未找到[以上循环]的结束指令。"));
}

TEST(StartUp, WhatEveryMessageAndTapNeedsOutlastsAnyNumberOfOtherLoads) {
    constexpr int kOthers = 25;
    const std::vector<std::string> pictures{"Graphics/Button/Idle.png", "Graphics/Button/Lit.png",
                                            "Graphics/UI/Box.png", "Graphics/UI/Name.png"};
    const std::vector<std::string> sounds{"Audio/SE/Click.wav", "Audio/SE/Move.wav", "Audio/SE/Cancel.wav",
                                          "Audio/SE/Error.wav"};
    GameBuilder game = game_of(1).button({"Idle.png", "Lit.png"}).system([](packer::System& system) {
        system.ui_msg = {.choice_button_index = 0,
                         .win_message = {.back_image = "Box.png"},
                         .win_name = {.back_image = "Name.png"}};
        system.se_click = {"Click.wav"};
        system.se_move = {"Move.wav"};
        system.se_cancel = {"Cancel.wav"};
        system.se_error = {"Error.wav"};
    });
    // The names that must stay come first in the list, so the 25 others are loaded after them and
    // would push them out of a cache that kept only the latest.
    const auto with_others = [](std::vector<std::string> names, const char* stem) {
        for (int index = 0; index < kOthers; ++index) names.push_back(stem + std::to_string(index));
        return names;
    };
    for (const std::string& name : with_others(pictures, "picture")) game.picture(name, {1, 1}, kWhite);
    for (const std::string& name : with_others(sounds, "sound")) {
        game.resource(name, packer::constant_wav(0, 0.001));
    }
    TestPlayer player{game};
    player.finish_start_up();

    for (const std::string& name : with_others(pictures, "picture")) ModuleMgr::Cache().load_bitmap(name);
    for (const std::string& name : with_others(sounds, "sound")) ModuleMgr::Cache().load_sound(name);

    const auto is_held = testing::Truly(ZoCache::is_have_resource);
    EXPECT_THAT(pictures, testing::Each(is_held));
    EXPECT_THAT(sounds, testing::Each(is_held));
    // The first of the others must be gone. Without this, the two checks above would also pass
    // with a cache that had dropped nothing.
    EXPECT_THAT((std::vector{"picture0", "sound0"}), testing::Each(Not(is_held)));
}

}  // namespace
}  // namespace avg
