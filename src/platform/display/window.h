#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/display/screen.h"
#include "platform/runtime/pointer.h"
#include "platform/support/c_handle.h"

namespace avg {

// The game's window on the desktop.
class Window {
public:
    // Opens at `size`, or as large as the desktop allows. Throws std::runtime_error when it cannot.
    Window(const std::string& title, PixelSize size);

    // Takes in what has happened since the last call, and passes the mouse and the first finger on.
    void poll_events(Pointer& pointer);
    bool closed() const { return _closed; }

    // In pixels, of which a high-DPI screen has several to each unit of the desktop.
    PixelSize size() const { return _size; }
    // Whether the window needs showing again even if the frame is the same.
    bool damaged() const { return _damaged; }
    void show(const DrawList& list, const PixelBox& area);

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };

    void open_screen();
    void handle(const SDL_Event& event, Pointer& pointer);
    Vec2 to_pixels(int x, int y) const;

    VideoSystem _video;
    CHandle<SDL_Window, SDL_DestroyWindow> _window;
    std::unique_ptr<Screen> _screen;
    PixelSize _size;
    bool _damaged = true;
    bool _closed = false;
};

}  // namespace avg
