/*
 * Drives whole frames of a platform on a manual clock and checks what they call, in which order
 * and how often. The fixture is itself the scene: its callbacks each append a mark to one string,
 * and frame_after clears that string, advances the clock and runs a frame, so an expected value
 * such as "-T." reads as pointer, tick, end of frame. The last test instead builds full platforms
 * to see preferences survive.
 */
#include "platform/platform.h"

#include <functional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/machine/bare_platform.h"

namespace avg {
namespace {

using namespace std::chrono_literals;

class FrameLoop : public testing::Test, public BarePlatform, public Scene {
protected:
    FrameLoop() : BarePlatform({8, 8}) {}

    void read_pointer(const PointerState& state) override {
        calls += state.went_down ? 'v' : state.went_up ? '^' : '-';
    }
    void GameUpdate() override {
        calls += 'T';
        on_tick();
    }
    void receive_message(std::string_view method, std::string_view text) override {
        calls += fmt::format("{}({})", method, text);
    }
    void end_of_frame() override { calls += '.'; }

    // The calls that the frame made.
    std::string frame_after(Duration time) {
        calls.clear();
        clock.advance(time);
        platform.run_frame(*this);
        return calls;
    }

    std::string calls;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> on_tick = [] {};
};

TEST_F(FrameLoop, RunsMessagesThenTicksThenTimers) {
    const auto timer = platform.scheduler().after(0s, [&] { calls += 's'; });
    // Joining the thread ensures that the message is waiting before the frame starts.
    std::thread{[&] { platform.post_message("Toast", "hi"); }}.join();
    // Both changes come before the first frame, but a tick takes one: v in this frame, ^ in the
    // next.
    platform.pointer().press({});
    platform.pointer().release({});

    EXPECT_EQ(frame_after(0s), "Toast(hi)vTs.");
    EXPECT_EQ(frame_after(kTickDuration), "^T.");
}

TEST_F(FrameLoop, CatchesUpByFourTicksAndForgetsTheRest) {
    // The first frame runs one tick, however much time has passed.
    EXPECT_EQ(frame_after(5s), "-T.");
    EXPECT_EQ(frame_after(kTickDuration - 1ns), ".");
    EXPECT_EQ(frame_after(1ns), "-T.");
    EXPECT_EQ(frame_after(3 * kTickDuration), "-T-T-T.");
    // Of the ticks due after 10s, four run and the others are dropped; the frame at 0s shows that
    // none is still owed.
    EXPECT_EQ(frame_after(10s), "-T-T-T-T.");
    EXPECT_EQ(frame_after(0s), ".");
    EXPECT_EQ(frame_after(kTickDuration), "-T.");
}

TEST_F(FrameLoop, SleepsForWhatTheTickLeavesOfItsTime) {
    int ticks = 0;
    on_tick = [&] {
        // Ticks start one tick duration apart although each uses 5ms. The last, number
        // kTicksPerSecond + 1, starts at about 1s and ends at 1005ms; sleeping a full duration
        // after each would take longer.
        clock.advance(5ms);
        if (++ticks > kTicksPerSecond) platform.quit();
    };
    platform.run(*this);

    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(clock.now()), 1005ms);
    EXPECT_EQ(std::ranges::count(calls, '.'), ticks);
}

TEST_F(FrameLoop, NoTickFollowsTheOneThatQuits) {
    // Uses up the first frame, which would run a single tick even without the quit.
    frame_after(0s);
    on_tick = [&] { platform.quit(); };

    EXPECT_EQ(frame_after(1s), "-T.");
}

TEST_F(FrameLoop, DrawsOnlyWhenTheFrameLooksDifferent) {
    const CanvasObject object = platform.canvas().scaled_root().add_child();
    const auto draws_after = [&](auto change) {
        const auto before = platform.frames_drawn();
        object.edit(change);
        frame_after(kTickDuration);
        // A second frame without a change shows that one edit is not drawn twice.
        frame_after(kTickDuration);
        return platform.frames_drawn() - before;
    };

    EXPECT_EQ(draws_after([](CanvasProperties& p) { p.text.text = "我"; }), 1U);
    EXPECT_EQ(draws_after([](CanvasProperties& p) { p.text.text = "我"; }), 0U);
    EXPECT_EQ(draws_after([](CanvasProperties& p) { p.group_alpha = 0; }), 1U);
    // The object is still fully transparent, so moving it changes nothing on the screen.
    EXPECT_EQ(draws_after([](CanvasProperties& p) { p.position.x = 1; }), 0U);

    // A capture sees the change first, and must not use it up.
    on_tick = [&] { platform.capture(); };
    EXPECT_EQ(draws_after([](CanvasProperties& p) { p.group_alpha = 1; }), 1U);
}

TEST(Platform, SavesThePreferencesWhenItEnds) {
    const TempDir folder;
    ManualClock clock;
    const PlatformOptions options{.asset_dir = folder.path(),
                                  .resource_dir = AVG_RESOURCE_DIR,
                                  .storage_dir = folder.path(),
                                  .headless = true};
    // This temporary platform is destroyed at the end of the statement, before the next one reads
    // the folder.
    Platform{options, clock}.preferences().set_int("volume", 7);

    EXPECT_EQ(Platform(options, clock).preferences().get_int("volume"), 7);
}

}  // namespace
}  // namespace avg
