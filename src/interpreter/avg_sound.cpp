/*
 * Plays music and the system sounds, and records the current music's name and volume in
 * GameSystem. An empty name stands for no music. Playing compares against that record and then
 * replaces it, stopping and fading clear the name, and bgm_play_recorded starts whatever the
 * record holds.
 */
#include "interpreter/avg_sound.h"

#include <utility>

#include "core/audio/audio.h"
#include "core/modules/module_mgr.h"
#include "core/support/utils.h"
#include "gamedata/data_game.h"
#include "interpreter/state/game_system.h"

namespace avg {
namespace {

// A sound without a file name is skipped before the cache is asked for it.
void play_system_sound(const ItemMusic& sound) {
    if (!sound.filename.name.empty()) {
        Audio::se_play(ModuleMgr::Cache().se(sound.filename.name), sound.volume);
    }
}

}  // namespace

void AvgSound::bgm_play(std::string_view path, AudioClipPtr clip, int volume) {
    std::string& current = GameSystem::Instance().curr_bgm_filename;
    std::string name = Utils::RegularFilename(path);
    // The comparison has to come before the record is overwritten. If the same music is already
    // current, only its volume changes.
    Audio::bgm_play(std::move(clip), volume, 0, /*only_changevolume=*/name == current);
    current = std::move(name);
    GameSystem::Instance().curr_bgm_volume = volume;
}

void AvgSound::bgm_stop() {
    GameSystem::Instance().curr_bgm_filename.clear();
    Audio::bgm_stop();
}

void AvgSound::bgm_fade(float ms) {
    // Cleared as the fade begins, so playing the same music again counts as a new start and not as
    // a change of volume.
    GameSystem::Instance().curr_bgm_filename.clear();
    Audio::bgm_fade(ms);
}

void AvgSound::bgm_play_recorded() {
    const GameSystem& system = GameSystem::Instance();
    if (system.curr_bgm_filename.empty()) {
        Audio::bgm_stop();
    } else {
        Audio::bgm_play(ModuleMgr::Cache().load_sound(system.curr_bgm_filename), system.curr_bgm_volume);
    }
}

void AvgSound::se_click() {
    play_system_sound(DataGame::Instance().system.se_click);
}

void AvgSound::se_cancel() {
    play_system_sound(DataGame::Instance().system.se_cancel);
}

void AvgSound::se_error() {
    play_system_sound(DataGame::Instance().system.se_error);
}

void AvgSound::se_cursor() {
    play_system_sound(DataGame::Instance().system.se_move);
}

}  // namespace avg
