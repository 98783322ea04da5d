#include <csignal>
#include <optional>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "interpreter/state/game_system.h"
#include "sample/sample_game.h"
#include "sample/virtual_desktop.h"

namespace avg::sample {
namespace {

constexpr Spot kWholeScreen{0, 0, {960, 540}};
constexpr Spot kMessageBox{20, 394, {920, 132}};
// The column of the player's own buttons.
constexpr Spot kSwitches{900, 28, {48, 288}};
// More than the sample takes to come to rest after any click.
constexpr int kTicksToRest = 400;

// The real program gets each click from the X server, and a twin in the harness gets the same. The next click
// waits until the window shows what the twin has come to rest on, so nothing depends on the machine's speed.
class RealWindow : public testing::Test {
protected:
    void play_save_quit_and_load();

    void launch() {
        program.emplace(PlayerProcess::Launch{.arguments = {"--data", saves.path()},
                                              .environment = {{"DISPLAY", desktop.display()},
                                                              {"SDL_VIDEODRIVER", std::nullopt},
                                                              {"SDL_RENDER_DRIVER", "software"}}});
        desktop.place_window(*program, "Borrowed Light", window_size);
        twin.restart();
        twin.platform().canvas().set_window_size(window_size);
        wait_for_twin(kWholeScreen);
    }

    void click(Spot spot) {
        const PixelBox box = in_window(spot);
        desktop.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        twin.tap(center_of(spot));
    }

    // Only `watched` has to become the same: dates differ, and so does snow that a window has stopped.
    void click_and_wait(Spot spot, Spot watched = kWholeScreen) {
        click(spot);
        wait_for_twin(watched);
    }

    // Snow drifts across the window, so each pixel is ticked off at a moment of its own.
    void wait_for_twin(Spot watched) {
        twin.tick(kTicksToRest);
        const Picture expected = screen_in_fair_weather(twin);
        const PixelBox area = in_window(kWholeScreen);
        const PixelBox box = in_window(watched);
        std::vector<std::pair<int, int>> pending;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) pending.emplace_back(x, y);
        }
        program->wait_until(
            [&] {
                const Picture window = desktop.screenshot(window_size);
                std::erase_if(pending, [&](std::pair<int, int> pixel) {
                    const auto [x, y] = pixel;
                    return window.at(x, y) == expected.at(x - area.left, y - area.top);
                });
                return pending.empty();
            },
            "the screen with " + testing::PrintToString(twin.texts()));
    }

    PixelBox in_window(Spot spot) const {
        const PixelBox area = PixelBox::fitted(kWholeScreen.size, window_size);
        const auto scaled = [&](int units) { return units * area.width() / kWholeScreen.size.width; };
        return {area.left + scaled(spot.x), area.top + scaled(spot.y),
                area.left + scaled(spot.x + spot.size.width), area.top + scaled(spot.y + spot.size.height)};
    }

    PixelSize window_size = kWholeScreen.size;
    TempDir saves;
    VirtualDesktop desktop;
    std::optional<PlayerProcess> program;
    TestPlayer twin{sample_dir()};
};

void RealWindow::play_save_quit_and_load() {
    launch();
    click_and_wait(kTitleButtons[kTitleStart]);
    while (twin.message()) click_and_wait(kMessageBox);
    ASSERT_TRUE(twin.is_choosing());
    click_and_wait(kChoices[1]);
    const std::string saved_at = twin.message().value_or("");
    ASSERT_THAT(saved_at, testing::HasSubstr("No good"));

    click_and_wait(kMenuButton, kMenuButtons[kMenuSave]);
    click_and_wait(kMenuButtons[kMenuSave], kClose);
    click(kSaveSlots[2]);
    click_and_wait(kClose);
    ASSERT_EQ(twin.message(), saved_at);

    click_and_wait(kMenuButton, kMenuButtons[kMenuSettings]);
    click_and_wait(kMenuButtons[kMenuSettings], kClose);
    click_and_wait(kToTitle);
    click(kTitleButtons[kTitleQuit]);
    ASSERT_EQ(program->wait(), 0);

    launch();
    click_and_wait(kTitleButtons[kTitleContinue], kClose);
    click_and_wait(kSaveSlots[2]);
    EXPECT_EQ(twin.message(), saved_at);
    EXPECT_EQ(program->stop(SIGTERM), 0);
}

TEST_F(RealWindow, PlaysSavesQuitsAndLoadsByClicks) {
    play_save_quit_and_load();
}

TEST_F(RealWindow, ClicksStillLandWhenItIsResized) {
    window_size = {1120, 780};  // with black bars above and below
    play_save_quit_and_load();
}

TEST_F(RealWindow, ButtonsTakeTheirClicksAloneAndShowWhatTheySwitch) {
    const auto reads_automatically = [] { return GameSystem::Instance().auto_; };
    launch();
    click_and_wait(kTitleButtons[kTitleStart]);
    while (twin.message().value_or("").find("last spark") == std::string::npos) click_and_wait(kMessageBox);
    const std::optional<std::string> line = twin.message();

    for (const Spot spot : {kLightBadge, kScriptButton, kScriptButton}) {
        click_and_wait(spot);
        EXPECT_EQ(twin.message(), line);
    }
    // Automatic reading would go on to the next line while the window comes to rest.
    click(kAutoButton);
    click_and_wait(kAutoButton);
    click_and_wait(kMenuButton, kMenuButtons[kMenuResume]);
    click_and_wait(kMenuButtons[kMenuResume]);
    EXPECT_EQ(twin.message(), line);
    EXPECT_FALSE(reads_automatically());

    click_and_wait(kMenuButton, kMenuButtons[kMenuSave]);
    click_and_wait(kMenuButtons[kMenuSave], kSwitches);
    click(kSaveSlots[0]);
    click_and_wait(kClose);
    EXPECT_EQ(twin.message(), line);

    // A choice waits whatever the switches say.
    click_and_wait(kMessageBox);
    ASSERT_TRUE(twin.is_choosing());
    click_and_wait(kMenuButton, kMenuButtons[kMenuSettings]);
    click_and_wait(kMenuButtons[kMenuSettings]);
    click_and_wait(kAutoReading[0]);
    click_and_wait(kClose);
    EXPECT_TRUE(reads_automatically());
    click_and_wait(kAutoButton);
    EXPECT_FALSE(reads_automatically());
    click_and_wait(kMenuButton, kMenuButtons[kMenuAuto]);
    click_and_wait(kMenuButtons[kMenuAuto]);
    EXPECT_TRUE(reads_automatically());

    click_and_wait(kMenuButton, kMenuButtons[kMenuLoad]);
    click_and_wait(kMenuButtons[kMenuLoad], kSwitches);
    click_and_wait(kSaveSlots[0]);
    EXPECT_EQ(twin.message(), line);
    EXPECT_FALSE(reads_automatically());
    EXPECT_EQ(program->stop(SIGTERM), 0);
}

}  // namespace
}  // namespace avg::sample
