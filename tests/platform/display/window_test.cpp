/*
 * Drives a platform with a real SDL window from outside and looks at what reaches the window and
 * the scene. A test calls open(), changes canvas objects, resizes the window or queues events with
 * push(), and then calls frame(), which lets the platform take all that in. Results are read from
 * the window's own pixels, the capture, the count of drawn frames, or the pointer state. The
 * fixture is itself the scene given to run_frame(), which is how it gets hold of that pointer
 * state.
 */
#include <csignal>
#include <cstdlib>
#include <forward_list>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/machine/bare_platform.h"
#include "support/machine/scoped_variable.h"

namespace avg {
namespace {

using testing::HasSubstr;

// Runs the real window on SDL's invisible driver.
class WindowTest : public testing::Test, public Scene {
protected:
    // SDL reads these variables as it starts, so they have to be in place before a test calls
    // open().
    WindowTest() {
        set_variable("SDL_VIDEODRIVER", "dummy");
        set_variable("SDL_AUDIODRIVER", "dummy");
        set_variable("SDL_RENDER_DRIVER", "software");
    }

    // Members go in reverse order, which would undo the variables while the platform still runs,
    // so the platform is closed here first.
    ~WindowTest() override { app.reset(); }

    void set_variable(const char* name, const char* value) { _variables.emplace_front(name, value); }

    // A second call destroys the earlier platform before it builds the next, so references from
    // the first call are then dead.
    Platform& open(PixelSize design_size) { return app.emplace(design_size, false).platform; }

    void frame() {
        app->clock.advance(kTickDuration);
        app->platform.run_frame(*this);
    }

    // SDL gives the first window the number 1; the result is null when no window has it.
    static SDL_Window* window() { return SDL_GetWindowFromID(1); }

    static Color window_pixel(int x, int y) {
        const SDL_Surface& surface = *SDL_GetWindowSurface(window());
        Color color;
        // The pitch counts bytes and a pixel is taken to have four, so with a pitch of 240 the
        // pixel (20, 1) is at index 60 + 20 = 80.
        SDL_GetRGBA(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x], surface.format,
                    &color.r, &color.g, &color.b, &color.a);
        return color;
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    void read_pointer(const PointerState& state) override { pointer = state; }
    void GameUpdate() override {}
    void receive_message(std::string_view /*method*/, std::string_view /*text*/) override {}
    void end_of_frame() override {}

    std::optional<BarePlatform> app;
    PointerState pointer;

private:
    std::forward_list<ScopedVariable> _variables;  // the last one set is the first to be undone
};

TEST_F(WindowTest, RefusesToRunUnseen) {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) set_variable(name, "");

    EXPECT_THAT([&] { open({8, 8}); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

TEST_F(WindowTest, OpensNoLargerThanTheDesktop) {
    EXPECT_EQ(open({300, 200}).capture().size(), (PixelSize{300, 200}));
    // The width is cut to 1024, a factor of 0.256, and the height follows to 2000 * 0.256 = 512,
    // which keeps the shape.
    EXPECT_EQ(open({4000, 2000}).capture().size(), (PixelSize{1024, 512}));
}

TEST_F(WindowTest, ShowsTheCaptureBetweenBlackBarsThroughEveryChange) {
    Platform& platform = open({20, 10});
    std::vector<CanvasObject> objects;
    for (const Color color : {Color{200, 90, 10, 255}, Color{0, 255, 0, 128}, Color{9, 9, 255, 200}}) {
        // Gives -5, 4 and 13. At 12 wide and 9 apart, neighbours overlap by 3, so the translucent
        // ones have something to blend with.
        const auto offset = static_cast<float>(objects.size()) * 9 - 5;
        objects.emplace_back(platform.canvas().scaled_root().add_child()).edit([&](CanvasProperties& p) {
            p.image.picture = std::make_shared<Picture>(PixelSize{1, 1}, color);
            p.position = {offset, offset / 2}, p.size = {12, 7};
        });
    }
    frame();
    SDL_SetWindowSize(window(), 60, 20);

    const auto expect_capture_in_window = [&] {
        frame();
        const Picture capture = platform.capture();
        ASSERT_EQ(capture.size(), (PixelSize{40, 20}));
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 60; ++x) {
                // A 20 x 10 design fits a 60 x 20 window at twice its size, 40 x 20, which leaves
                // 10 columns on either side. Window column 10 is capture column 0; the bars are
                // tested first so that at() gets no column outside the capture.
                ASSERT_EQ(window_pixel(x, y), x < 10 || x >= 50 ? kBlack : capture.at(x - 10, y))
                    << x << ", " << y;
            }
        }
    };
    expect_capture_in_window();
    objects[1].edit([](CanvasProperties& p) { p.position.x += 3; });
    expect_capture_in_window();
    objects[0].move_under(platform.canvas().scaled_root());
    expect_capture_in_window();
    objects[2].destroy();
    expect_capture_in_window();
}

TEST_F(WindowTest, RedrawsAStillFrameOnlyWhenExposed) {
    const Platform& platform = open({8, 8});
    frame();
    frame();
    EXPECT_EQ(platform.frames_drawn(), 1U);

    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
    frame();
    EXPECT_EQ(platform.frames_drawn(), 2U);
}

TEST_F(WindowTest, FeedsThePointerFromTheLeftButtonAndTheWheel) {
    open({8, 8});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 2, .y = 3}});
    push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = -4, .y = 50}});
    push({.wheel = {.type = SDL_MOUSEWHEEL, .y = 2}});

    // All four events wait in the queue, yet this frame shows only the press and the wheel. The
    // release is held back for the next frame, or a quick click would be lost, and its position is
    // passed on although it lies outside the window.
    frame();
    EXPECT_TRUE(pointer.went_down);
    EXPECT_EQ(pointer.position, (Vec2{2, 3}));
    EXPECT_EQ(pointer.wheel, 2);
    frame();
    EXPECT_TRUE(pointer.went_up);
    EXPECT_EQ(pointer.position, (Vec2{-4, 50}));
}

TEST_F(WindowTest, QuitsWhenClosedOrSignalled) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Ignored beforehand, the signal cannot end the test run if the platform has not taken it
        // over.
        const auto previous = std::signal(signal, SIG_IGN);
        EXPECT_FALSE(open({8, 8}).quitting());
        std::raise(signal);
        EXPECT_TRUE(app->platform.quitting());
        // Closed before the old handler returns, so that nothing the platform does to handlers on
        // its way out comes after it.
        app.reset();
        std::signal(signal, previous);
    }

    EXPECT_FALSE(open({8, 8}).quitting());
    push({.type = SDL_QUIT});
    // A signal shows in quitting() at once, but a close event is only seen when a frame reads the
    // queue.
    frame();
    EXPECT_TRUE(app->platform.quitting());
}

}  // namespace
}  // namespace avg
