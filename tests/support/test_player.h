#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/main_camera_controller.h"
#include "packer/game_builder.h"
#include "platform/platform.h"
#include "platform/process/debug_log.h"
#include "support/machine/manual_clock.h"
#include "support/machine/temp_dir.h"

namespace avg {

// The whole player, without a window, on a clock, a random seed and a pointer that the test controls. Each
// frame is one tick. Points are in design units. Whatever waits for something throws when that does not come.
class TestPlayer {
public:
    // With a window, every frame is drawn, sound goes to a device and files load on other threads.
    enum class Output { Headless, Window };

    // Neither runs a tick.
    explicit TestPlayer(const GameBuilder& game, std::uint32_t random_seed = 1,
                        Output output = Output::Headless);
    explicit TestPlayer(std::filesystem::path game_dir, std::uint32_t random_seed = 1,
                        Output output = Output::Headless);

    // Quits, and starts again over the same storage. Files may be changed between stop() and restart().
    void restart();
    void stop();

    // Time.

    void tick(int count = 1);
    // Answers the ticks that it took.
    int run_until(const std::function<bool()>& done, std::string_view what = "the condition");
    // Whether a fade or a transition holds the game.
    static bool is_held();
    // Until none does.
    void settle();
    // Answers the ticks that it took.
    int finish_start_up();
    // Until the title answers taps.
    void run_to_title();
    // Of a game that skips its title or has been started: the next tick is the story's first.
    void run_to_story();
    // And through that many ticks of the story.
    void run_into_story(int ticks = 1);

    // The pointer.

    void press(Vec2 point = kIdlePoint) { platform().pointer().press(to_window(point)); }
    void move(Vec2 point) { platform().pointer().move(to_window(point)); }
    void release(Vec2 point = kIdlePoint) { platform().pointer().release(to_window(point)); }
    // Two ticks: one with the pointer down, and one with it up again. A third comes first when the last tick
    // still saw it down.
    void tap(Vec2 point = kIdlePoint);
    void drag(Vec2 from, Vec2 to);
    void turn_wheel(int notches);
    void tap_text(std::string_view text) { tap(line(text).tap_point()); }

    // Reading.

    // The message that waits for its dismissal, without its codes.
    std::optional<std::string> message() const;
    bool is_choosing() const;
    // Taps through the messages before it. The message has just been set up, and nothing of it is typed yet.
    void play_until_message(std::string_view text);
    void play_until_choice();
    // Taps until the message that shows has gone or given way to a different one.
    void dismiss_message();
    // Taps through the story until it is over or offers a choice, and answers the messages on the way.
    std::vector<std::string> read_to_end();
    // Plays on to the next choice, and takes the option with that label.
    void choose(std::string_view label);

    // As a story's commands do it. After a load the next tick is the restored story's first.
    void save(int slot);
    void load(int slot);

    // What can be observed.

    std::string_view module() const { return ModuleMgr::Instance().current_name(); }
    int variable(int index) const { return GameVariables::Instance().Get(index); }
    int global(int index) const { return GlobalVariables::Instance().Get(index); }
    const std::string& string(int index) const { return GameStrings::Instance().Get(index); }

    // Of every run so far.
    const std::vector<std::string>& log() const { return _log; }
    void clear_log() { _log.clear(); }

    struct TextLine {
        std::string text;
        Vec2 position;
        Color color;  // of its first character

        // A point on that character.
        Vec2 tap_point() const { return position + Vec2{8, 16}; }
    };
    // The text that is not hidden, though it may be covered. Characters that were typed in a row make one
    // line.
    std::vector<TextLine> lines();
    // The last one with that text, which has to be on the screen.
    TextLine line(std::string_view text);
    std::vector<std::string> texts();
    Picture screen() { return platform().capture(); }
    Color pixel(Vec2 point);
    // The smallest rectangle around all that is not black, in the window's pixels.
    Rect drawn_area();

    // Mixes the next few milliseconds, and answers the last sample. Sound moves on only through this and
    // mix().
    float sound_level();
    // Left and right in turn.
    std::vector<float> mix(double seconds);

    Platform& platform() { return *_platform; }
    ManualClock& clock() { return _clock; }
    const std::filesystem::path& game_dir() const { return _game_dir; }
    std::filesystem::path storage_dir() const { return _folder.path() / "storage"; }

private:
    // Where no button of a test's game stands.
    static constexpr Vec2 kIdlePoint{2, 2};

    Vec2 to_window(Vec2 point);
    float pixels_per_unit();
    bool is_in_game() const;
    void let_go();
    void tap_until(const std::function<bool()>& done, std::string_view what);

    TempDir _folder;
    std::filesystem::path _game_dir;
    std::uint32_t _random_seed;
    Output _output;
    std::vector<std::string> _log;
    LogRedirect _redirect{[this](std::string_view line) { _log.emplace_back(line); }};
    ManualClock _clock;
    std::optional<Platform> _platform;
    std::optional<MainCameraController> _scene;
};

}  // namespace avg
