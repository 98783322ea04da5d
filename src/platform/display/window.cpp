/*
 * Opens the desktop window through SDL, chooses what draws in it, and turns SDL's events into
 * pointer calls and flags. The video system starts first, then the window is created hidden, a
 * screen is attached and the window is shown. Polling collects damage from events and from changes
 * of size, and the next show hands it to the screen and clears it. Mouse positions are converted
 * from desktop units to pixels on their way to the pointer.
 */
#include "platform/display/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/display/gpu_screen.h"
#include "platform/display/software_screen.h"
#include "platform/display/x_connection.h"
#include "platform/process/debug_log.h"

namespace avg {
namespace {

// A variable that is set to an empty string counts as not set.
bool is_set(const char* variable) {
    const char* const value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back on a driver that shows nothing.
void choose_video_driver() {
    if (is_set("SDL_VIDEODRIVER")) return;
    const bool x11 = is_set("DISPLAY");
    const bool wayland = is_set("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        throw std::runtime_error(
            "Cannot open a window: there is no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    }
    // With both displays present, SDL tries X11 first, and Wayland when that fails.
    const char* const drivers = !wayland ? "x11" : x11 ? "x11,wayland" : "wayland";
    // A lower priority would give way to SDL_VIDEODRIVER, which may still be set to an empty
    // string here.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
}

std::runtime_error cannot_open() {
    return std::runtime_error(fmt::format("Cannot open a window on the display: {}", SDL_GetError()));
}

// Without a card, OpenGL is emulated at many times the memory and the time that drawing in software takes.
// Merely asking it would load the emulator, so the card is told by its device file.
bool wants_gpu() {
    if (is_set("SDL_RENDER_DRIVER")) return SDL_strcasecmp(SDL_getenv("SDL_RENDER_DRIVER"), "software") != 0;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
}

PixelSize fit_desktop(PixelSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || SDL_RectEmpty(&desktop)) return size;
    // The room is never larger than `size`, so the window can only shrink: 1600x1200 on a desktop
    // of 1920x1080 becomes 1440x1080.
    return PixelBox::fitted(size, {std::min(size.width, desktop.w), std::min(size.height, desktop.h)}).size();
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    choose_video_driver();
    // Without this, SDL would turn SIGINT and SIGTERM into SDL_QUIT events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A release outside the window still arrives.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The first finger arrives as the mouse, so finger events need no handling.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (const MutedLibraries muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw cannot_open();
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "x11") {
        // X11 takes pixels as they are; SDL would send them through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        say_when_the_x_display_goes();
    }
    // SDL turns text input on by itself when video starts on a desktop.
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const std::string& title, PixelSize size) {
    size = fit_desktop(size);
    // Hidden at first, because SDL may replace the window to suit the renderer.
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!_window) throw cannot_open();
    open_screen();
    SDL_ShowWindow(_window.get());
    _size = _screen->size();
}

void Window::poll_events(Pointer& pointer) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, pointer);
    const PixelSize size = _screen->size();
    // Comparing sizes on each poll catches a change that no event reported.
    if (std::exchange(_size, size) != size) _damaged = true;
}

void Window::show(const DrawList& list, const PixelBox& area) {
    _screen->show(list, area, std::exchange(_damaged, false));
}

void Window::open_screen() {
    // The old screen goes first, since SDL refuses a second renderer for a window that still has
    // one.
    _screen.reset();
    if (wants_gpu()) _screen = GpuScreen::open(*_window);
    if (!_screen) _screen = std::make_unique<SoftwareScreen>(*_window);
    _damaged = true;
}

void Window::handle(const SDL_Event& event, Pointer& pointer) {
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_WINDOWEVENT:
            _damaged |= event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            break;
        // The card has lost its textures, so the screen is rebuilt and its cache starts empty.
        case SDL_RENDER_DEVICE_RESET: open_screen(); break;
        case SDL_MOUSEMOTION: pointer.move(to_pixels(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointer.press(to_pixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointer.release(to_pixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            // SDL reports the opposite sign for a flipped wheel; negating it restores the usual
            // one.
            pointer.turn_wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                               : event.wheel.y);
            break;
        default: break;
    }
}

Vec2 Window::to_pixels(int x, int y) const {
    PixelSize units;
    SDL_GetWindowSize(_window.get(), &units.width, &units.height);
    const PixelSize pixels = _screen->size();
    const auto scaled = [](double position, int to, int from) {
        // In a window 800 units and 1200 pixels wide, x = 101 gives 151.5 and so pixel 151.
        // Rounding down works the same way left of the window, where -1 gives -1.5 and so -2. The
        // lower bound of 1 avoids a division by zero.
        return static_cast<float>(std::floor(position * to / std::max(from, 1)));
    };
    return {scaled(x, pixels.width, units.width), scaled(y, pixels.height, units.height)};
}

}  // namespace avg
