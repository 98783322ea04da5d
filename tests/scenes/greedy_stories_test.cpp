// Small games that would freeze the window or exhaust memory if the player did all that they ask for.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/resources/zo_cache.h"
#include "gamedata/data_game.h"
#include "interpreter/game_story.h"
#include "interpreter/save/operation_frame.h"
#include "support/machine/disk_files.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::StartsWith;

// 2 to the power of 20, which is 1,048,576.
constexpr std::size_t kMegabyte = 1 << 20;

// Makes string 0 a megabyte long.
Script long_string() {
    // Codes count strings from 1, so \t[1] reads string 0 and each round doubles it: 2 characters
    // doubled 19 times make 2 to the power of 20.
    return {set_string(0, "mm"), repeated(19, set_string(0, R"(\t[1]\t[1])"))};
}

// Floating elements that lie on top of each other. A tap runs `events` once.
GameBuilder with_stacked_buttons(std::size_t count, const Script& events) {
    // The elements share one image and one place, so a single tap hits all of them. The long wait
    // keeps the story from ending under the buttons.
    return standard_game()
        .picture("Graphics/Other/button.png", {20, 20}, kWhite)
        .float_button({.element_list = std::vector<packer::FloatElement>(count, {.image = "button.png"}),
                       .event_list = events})
        .story(1, {show_float_buttons(true), wait(1'000)});
}

void tap_stacked_buttons(TestPlayer& player) {
    player.run_into_story(2);
    player.tap({10, 10});
}

// Only the thumbnail is given up: the save itself is written and can be loaded.
TEST(GreedyStories, AThumbnailLargerThanAnyScreenIsLeftOutOfTheSave) {
    TestPlayer player{standard_game()
                          .system([](packer::System& system) { system.ui_savedata.zoom = 1'100; })
                          .story(1, {save_slot(0), say("saved")})};
    player.play_until_message("saved");

    EXPECT_THAT(contents_of(player.storage_dir()), Not(Contains(Key("RZKUScreenshot0"))));
    EXPECT_TRUE(OPerationFrame::Instance().loadable_game(0));
}

TEST(GreedyStories, LargeFramesAndUnseenThumbnailsStayOnTheDisk) {
    constexpr int kUnseenSlot = 4;
    TestPlayer player{
        standard_game().story(1, {long_string(), save_slot(kUnseenSlot), set_string(0, ""), say("emptied")})};
    player.play_until_message("emptied");
    EXPECT_THAT(contents_of(player.storage_dir()), Contains(Key("RZKUScreenshot4")));

    // The thumbnail is on the disk but not in the cache, since no screen has shown this slot yet.
    EXPECT_FALSE(ZoCache::is_have_resource(OPerationFrame::thumbnail_path(kUnseenSlot)));
    player.load(kUnseenSlot);
    // String 0 was set again after the save, so its megabyte can only come from the loaded file.
    EXPECT_EQ(player.string(0).size(), kMegabyte);
}

// The loop never ends by itself, yet a tap logs just two saves, one for each slot. The log keeps
// growing, so the second tap brings the count to 4 and shows that a later frame may write the same
// slots again.
TEST(GreedyStories, ALoopOfSavesWritesEachSlotOnceInAFrame) {
    TestPlayer player{with_stacked_buttons(2, loop({save_slot(0), save_slot(1)}))};
    tap_stacked_buttons(player);
    EXPECT_THAT(player.log(), Contains(StartsWith("已存数目")).Times(2));

    player.tap({10, 10});
    EXPECT_THAT(player.log(), Contains(StartsWith("已存数目")).Times(4));
}

// A floating button's list and the preload of a custom screen that it opens run in the same tick, and a
// game may find more ways to run many.
TEST(GreedyStories, TheScriptsOfOneTickShareALimit) {
    TestPlayer player{standard_game()
                          .story(1, loop(wait(1)))
                          .story(2, {add(0, 1), loop(comment(std::string(25'000, 'c')))})};
    player.run_into_story();
    // Story 2 is never called by story 1; its list is only borrowed here to be run directly.
    const EventList& endless = DataGame::Instance().getStoryFromId(2)->events;
    // A list that gets to run adds 1 before it enters its endless loop, so variable 0 counts the
    // lists that were started.
    const auto run_a_hundred = [&] {
        for (int list = 0; list < 100; ++list) GameStory::run_at_once(endless);
    };

    run_a_hundred();
    // Four lists use up what one tick allows and the other 96 do not even reach their first
    // command. With a limit for each list the count would be 100.
    EXPECT_EQ(player.variable(0), 4);
    player.tick();
    // The tick has renewed the allowance, so four more lists start.
    run_a_hundred();
    EXPECT_EQ(player.variable(0), 8);
}

TEST(GreedyStories, NamesAndLabelsTakeOnlyTheStartOfALongString) {
    // The command that sets string 1 expands its code, so string 1 takes over the megabyte before
    // string 0 is set again. The label of the choice then reads string 1 through \t[2].
    TestPlayer player{
        standard_game().story(1, {long_string(), show_picture(0).named_by_string(0),
                                  show_animated(1).named_by_string(0), say("hello").by(R"(\t[1])"),
                                  set_string(1, R"(\t[1])"), set_string(0, ""), choice({{R"(\t[2])", {}}})})};
    player.play_until_choice();
    for (const std::string& text : player.texts()) EXPECT_LT(text.size(), kMegabyte / 10);

    // Beside the string itself, the frame holds the speaker and the two pictures' names.
    player.save(0);
    // One whole copy fits under this bound with a fifth of a megabyte to spare; a second copy,
    // kept as a name, would pass it.
    EXPECT_LT(contents_of(player.storage_dir()).at("RZKUSavedata0").size(), kMegabyte + kMegabyte / 5);
}

TEST(GreedyStories, ManyLongTextsDoNotFillTheCanvasWithoutEnd) {
    const std::vector<packer::FloatElement> elements(50, {.ctype = packer::ElementKind::String});
    const std::vector<packer::Control> controls(50, {.ctype = packer::ControlKind::String});
    TestPlayer player{standard_game()
                          .float_button({.element_list = elements})
                          .custom_screen({.loaded_events = {set(0, 1), wait(1'000)}, .controls = controls})
                          .story(1, {long_string(), wait(1), menu(0)})};
    // Variable 0 is set by the loaded events of the custom screen, so the objects are counted with
    // that screen open.
    player.run_until([&] { return player.variable(0) == 1; });

    EXPECT_LT(player.platform().canvas().object_count(), 51'000U);
}

// Story 1 opens 2,000 loops that it never closes and then calls itself, so each level of calls
// adds 2,000 open blocks.
TEST(GreedyStories, BlocksLeftOpenLimitTheDepthOfCalls) {
    TestPlayer player{
        standard_game().story(1, {add(0, 1), repeated(2'000, raw(Inst::LOOP)), call(1), say("deep")})};
    player.play_until_message("deep");
    // The first run and 25 calls each add 1. By then 26 * 2,000 = 52,000 blocks are open and the
    // next call is skipped, after which the innermost run goes on to its message.
    EXPECT_EQ(player.variable(0), 26);
    EXPECT_THAT(player.log(), Contains(HasSubstr("the call of story 1 is skipped")));

    player.save(0);
    EXPECT_TRUE(OPerationFrame::Instance().loadable_game(0));
}

TEST(GreedyStories, AHeavyPictureCountsAsManyEvents) {
    const auto turns_in_a_tick = [](const packer::AnimatedPicture& picture) {
        // Named by a string, so that start-up does not load it ahead.
        TestPlayer player{
            GameBuilder{}
                .animated_picture("Graphics/Other/a.kpf", picture)
                .story(1, {set_string(0, "a.kpf"), loop({show_animated(0).named_by_string(0), add(0, 1)})})};
        // The loop has no wait, so the tick breaks it off, and the count after the first tick that
        // moves it is the number of turns that fit in one.
        player.run_until([&] { return player.variable(0) > 0; });
        return player.variable(0);
    };
    const Bytes dot = packer::solid_png({1, 1}, kWhite);
    const Bytes large = packer::solid_png({2'000, 2'000}, kWhite);
    std::vector parts(999, dot);

    // A thousand events each time that it is shown, and its pixels once.
    EXPECT_NEAR(turns_in_a_tick({dot, parts, {{}}}), 245, 2);
    std::fill_n(parts.begin(), 4, large);
    // Four parts of 2,000 by 2,000 are 16 million pixels. They cost about 27 turns in all; paid
    // for at each showing, they would leave far fewer.
    EXPECT_NEAR(turns_in_a_tick({dot, parts, {{}}}), 218, 2);
}

TEST(GreedyStories, PicturesStopLoadingWhenTheyWouldPassAGigabyte) {
    const Bytes png = packer::solid_png({2, 2}, kWhite);
    TestPlayer player{GameBuilder{}
                          .resource("old.png", png)
                          .resource("small.png", png)
                          .resource("resized.png", png, PixelSize{4'000, 4'000})
                          .picture("large.png", {2'000, 2'000}, kWhite)
                          .story(1, wait(1'000))};
    player.run_to_story();
    ZoCache& cache = ModuleMgr::Cache();
    // Cached first, so that there is something to give up once room is short.
    ASSERT_TRUE(cache.load_bitmap("old.png"));

    std::vector<Picture> shown;
    while (Picture::has_room_for({2'000, 2'000})) shown.emplace_back(PixelSize{2'000, 2'000});
    // At four bytes a pixel each picture takes 16 million bytes: 62 make 992 million, and one more
    // would pass a thousand million.
    EXPECT_EQ(shown.size(), 62U);
    EXPECT_FALSE(cache.load_bitmap("large.png"));
    // The file holds 2 by 2 pixels, but it is the size asked for, 4,000 by 4,000, that counts.
    EXPECT_FALSE(cache.load_bitmap("resized.png"));
    EXPECT_TRUE(cache.load_bitmap("small.png"));
    // The cache has dropped this unused picture while looking for room.
    EXPECT_FALSE(ZoCache::is_have_resource("old.png"));

    // Destroying a picture gives its room back, just enough for another of the same size.
    shown.pop_back();
    EXPECT_TRUE(cache.load_bitmap("large.png"));
}

}  // namespace
}  // namespace avg
