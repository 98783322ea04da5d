/*
 * Turns the story's stage directions into script commands: speech, choices, changes of scenery and
 * the movements of the two figures. The functions only build and return commands, which the story
 * strings together, so nothing moves until the player runs them. They share fixed picture slots
 * and home spots, so a figure shown with a new mood takes the place of the old one. Directions
 * that bring up text or a choice clear the boxes first, except gran().
 */
#include "sample/story/directions.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "sample/layout.h"
#include "sample/story/variables.h"

namespace avg::sample {
namespace {

using namespace script;

// The speaker emphasis dims slots 3 to 22, so only Pip, who uses it, stands among them.
enum Slot { kScenerySlot = 0, kChestnutSlot = 2, kPipSlot = 3, kCurtainSlot = 30 };

// In the order of Mood. The words are parts of picture file names, so a new mood needs its
// pictures too.
constexpr auto kMoodNames = std::to_array<std::string_view>({"calm", "glad", "worried"});
constexpr auto kChestnutName = "阿果 Chestnut";
constexpr Spot kChestnut{130, 92};
constexpr Spot kPip{570, 160, {240, 240}};

Say line(std::string_view chinese, std::string_view english) {
    // Chinese says more with a character, so it is typed at half the speed.
    return say(bilingual(fmt::format(R"(\s[1]{}\s[0])", chinese), english));
}

PictureCommand show_chestnut(Mood mood) {
    return show_animated(kChestnutSlot, fmt::format("Figure/chestnut_{}.kpf", kMoodNames.at(mood)))
        .at(kChestnut.x, kChestnut.y)
        .action(0, PlayMode::LipSync)
        .speaker(kChestnutName);
}

PictureCommand show_pip(Mood mood) {
    return show_picture(kPipSlot, "Other/" + pip_picture(mood)).at(kPip.x, kPip.y);
}

// A save keeps no running move, so the last step puts the picture at its goal in a loaded game too.
Script glide(int slot, int x, int y, int zoom_percent, int ticks) {
    const auto move = [&](int duration) { return move_picture(slot, duration).at(x, y).zoom(zoom_percent); };
    // The wait is as long as the move, so the next command finds the picture arrived. No opacity
    // is named, and the entrances rely on that to fade in from 0.
    return {move(ticks), wait(ticks), move(0)};
}

// Changes the scenery behind a curtain: a tiny picture of one colour, stretched over the screen.
Script change_scenery(Scenery scenery, std::string_view curtain, int closing_ticks, int opening_ticks) {
    // In percent: at 60 times its size, a picture of 16 by 9 covers the screen of 960 by 540.
    constexpr int kStretch = 6000;
    // The figures leave and the scenery changes between the two curtain moves, while the screen is
    // covered.
    return {
        clear_boxes(),
        show_picture(kCurtainSlot, curtain).zoom(kStretch).opacity(0),
        move_picture(kCurtainSlot, closing_ticks).zoom(kStretch),
        wait(closing_ticks),
        hide_picture(kChestnutSlot),
        hide_picture(kPipSlot),
        show_picture(kScenerySlot, "Background/" + entry_of(scenery).cg_path),
        unlock_picture(scenery),
        move_picture(kCurtainSlot, opening_ticks).zoom(kStretch).opacity(0),
        wait(opening_ticks),
        hide_picture(kCurtainSlot),
    };
}

// The pause keeps a reader who is tapping through messages from choosing by accident.
Script in_place_of_the_box(const Script& choice) {
    return {clear_boxes(), wait(20), choice};
}

TextChoice choice_below(std::vector<TextOption> options) {
    return choice(std::move(options)).at(kChoices.first.x, kChoices.first.y);
}

}  // namespace

std::string bilingual(std::string_view chinese, std::string_view english) {
    // Raw text, so \n and \c reach the player as its own codes and are not C++ escapes.
    return fmt::format(R"({}\n\c[178,192,238]{})", chinese, english);
}

std::string pip_picture(Mood mood) {
    return fmt::format("pip_{}.png", kMoodNames.at(mood));
}

Script narrate(std::string_view chinese, std::string_view english) {
    return {clear_boxes(), line(chinese, english)};
}

Script chestnut(Mood mood, std::string_view chinese, std::string_view english) {
    const std::string face = fmt::format("chestnut_{}.png", kMoodNames.at(mood));
    return {clear_boxes(), show_chestnut(mood), line(chinese, english).by(kChestnutName, kBark).face(face)};
}

Script pip(Mood mood, std::string_view chinese, std::string_view english) {
    return {
        clear_boxes(),
        show_pip(mood),
        play_voice(mood == kWorried ? "Voice/pip_worried.wav" : "Voice/pip_glad.wav"),
        line(chinese, english).by("米粒 Pip", kBark).face(pip_picture(mood)).shaking(kPipSlot),
        // The emphasis leaves her see-through until her opacity changes.
        show_pip(mood).opacity(254),
        show_pip(mood),
    };
}

Say gran(std::string_view chinese, std::string_view english) {
    // Returns the bare command, so a caller can still move it with at(), as the lamp chapter does.
    // The story's own box stays up unless the caller clears it.
    return line(chinese, english).by("奶奶 Gran", kBark).in_window(1).box("radio.png").at(410, 34);
}

Script clear_boxes() {
    // Boxes that were hidden only once come back with the next message.
    return {hide_message(), hide_message()};
}

Script ask(std::vector<TextOption> options) {
    return in_place_of_the_box(choice_below(std::move(options)));
}

Script ask_quickly(std::vector<TextOption> options, Script too_late) {
    return in_place_of_the_box(choice_below(std::move(options))
                                   .timeout(8, std::move(too_late))
                                   .time_bar("bar.png", "bar_fill.png", 270, kChoices.first.y - 44));
}

Script ask_to_pick(const std::vector<ImageOption>& options) {
    return in_place_of_the_box(image_choice(options));
}

Script scene(Scenery scenery) {
    return change_scenery(scenery, "Other/night.png", 30, 40);
}

Script dazzle_into(Scenery scenery) {
    return change_scenery(scenery, "Other/shine.png", 20, 100);
}

Script music(Music music) {
    return {play_bgm("BGM/" + entry_of(music).bgm_path, 80), unlock_music(music)};
}

Script chestnut_enters(Mood mood) {
    return {show_chestnut(mood).at(kChestnut.x - 50, kChestnut.y).opacity(0),
            glide(kChestnutSlot, kChestnut.x, kChestnut.y, 100, 20)};
}

Script pip_enters(Mood mood) {
    return {show_pip(mood).at(kPip.x, kPip.y + 30).opacity(0), glide(kPipSlot, kPip.x, kPip.y, 100, 20)};
}

Script pip_falls_from_the_sky() {
    // She starts above the screen at 30 percent and lands with her centre at 450, which puts her
    // corner at 450 - 120 = 330. The last glide lifts her by 170 to her place at 160.
    return {
        clear_boxes(),
        show_pip(kWorried).at(300, -80).zoom(30),
        pip_flies_to(kPip.center_x(), 450, 100, 36),
        play_se("SE/thud.wav"),
        flash(kBlack, 10),
        shake(3, 9, 20),
        wait(40),
        glide(kPipSlot, kPip.x, kPip.y, 100, 30),
    };
}

Script pip_is_blown_away() {
    return {flash(kBlack, 14), shake(4, 9, 40), show_pip(kWorried), pip_flies_to(800, 120, 70, 24)};
}

Script pip_comes_back(int ticks) {
    return {glide(kPipSlot, kPip.x, kPip.y, 100, ticks), show_pip(kCalm)};
}

Script pip_flies_to(int x, int y, int zoom_percent, int ticks) {
    // Pictures are placed by their corner, so half the zoomed size comes off. For (190, 320) at 70
    // percent that is 240 * 70 / 200 = 84, and the corner goes to (106, 236). Using the width for
    // both directions needs a square picture.
    const int half = kPip.size.width * zoom_percent / 200;
    return glide(kPipSlot, x - half, y - half, zoom_percent, ticks);
}

// Takes a formula, so the amount can be a number or a variable such as the tea's warmth.
Script pip_brightens(const Formula& amount) {
    return {add(kLight, amount), play_se("SE/chime.wav", 70)};
}

}  // namespace avg::sample
