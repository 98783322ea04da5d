/*
 * Drives the game frame by frame: run() sleeps until the next tick is due, then run_frame() takes
 * window events and posted messages, runs the due ticks and the scheduler, and draws before the
 * scene ends its frame. Text from post_message() waits in a queue under a mutex until a frame
 * starts. Without a window the same steps run, but nothing is shown.
 */
#include "platform/platform.h"

#include <algorithm>
#include <utility>

#include "platform/display/window.h"
#include "platform/drawing/rasteriser.h"
#include "platform/process/debug_log.h"

namespace avg {
namespace {

constexpr int kMaxTicksInFrame = 4;

}  // namespace

Platform::Platform(const PlatformOptions& options, Clock& clock)
    : _clock(clock),
      _random(options.random_seed),
      _scheduler(clock),
      _canvas(options.design_size, options.resource_dir / "font.ttc"),
      _assets(options.asset_dir, options.headless ? std::launch::deferred : std::launch::async),
      _resources(options.resource_dir, std::launch::deferred),
      _storage(options.storage_dir),
      _preferences(_storage, options.preference_keys) {
    if (options.headless) return;
    _signals.emplace();
    _window = std::make_unique<Window>(options.title, _canvas.area().size());
    _canvas.set_window_size(_window->size());
    _sound_device.emplace(_mixer);
}

Platform::~Platform() {
    // Writes values that were set without a save(). The members still exist while this body runs,
    // so the storage can take the write.
    if (!_preferences.flush()) write_log("The preferences could not be saved.");
}

void Platform::run(Scene& scene) {
    while (!quitting()) {
        if (_next_tick) _clock.sleep_until(*_next_tick);
        run_frame(scene);
    }
}

void Platform::run_frame(Scene& scene) {
    if (_window) {
        _window->poll_events(_pointer);
        _canvas.set_window_size(_window->size());
    }
    deliver_messages(scene);
    run_due_ticks(scene);
    _scheduler.run();
    draw();
    scene.end_of_frame();
    // Comes last so that one write also covers what the scene saves in end_of_frame().
    _preferences.end_frame();
}

void Platform::quit() {
    _quit = true;
}

bool Platform::quitting() const {
    return _quit || QuitSignals::received() || (_window && _window->closed());
}

void Platform::post_message(std::string method, std::string text) {
    const std::scoped_lock lock{_messages_mutex};
    _messages.push_back({std::move(method), std::move(text)});
}

Picture Platform::capture() {
    Picture frame{_canvas.area().size()};
    rasterise(_canvas.draw_list(), PixelBox::of(frame.size()), frame);
    return frame;
}

std::string Platform::operating_system() {
    return SDL_GetPlatform();
}

void Platform::deliver_messages(Scene& scene) {
    std::vector<Message> messages;
    {
        const std::scoped_lock lock{_messages_mutex};
        // The swap frees the lock before the scene runs, so a receiver may itself call
        // post_message() without a deadlock; that message waits for the next frame.
        messages.swap(_messages);
    }
    for (const Message& message : messages) scene.receive_message(message.method, message.text);
}

void Platform::run_due_ticks(Scene& scene) {
    const Duration now = _clock.now();
    // Time that one frame cannot catch up on is given up.
    const Duration earliest = now - (kMaxTicksInFrame - 1) * kTickDuration;
    // Counted in ticks, with the next due at 2 and now at 10, earliest is 7: ticks 7 to 10 run,
    // four in all, and the next is due at 11. The first frame starts from now and runs one.
    _next_tick = std::max(_next_tick.value_or(now), earliest);
    // Asked again before each tick, so a scene that quits gets no further tick in this frame.
    while (*_next_tick <= now && !quitting()) {
        *_next_tick += kTickDuration;
        scene.read_pointer(_pointer.next_state());
        scene.GameUpdate();
    }
}

void Platform::draw() {
    const DrawList& list = _canvas.draw_list();
    const bool changed = std::exchange(_drawn_revision, _canvas.revision()) != _canvas.revision();
    if (!changed && !(_window && _window->damaged())) return;
    if (_window) _window->show(list, _canvas.area());
    ++_frames_drawn;
}

}  // namespace avg
