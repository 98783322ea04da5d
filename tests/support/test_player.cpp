/*
 * Drives a platform and a scene frame by frame, so that a test reads like play. The methods that
 * wait go through run_until(), which ticks until a condition holds. tap_until() adds presses and
 * releases to that, and the methods that play through messages build on it. Observers read the
 * game's shared instances, the canvas and the mixer, and so show the state after the last tick.
 * Platform and scene exist only from restart() to stop(), while the log, the clock and the storage
 * outlast them.
 */
#include "support/test_player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/app/game_folder.h"
#include "core/modules/module_list.h"
#include "core/support/numbers.h"
#include "platform/support/unicode.h"
#include "presentation/screen/spriteset_screen.h"
#include "scenes/choices/window_image_choice.h"
#include "scenes/choices/window_text_choice.h"
#include "scenes/message/window_message.h"
#include "scenes/modules/module_game.h"

namespace avg {

namespace {

// In ticks. It turns a condition that never comes true into an exception instead of an endless
// loop.
constexpr int kPatience = 50'000;

// Goes by characters and not bytes, so a letter that takes several bytes still counts as one.
bool is_one_character(std::string_view text) {
    std::size_t end = 0;
    next_character(text, end);
    return end == text.size();
}

}  // namespace

TestPlayer::TestPlayer(const GameBuilder& game, std::uint32_t random_seed, Output output)
    : _game_dir(_folder.path() / "game"), _random_seed(random_seed), _output(output) {
    game.write(_game_dir);
    restart();
}

// Plays the given folder where it is. Storage still lies in the temporary folder, so saves do not
// go into the game's own.
TestPlayer::TestPlayer(std::filesystem::path game_dir, std::uint32_t random_seed, Output output)
    : _game_dir(std::move(game_dir)), _random_seed(random_seed), _output(output) {
    restart();
}

// Uses the same seed again, but the clock goes on from where it was and the log keeps its lines.
void TestPlayer::restart() {
    stop();
    PlatformOptions options = platform_options_for(_game_dir, storage_dir());
    options.resource_dir = AVG_RESOURCE_DIR;
    options.random_seed = _random_seed;
    options.headless = _output == Output::Headless;
    // The scene is built on the platform that the inner call has just made, so the platform has to
    // come first.
    _scene.emplace(_platform.emplace(options, _clock));
}

void TestPlayer::stop() {
    // The scene goes first because it was built on the platform.
    _scene.reset();
    _platform.reset();
}

void TestPlayer::tick(int count) {
    for (; count > 0; --count) {
        // The frame runs before the clock moves, so the very first one sees the clock's starting
        // time.
        _platform->run_frame(*_scene);
        _clock.advance(kTickDuration);
    }
}

int TestPlayer::run_until(const std::function<bool()>& done, std::string_view what) {
    // The condition is checked before each tick, so one that already holds costs nothing and
    // answers 0.
    for (int ticks = 0; ticks < kPatience; ++ticks) {
        if (done()) return ticks;
        tick();
    }
    throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

bool TestPlayer::is_held() {
    // Without this screen there is no fade to ask about, so the question can be put in any module.
    if (!SpritesetScreen::HasInstance()) return false;
    return SpritesetScreen::Instance().is_screen_fadeing() ||
           SpritesetScreen::Instance().is_screen_transition();
}

void TestPlayer::settle() {
    run_until([] { return !is_held(); }, "the end of a fade");
}

int TestPlayer::finish_start_up() {
    return run_until([&] { return module() != ModuleList::EModuleInit; }, "the end of start-up");
}

void TestPlayer::run_to_title() {
    run_until([&] { return module() == ModuleList::EModuleTitle; }, "the title");
    const UITitle& title = DataGame::Instance().system.ui_title;
    const bool has_logo = title.show_logo && !title.logo_image.name.empty();
    // Three fades have to pass when a logo shows, and one otherwise. Each is awaited at its start
    // as well as its end, because settle() returns at once while no fade has begun.
    for (int fades = has_logo ? 3 : 1; fades > 0; --fades) {
        run_until(is_held, "a fade of the title");
        settle();
    }
}

void TestPlayer::run_to_story() {
    run_until([&] { return is_in_game(); }, "the story");
    settle();
}

void TestPlayer::run_into_story(int ticks) {
    run_to_story();
    tick(ticks);
}

void TestPlayer::tap(Vec2 point) {
    let_go();
    press(point);
    tick();
    release(point);
    tick();
}

// The move gets a tick of its own, so the player sees the pointer at its new place while it is
// still down.
void TestPlayer::drag(Vec2 from, Vec2 to) {
    let_go();
    press(from);
    tick();
    move(to);
    tick();
    release(to);
    tick();
}

void TestPlayer::turn_wheel(int notches) {
    platform().pointer().turn_wheel(notches);
    tick();
}

// The window only tells whether a message is up. The text comes from the play-back record, third
// from its end.
std::optional<std::string> TestPlayer::message() const {
    if (!is_in_game() || !SpritesetScreen::Instance().window_message().Showing()) return std::nullopt;
    // Its speaker and a blank follow it.
    return ModuleGame::Instance()._play_back().rbegin()[2];
}

bool TestPlayer::is_choosing() const {
    if (!is_in_game()) return false;
    SpritesetScreen& screen = SpritesetScreen::Instance();
    return !screen.text_choice().IsFinish() || !screen.image_choice().IsFinish();
}

void TestPlayer::play_until_message(std::string_view text) {
    tap_until([&] { return message() == text; }, fmt::format("the message \"{}\"", text));
}

void TestPlayer::play_until_choice() {
    tap_until([&] { return is_choosing(); }, "a choice");
}

void TestPlayer::dismiss_message() {
    // Compares with a copy taken at the call. A next message with the same words counts as the
    // same one, and tapping goes on. If none shows at first, this waits for one to appear.
    tap_until([&, shown = message()] { return message() != shown; }, "the end of a message");
}

std::vector<std::string> TestPlayer::read_to_end() {
    run_to_story();
    std::vector<std::string> messages;
    bool is_noted = false;
    bool was_typed = false;
    tap_until(
        [&] {
            const auto current = message();
            // A message that follows at once is told by its typing, which has not started yet.
            const bool is_typed = current && SpritesetScreen::Instance().window_message().has_started();
            // A gap without a message, or typing that had begun and now reads as not begun, means
            // that the next text is new. Two equal messages in a row are therefore both noted.
            if (!current || (was_typed && !is_typed)) is_noted = false;
            was_typed = is_typed;
            // The flag stays set while a message shows, so it is noted once however many ticks it
            // lasts.
            if (current && !std::exchange(is_noted, true)) messages.push_back(*current);
            return !is_in_game() || is_choosing();
        },
        "the story's end");
    return messages;
}

void TestPlayer::choose(std::string_view label) {
    play_until_choice();
    tap_text(label);
}

// No tick runs here, so the steps that belong to the end of a frame are called by hand.
void TestPlayer::save(int slot) {
    ModuleGame::save_slot(slot, [] {});
    _scene->end_of_frame();
    platform().preferences().end_frame();
}

// Loading needs a running game, hence the story first. Once the load has been accepted it may take
// several ticks, and a fade may follow it.
void TestPlayer::load(int slot) {
    run_to_story();
    if (!ModuleGame::Instance().load_slot(slot, false)) {
        throw std::runtime_error(fmt::format("slot {} does not load", slot));
    }
    run_until([] { return !GameTemp::Instance().is_loading(); }, "the load");
    settle();
}

std::vector<TestPlayer::TextLine> TestPlayer::lines() {
    std::vector<TextLine> lines;
    bool is_typed_row = false;
    for (const auto& [field, corner] : platform().canvas().shown_texts()) {
        const Vec2 position{corner.x / pixels_per_unit(), corner.y / pixels_per_unit()};
        const bool is_typed = is_one_character(field.text);
        // Joins a character only if the field before it was a single character too and stands at
        // the same height. "H" and "i" become "Hi" at the place of the "H", while a longer field
        // in between starts a new line. The exchange stores the state for the next round, and a
        // true answer means that `lines` is not empty.
        if (std::exchange(is_typed_row, is_typed) && is_typed && position.y == lines.back().position.y) {
            lines.back().text += field.text;
        } else {
            lines.push_back({field.text, position, field.color});
        }
    }
    return lines;
}

TestPlayer::TextLine TestPlayer::line(std::string_view text) {
    const std::vector<TextLine> shown = lines();
    const auto found = std::ranges::find(shown.rbegin(), shown.rend(), text, &TextLine::text);
    if (found == shown.rend()) throw std::runtime_error(fmt::format("\"{}\" is not on the screen", text));
    return *found;
}

std::vector<std::string> TestPlayer::texts() {
    std::vector<std::string> texts;
    for (TextLine& each : lines()) texts.push_back(std::move(each.text));
    return texts;
}

Color TestPlayer::pixel(Vec2 point) {
    const float scale = pixels_per_unit();
    return screen().at(clamp_to_int(point.x * scale), clamp_to_int(point.y * scale));
}

Rect TestPlayer::drawn_area() {
    const Picture frame = screen();
    // Starts inside out, with left and top at their largest, so the first pixel that is not black
    // sets all four edges.
    PixelBox box{frame.width(), frame.height(), 0, 0};
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; const Color pixel : frame.row(y)) {
            if (pixel != kBlack) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
            }
            ++x;
        }
    }
    if (box.bottom == 0) return {};
    return {to_float(box.left), to_float(box.top), to_float(box.width()), to_float(box.height())};
}

float TestPlayer::sound_level() {
    return mix(0.01).back();
}

std::vector<float> TestPlayer::mix(double seconds) {
    // Rounds to whole moments before multiplying by the channels, so a fraction never splits a
    // pair of left and right.
    std::vector<float> samples(static_cast<std::size_t>(seconds * Mixer::kSampleRate) * Mixer::kChannels);
    platform().mixer().mix(samples);
    return samples;
}

// Scales, then adds the canvas's offset in the window. With a scale of 2 and an area that starts
// at (100, 0), the point (10, 5) becomes (120, 10).
Vec2 TestPlayer::to_window(Vec2 point) {
    const PixelBox& area = platform().canvas().area();
    const float scale = pixels_per_unit();
    return {to_float(area.left) + point.x * scale, to_float(area.top) + point.y * scale};
}

float TestPlayer::pixels_per_unit() {
    return to_float(platform().canvas().area().width()) / platform().canvas().design_size().x;
}

// The module alone is not enough: the story counts as running only once its interpreter exists.
bool TestPlayer::is_in_game() const {
    return module() == ModuleList::EModuleGame && GameTemp::Instance().story_interpreter;
}

// A press counts as a new one only after a tick has seen the release of the last.
void TestPlayer::let_go() {
    if (InputMgr::Instance().is_pointer_down()) tick();
}

// It stops in the very tick that makes `done` true, with the pointer's release queued.
void TestPlayer::tap_until(const std::function<bool()>& done, std::string_view what) {
    bool is_down = false;
    run_until(
        [&] {
            // Taken before any input is queued, so a press or release made here cannot change this
            // answer.
            const bool is_done = done();
            // One event for each check: a press, a tick, then the release. Presses come only while
            // a message shows and the input is not held, so a tap is not spent on a fade or a
            // choice.
            if (std::exchange(is_down, false)) {
                release();
            } else if (!is_done && message() && !InputMgr::Instance().is_held()) {
                press();
                is_down = true;
            }
            return is_done;
        },
        what);
}

}  // namespace avg
