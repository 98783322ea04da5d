#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture.h"
#include "platform/files/asset_store.h"
#include "platform/files/preferences.h"
#include "platform/files/private_storage.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/pointer.h"
#include "platform/runtime/random.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/scheduler.h"
#include "platform/support/singleton.h"

namespace avg {

struct PlatformOptions {
    std::filesystem::path asset_dir;     // the packaged files
    std::filesystem::path resource_dir;  // the files that come with the program
    std::filesystem::path storage_dir;   // made when missing
    std::string title;
    PixelSize design_size;
    std::uint32_t random_seed = 0;
    // No window on the desktop, no sound device, no signal handlers and no loads on other threads. Frames
    // are rasterised, in software, only for a capture; sound is mixed only when the mixer is asked.
    bool headless = false;
};

// Owns every service of the machine and runs the frame loop.
class Platform : public Singleton<Platform> {
public:
    // Throws std::runtime_error, with one plain line, when there is no window or no storage to be had.
    Platform(const PlatformOptions& options, Clock& clock);
    // Saves the preferences.
    ~Platform();

    // Runs frames, sleeping between them, until the app is to end.
    void run(Scene& scene);
    // The pointer and the ticks that are due, routines and timers, drawing, then the scene's captures.
    void run_frame(Scene& scene);

    void quit();
    // Also true once the window was closed or a signal came.
    bool quitting() const;

    // May be called from any thread; the scene receives the text in its next frame.
    void post_message(std::string method, std::string text);

    // Renders the canvas and reads the area between the black bars, in the window's pixels.
    Picture capture();

    static std::string operating_system();

    Clock& clock();
    Random& random();
    Scheduler& scheduler();
    Pointer& pointer();
    Canvas& canvas();
    Mixer& mixer();
    const AssetStore& assets() const;
    const AssetStore& resources() const;
    PrivateStorage& storage();
    Preferences& preferences();
};

}  // namespace avg
