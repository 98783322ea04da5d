#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_device.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture.h"
#include "platform/files/asset_store.h"
#include "platform/files/preferences.h"
#include "platform/files/private_storage.h"
#include "platform/process/quit_signals.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/pointer.h"
#include "platform/runtime/random.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/scheduler.h"
#include "platform/support/singleton.h"

namespace avg {

class Window;

struct PlatformOptions {
    std::filesystem::path asset_dir;     // the packaged files
    std::filesystem::path resource_dir;  // the files that come with the program
    std::filesystem::path storage_dir;   // made when missing
    std::string title;
    PixelSize design_size;
    std::uint32_t random_seed = 0;
    // The keys that the program itself stores in the preferences, which keep room for them.
    std::vector<Preferences::OwnKey> preference_keys;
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

    // The frames that had something new to show; the others cost no drawing.
    std::uint64_t frames_drawn() const { return _frames_drawn; }

    Clock& clock() { return _clock; }
    Random& random() { return _random; }
    Scheduler& scheduler() { return _scheduler; }
    Pointer& pointer() { return _pointer; }
    Canvas& canvas() { return _canvas; }
    Mixer& mixer() { return _mixer; }
    const AssetStore& assets() const { return _assets; }
    const AssetStore& resources() const { return _resources; }
    PrivateStorage& storage() { return _storage; }
    Preferences& preferences() { return _preferences; }

private:
    struct Message {
        std::string method;
        std::string text;
    };

    void deliver_messages(Scene& scene);
    void run_due_ticks(Scene& scene);
    void draw();

    Clock& _clock;
    Random _random;
    Scheduler _scheduler;
    Pointer _pointer;
    Canvas _canvas;
    Mixer _mixer;
    AssetStore _assets;
    AssetStore _resources;
    PrivateStorage _storage;
    Preferences _preferences;

    // These three are absent when headless.
    std::optional<QuitSignals> _signals;
    std::unique_ptr<Window> _window;
    std::optional<SoundDevice> _sound_device;

    std::mutex _messages_mutex;
    std::vector<Message> _messages;
    std::optional<Duration> _next_tick;
    std::uint64_t _drawn_revision = 0;
    std::uint64_t _frames_drawn = 0;
    bool _quit = false;
};

}  // namespace avg
