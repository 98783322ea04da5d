#pragma once

#include <string_view>

#include "packer/script/events.h"

// Pictures, screen effects and sound. A path may be given whole, as the game's resource has it, or without
// its leading "Graphics/" or "Audio/".
namespace avg::script {

enum class PlayMode { Once, Loop, LipSync };

// Shows or moves a picture: at (0, 0), unscaled and opaque, unless told otherwise.
class PictureCommand : public Script {
public:
    PictureCommand(Inst code, int slot, std::string_view path, int ticks = 0);

    PictureCommand& at(int x, int y);
    // Where two game variables say.
    PictureCommand& at_vars(int x_index, int y_index);
    PictureCommand& zoom(int percent) { return zoom(percent, percent); }
    PictureCommand& zoom(int x_percent, int y_percent);
    PictureCommand& opacity(int opacity);
    PictureCommand& mirrored();
    // A game string names the picture, under "Graphics/Other/".
    PictureCommand& named_by_string(int index);

    // These two are for animated pictures.
    PictureCommand& action(int frame_group, PlayMode mode);
    PictureCommand& speaker(std::string_view name);

private:
    PictureCommand& with(std::size_t first, const Args& values);
};

inline PictureCommand show_picture(int slot, std::string_view path = "") {
    return {Inst::SHOW_PICTURE, slot, path};
}
inline PictureCommand show_animated(int slot, std::string_view path = "") {
    return {Inst::SHOW_ACTIVE_PICTURE, slot, path};
}
inline PictureCommand move_picture(int slot, int ticks) {
    return {Inst::MOVE_PICTURE, slot, "", ticks};
}
inline Script hide_picture(int slot) {
    return raw(Inst::HIDE_PICTURE, {slot});
}

enum class Sky { Clear, Wind, Rain, Snow };
inline Script weather(Sky sky) {
    return raw(Inst::WEATHER, {static_cast<int>(sky)});
}
inline Script shake(int power, int speed, int ticks) {
    return raw(Inst::SHAKE, {power, speed, 0, ticks});
}
inline Script shake_forever(int power, int speed) {
    return raw(Inst::SHAKE, {power, speed, 1, 0});
}
inline Script flash(Color color, int ticks) {
    return raw(Inst::SCREEN_FLASH, {color, ticks});
}
inline Script tint(Color color, int gray, int ticks) {
    return raw(Inst::ADJUST_TONE, {color, gray, ticks});
}
inline Script prepare_transition() {
    return raw(Inst::TRANS_READY);
}
inline Script transition() {
    return raw(Inst::TRANS_START, {1});
}
// With a picture under "Graphics/Transitions/".
inline Script transition(std::string_view name, int ticks, int vague = 40) {
    return raw(Inst::TRANS_START, {0, ticks, name, vague});
}

// An empty path stops the channel.
Script play_bgm(std::string_view path, int volume = 100);
Script play_bgs(std::string_view path, int volume = 100);
Script play_se(std::string_view path, int volume = 100);
Script play_voice(std::string_view path, int volume = 100);
inline Script fade_bgm(int seconds) {
    return raw(Inst::FADEOUT_BGM, {seconds});
}
inline Script fade_bgs(int seconds) {
    return raw(Inst::FADEOUT_BGS, {seconds});
}
inline Script stop_se() {
    return raw(Inst::STOP_SE);
}
inline Script stop_voice() {
    return raw(Inst::STOP_VOICE);
}

}  // namespace avg::script
