/*
 * Builds picture and sound events as argument lists with fixed positions. A picture command starts
 * with ten arguments, and its chained methods overwrite runs of them or fill later ones. Paths
 * lose their leading folder first, so a path with it and one without it give the same event.
 */
#include "packer/script/stage.h"

namespace avg::script {
namespace {

std::string_view below(std::string_view folder, std::string_view path) {
    // Only an exact, case-sensitive prefix is removed: Audio/a.ogg becomes a.ogg.
    return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

Script play(Inst code, std::string_view path, int volume) {
    return raw(code, {below("Audio/", path), volume});
}

}  // namespace

PictureCommand::PictureCommand(Inst code, int slot, std::string_view path, int ticks)
    : Script(raw(code, {slot, below("Graphics/", path), 0, 0, 0, 100, 100, 255, 0, ticks})) {}

PictureCommand& PictureCommand::at(int x, int y) {
    return with(2, {0, x, y});
}

PictureCommand& PictureCommand::at_vars(int x_index, int y_index) {
    // The leading 1 marks x and y as variable indices where at() writes 0, so the later of the two
    // calls wins.
    return with(2, {1, x_index, y_index});
}

PictureCommand& PictureCommand::zoom(int x_percent, int y_percent) {
    return with(5, {x_percent, y_percent});
}

PictureCommand& PictureCommand::opacity(int opacity) {
    return with(7, {opacity});
}

PictureCommand& PictureCommand::mirrored() {
    return with(8, {1});
}

PictureCommand& PictureCommand::named_by_string(int index) {
    return with(11, {1, index});
}

PictureCommand& PictureCommand::action(int frame_group, PlayMode mode) {
    Arg& actions = arg(14);
    // Further calls append instead of replacing: group 1 with Once, then group 2 with Loop, gives
    // 1,0|2,1.
    if (!actions.empty()) actions += '|';
    actions += joined({frame_group, static_cast<int>(mode)}, ',');
    return *this;
}

PictureCommand& PictureCommand::speaker(std::string_view name) {
    return with(15, {name});
}

PictureCommand& PictureCommand::with(std::size_t first, const Args& values) {
    for (const Arg& value : values) arg(first++) = value;
    return *this;
}

Script play_bgm(std::string_view path, int volume) {
    return play(Inst::PLAY_BGM, path, volume);
}

Script play_bgs(std::string_view path, int volume) {
    return play(Inst::PLAY_BGS, path, volume);
}

Script play_se(std::string_view path, int volume) {
    return play(Inst::PLAY_SE, path, volume);
}

Script play_voice(std::string_view path, int volume) {
    return play(Inst::PLAY_VOICE, path, volume);
}

}  // namespace avg::script
