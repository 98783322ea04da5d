/*
 * Builds the games that the fuzz targets share and plays them from raw bytes. stock_game() extends
 * the standard game with good, mismatched and broken files under the names that ScriptGenerator
 * draws, and game_for_saves() adds fixed stories on top of it. play() hands the input to a Monkey
 * four bytes at a time, together with the points from buttons() that are worth tapping.
 */
#include "fuzz/support/stock.h"

#include <cstring>

#include <fmt/format.h>

#include "core/support/numbers.h"
#include "support/monkey.h"
#include "support/standard_game.h"

namespace avg::fuzz {
namespace {

// Ends a run whose ticks do not use up the gestures.
constexpr int kMaxTicks = 1'500;

std::vector<Vec2> buttons() {
    using namespace skin;
    // The system buttons for the menu and for automatic reading, and the rows of a centred choice.
    std::vector<Vec2> points{{924, 52}, {924, 52}, {924, 212}, {480, 165}, {480, 225}, {480, 270}};
    // A box listed twice, such as kClose, fills two places in the list and so has twice the share
    // of an even draw.
    for (const skin::Box& box : std::initializer_list<skin::Box>{
             kTitleNewGame, kTitleContinue, kTitlePictures, kTitleMusicGallery, kTitleSettings, kMenuSave,
             kMenuLoad, kMenuTextLog, kMenuSettings, kMenuBack, kClose, kClose, kSlots.at(1), kFullScreen,
             kAutoOn, kToTitle, kEffectsSlider, kVoiceSlider}) {
        points.push_back(box.centre());
    }
    for (int place = 0; place < kPlaces; ++place) {
        // Four pixels inside the corner: place 2 is at x 760, so the tap goes to 764, 24.
        points.push_back({to_float(x_of_place(place) + 4), to_float(kYOfPlaces + 4)});
    }
    return points;
}

}  // namespace

GameBuilder stock_game() {
    GameBuilder game = standard_game();
    // At their full size, decoding these would be most of the work of a run.
    for (const char* back : {"logo", "menu", "log", "save", "settings", "pictures", "music"}) {
        game.picture(fmt::format("Graphics/UI/{}.png", back), {16, 9}, kWhite);
    }
    game.picture("Graphics/Background/title.png", {16, 9}, kWhite);

    for (const char* folder : {"Other", "Face", "UI", "Transitions"}) {
        const std::string path = fmt::format("Graphics/{}/", folder);
        // The resized picture is 1 by 3 in its file but declared as 20 by 1, so the two sizes
        // disagree. The garbage is three bytes that are no PNG.
        game.picture(path + "plain.png", {40, 20}, kWhite)
            .resource(path + "resized.png", packer::solid_png({1, 3}, kWhite), PixelSize{20, 1})
            .resource(path + "garbage.png", {1, 2, 3})
            .animated_picture(path + "moving.kpf", stock_animation());
    }
    return game.resource("Audio/SE/garbage.wav", {1, 2, 3}).system([](packer::System& system) {
        system.show_system_menu = true;
        system.ui_savedata.zoom = 1;
    });
}

// Deliberately uneven: "talk" holds 7, 2 and -1 although there are only two parts, and "none" is
// empty.
packer::AnimatedPicture stock_animation() {
    const Bytes picture = packer::solid_png({4, 4}, kWhite);
    return {.background = picture,
            .parts = {picture, picture},
            .groups = {{"blink", {{0, 0}, {1, 1}}}, {"talk", {{0, 1}, {0, 7}, {2, -1}}}, {"none", {}}},
            .pairs = {{"key", "value"}},
            .text = "text"};
}

GameBuilder game_for_saves() {
    using namespace script;
    // Either answer ends in break_loop(), which leaves the loop of story 2. write_saves() relies
    // on "stay" leading to a message and then to custom screen 0.
    const Script inner{choice({{"stay", {say(R"(inn \v[2] \x[2] \t[2])"), menu(0), say("bed")}}, {"go", {}}}),
                       break_loop()};
    return stock_game()
        .story(1, {set(1, 7), set(global(1), 8), set_string(1, "a|b"), unlock_picture(1), unlock_music(1),
                   show_picture(0, "Other/plain.png").at(3, 4), show_animated(1, "Other/moving.kpf"),
                   weather(Sky::Rain), play_bgm(skin::kTitleMusic.path), show_float_buttons(true),
                   loop({add(kTurns, 1), call(2), say("home")})})
        .story(2, {loop({add(kTurns, 1), if_(var(1) > 0, inner, say("poor"))}), save_slot(1)})
        .custom_screen({.loaded_events = {wait(5), back_to_game()},
                        .controls = {{.ctype = packer::ControlKind::String, .index = 1},
                                     {.ctype = packer::ControlKind::Bar, .index = 1, .max_index = 2}}})
        // Away from where the idle taps land, which it would take from the story.
        .float_button({.x = 500, .element_list = {{.ctype = packer::ElementKind::String, .strIndex = 1}}});
}

void use_small_window(TestPlayer& player) {
    player.platform().canvas().set_window_size({160, 90});
}

void play(TestPlayer& player, ByteView gestures) {
    const auto next_number = [&] {
        std::uint32_t number = 0;
        // Copied because the bytes may lie at any alignment. The number follows the machine's byte
        // order.
        std::memcpy(&number, gestures.data(), kBytesPerGesture);
        gestures = gestures.subspan(kBytesPerGesture);
        return number;
    };
    Monkey monkey(player, next_number, buttons());
    // A tail of one to three bytes is too short for a gesture and is left unread.
    for (int tick = 0; tick < kMaxTicks && gestures.size() >= kBytesPerGesture; ++tick) {
        monkey.tick();
        player.clear_log();
        if (player.platform().quitting() || player.variable(kTurns) > kMaxTurns) break;
    }
    // The results are dropped; the calls make the player produce its last picture and sound level.
    player.screen();
    player.sound_level();
}

}  // namespace avg::fuzz
