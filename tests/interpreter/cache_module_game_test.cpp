/*
 * Checks which resources are loaded ahead of play, at start-up and when a save is loaded.
 * game_with builds a game in which every resource has a letter, a TestPlayer runs it, and
 * fetched() turns the contents of ZoCache into a string of those letters to compare. The cache is
 * asked through ZoCache itself and not through the player, so the cases rely on a new player
 * starting with nothing loaded.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "packer/script.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;

constexpr std::string_view kLetters = "abcdef";
const Cond kAny = var(0) == 0;

// The game has a picture for each letter, and one of every other kind under a capital.
const std::vector<std::pair<char, std::string>> kOtherKinds{
    {'B', "Graphics/Button/b.png"}, {'H', "Graphics/Button/h.png"},      {'F', "Graphics/Face/f.png"},
    {'U', "Graphics/UI/u.png"},     {'T', "Graphics/Transitions/t.png"}, {'S', "Audio/s.wav"},
    {'X', "Audio/x.x9pwav"}};

std::string path_of(char letter) {
    return fmt::format("Graphics/Other/{}.png", letter);
}

Script show(char letter) {
    return show_picture(0, path_of(letter));
}

// Story 1 is the one under test. Stories 2 to 4 are targets for calls and jumps, and show 'e' or
// 'f' so that the result tells whether they were reached.
GameBuilder game_with(const Script& story) {
    GameBuilder game;
    for (const char letter : kLetters) game.picture(path_of(letter), {2, 2}, kWhite);
    for (const auto& [letter, path] : kOtherKinds) {
        game.resource(path, path.starts_with("Audio") ? packer::constant_wav(0, 0.01)
                                                      : packer::solid_png({2, 2}, kWhite));
    }
    // Index 9 names no button of this game, so text choices add neither B nor H to the result.
    return game.system([](packer::System& system) { system.ui_msg.choice_button_index = 9; })
        .button({"b.png", "h.png"})
        .story(1, story)
        .story(2, show('e'))
        .story(3, {show('f'), jump(1)})
        .story(4, {show('f'), raw(Inst::WAIT, {"malformed"})});
}

// The letters of what is loaded.
std::string fetched() {
    // Letters come in the order of the two lists, not in the order of loading, so expected strings
    // must put small letters first and then follow kOtherKinds.
    std::string letters;
    const auto check = [&](char letter, std::string_view path) {
        if (ZoCache::is_have_resource(path)) letters += letter;
    };
    for (const char letter : kLetters) check(letter, path_of(letter));
    for (const auto& [letter, path] : kOtherKinds) check(letter, path);
    return letters;
}

// Start-up, and then time for the background loads, which is less than the story takes to start.
void finish_prefetch(TestPlayer& player) {
    player.finish_start_up();
    player.tick(20);
}

TEST(Prefetch, ReachesAsFarAsTheFirstScreens) {
    struct Case {
        std::string_view what;
        Script story;
        std::string_view fetched;
    };
    // 'd' stands behind a wait inside its option, so it stays out even where both options are
    // followed.
    const Script branches = choice({{"", {show('a'), wait(1), show('d')}}, {"", {show('b'), wait(1)}}});
    // The basic rule shows in "aFS": the look-ahead passes the first message, takes the picture
    // and the sound, takes the face of the second message and stops before 'b'. In the condition
    // case each side, and what follows, is followed up to its own first message, which gives 'b'
    // and 'd' but not 'a', 'c' or 'e'.
    for (const auto& [what, story, expected] : std::vector<Case>{
             {"an empty story", {}, ""},
             {"up to the second waiting event",
              {say(""), show('a'), play_se("s.wav"), say("").face("f.png"), show('b')},
              "aFS"},
             {"an animated picture waits",
              {show_animated(0, path_of('a')), show_animated(0, path_of('b')), show('c')},
              "ab"},
             {"a message's own box", say("").face("f.png").box("u.png"), "FU"},
             {"but not without a face", say("").box("u.png"), ""},
             {"a transition's picture", transition("t.png", 5), "T"},
             {"not every kind of sound", {play_bgm("x.x9pwav"), play_voice("")}, ""},
             {"both sides of a condition, and what follows it",
              {if_(kAny, {say(""), show('a')}, {show('b'), say(""), show('c')}), show('d'), say(""),
               show('e')},
              "bd"},
             {"every option of a choice at the start", {branches, show('c')}, "abc"},
             {"no option of the second extended form", choice({{"", show('a')}}).as(Inst::TEXT_CHOICE_EX2),
              ""},
             {"a later choice is a waiting event", {wait(1), branches, show('c')}, ""},
             {"an image choice's buttons",
              {wait(1), image_choice({{0, 0, 0, show('a')}, {5, 0, 0, {}}})},
              "BH"},
             {"not into a loop", {wait(1), show('a'), loop(show('b')), show('c')}, "a"},
             {"into a called story and not back", {wait(1), call(2), show('a')}, "e"},
             {"the second path passes the call", {call(2), show('a')}, "ae"},
             {"round a circle of jumps once", {wait(1), jump(3), show('a')}, "f"},
             {"not into a malformed story", {wait(1), jump(4)}, ""},
             {"a condition without its end", {raw(Inst::IF, kAny.args), show('a')}, "a"},
             {"any number of conditions", {repeated(20'000, if_(kAny, {})), show('a')}, "a"},
         }) {
        // The last cases guard the walk itself. Following both sides and the rest separately at
        // each of 20,000 conditions would double the work every time, and the circle of jumps must
        // end. Story 4 yields nothing, not even the 'f' before its malformed event.
        TestPlayer player{game_with(story)};
        finish_prefetch(player);
        EXPECT_EQ(fetched(), expected) << what;
    }
}

TEST(Prefetch, LogsAMissingStoryAndEndsThatPath) {
    // The same story with a call of story 2 gives "e"; here the path ends at the call, so 'a' is
    // not taken either.
    TestPlayer player{game_with({wait(1), call(404), show('a')})};
    finish_prefetch(player);
    EXPECT_EQ(fetched(), "");
    EXPECT_THAT(player.log(), testing::Contains("无效指令：剧情ID不存在。").Times(1));
}

TEST(Prefetch, LooksAheadAgainForALoadButNotWhileTheStoryPlays) {
    // Three waits keep 'a' out of reach of the start-up look-ahead. The long wait then keeps the
    // story from showing 'a' itself, which would load it without any look-ahead.
    TestPlayer player{game_with({repeated(3, wait(1)), set(0, 1), wait(500), show('a'), wait(1), show('b')})};
    player.run_until([&] { return player.variable(0) == 1; });
    player.save(0);
    player.tick(10);
    EXPECT_EQ(fetched(), "");

    player.load(0);
    // From the long wait the walk takes 'a' and stops at the next wait, before 'b'.
    EXPECT_EQ(fetched(), "a");
}

// Saves while a story entered by a jump or a call is still at its first event. Starting one event
// too late would skip the long wait, make wait(1) the first waiting event and so bring in 'b' as
// well, giving "ab".
TEST(Prefetch, ForALoadStartsAtTheEventThatTheStoryRunsOnFrom) {
    const Script resumed{wait(500), show('a'), wait(1), show('b')};
    const struct {
        const char* what;
        Script story;
    } cases[] = {
        {"the first event of a story", {wait(1), jump(5)}},
        {"the first event of a called story", {wait(1), call(5)}},
    };
    for (const auto& [what, story] : cases) {
        SCOPED_TRACE(what);
        TestPlayer player{game_with(story).story(5, resumed)};
        player.run_into_story(10);
        player.save(0);
        // If 'a' were loaded already, the check after the load would prove nothing, hence the
        // assertion that stops the test.
        ASSERT_EQ(fetched(), "");

        player.load(0);
        EXPECT_EQ(fetched(), "a");
    }
}

}  // namespace
}  // namespace avg
