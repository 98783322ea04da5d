/*
 * Runs a game that shows only a white picture and checks how long a notice stays, what it covers,
 * where its box lies and how platform messages become notices. The fixture brings the player into
 * the story first, so the texts on screen are the notice's alone. Time is counted in ticks of the
 * player.
 */
#include "core/notices/toast.h"

#include <thread>

#include <gmock/gmock.h>

#include "presentation/language/z_language.h"
#include "presentation/screen/spriteset_screen.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;
using testing::IsEmpty;

// Shows nothing but white, for good.
GameBuilder blank_game(PixelSize size = {960, 540}) {
    return GameBuilder{}
        .design_size(size)
        .picture("Graphics/white.png", size, kWhite)
        .story(1, {show_picture(0, "white.png"), loop(wait(1))});
}

class Toasts : public testing::Test {
protected:
    Toasts() { player.run_into_story(); }

    // Counts the frames that show the notice.
    int ticks_shown() {
        // run_until also counts the tick that finds the text gone, hence the one taken off.
        return player.run_until([&] { return player.texts().empty(); }) - 1;
    }

    TestPlayer player{blank_game()};
};

TEST_F(Toasts, ANewNoticeReplacesTheShownOneAndStaysItsFullTime) {
    Toast::Show("first");
    player.tick(60);
    EXPECT_THAT(player.texts(), ElementsAre("first"));

    Toast::Show("second");
    EXPECT_THAT(player.texts(), ElementsAre("second"));
    // The first notice had used 60 ticks; a second that inherited its time would end after 30, not
    // 90.
    EXPECT_EQ(ticks_shown(), 90);
}

TEST_F(Toasts, ShowAboveAFadeAndCloseWhileItHoldsTheGame) {
    SpritesetScreen::Instance().screen_fade_out(1);
    player.tick();
    ASSERT_EQ(player.pixel({480, 245}), kBlack);
    // This fade outlasts the 90 ticks of the notice, so the notice has to count down while the
    // fade is still running.
    SpritesetScreen::Instance().screen_fade_out(200);

    Toast::Show("above");
    EXPECT_NE(player.pixel({480, 245}), kBlack);
    EXPECT_EQ(ticks_shown(), 90);
    EXPECT_EQ(player.pixel({480, 245}), kBlack);
}

TEST_F(Toasts, APlatformMessageFromAnyThreadShowsInTheScriptOfThePlayer) {
    const auto shown_after = [&](const char* method) {
        // Joining before the tick makes sure that the message has been posted when the player
        // looks for it.
        std::thread([&] { player.platform().post_message(method, "头发"); }).join();
        player.tick();
        return player.texts();
    };
    EXPECT_THAT(shown_after("SomethingElse"), IsEmpty());
    EXPECT_THAT(shown_after("AndroidToast"), ElementsAre("头发"));
    ZLanguage::isSTC = true;
    EXPECT_THAT(shown_after("IOSToast"), ElementsAre("頭髮"));
    EXPECT_EQ(ticks_shown(), 89);  // one has passed
}

TEST(ToastBox, IsCentredAndFiftyUnitsLargerThanATextThatGrowsWithTheGame) {
    for (const auto& [size, text_width] : {std::pair{PixelSize{960, 540}, 4 * 24}, {{480, 270}, 4 * 12}}) {
        TestPlayer player{blank_game(size)};
        player.run_into_story();
        Toast::Show("自动阅读");

        const Picture screen = player.screen();
        // For 960 units the text takes 96 and the box 146, so left is 407: pixels 407 to 552
        // belong to the box, while 406 and 553 are still white. At 480 the text takes 48 and left
        // is 191.
        const int left = (size.width - text_width - 50) / 2;
        const int y = size.height / 2;
        EXPECT_EQ(screen.at(left - 1, y), kWhite);
        EXPECT_NE(screen.at(left, y), kWhite);
        EXPECT_NE(screen.at(size.width - left - 1, y), kWhite);
        EXPECT_EQ(screen.at(size.width - left, y), kWhite);
    }
}

}  // namespace
}  // namespace avg
