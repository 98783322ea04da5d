/*
 * Prepares the state of a game for a new start or a load, and moves the screen shake on by one
 * tick. Both starts go through reset_for_play() and then fill in what differs. The volumes stay
 * plain percentages until apply_volumes() hands them on as factors from 0 to 1.
 */
#include "interpreter/state/game_system.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/config/ex.h"
#include "core/support/numbers.h"
#include "interpreter/save/saved_game.h"
#include "platform/platform.h"

namespace avg {
namespace {

int stored_volume(std::string_view key) {
    return std::clamp(Platform::Instance().preferences().get_int(key).value_or(100), 0, 100);
}

}  // namespace

// What a new game and a load have in common.
void GameSystem::reset_for_play() {
    auto_ = false;
    fast = false;
    bgm_volume = stored_volume(Ex::KEY_ZOBGMVOLUME);
    se_volume = stored_volume(Ex::KEY_ZOSEVOLUME);
    voice_volume = stored_volume(Ex::KEY_ZOVOICEVOLUME);
    // With no time left and no offset, updateshake() returns at once, so a load can leave the old
    // power and speed in place.
    shake_duration = 0;
    shake_direction = 1;
    shake = 0;
    flash_duration = 0;
    replay.user_load();
    last_menu_id = Constant::MENUID_INVALID;
}

void GameSystem::NewGameInit() {
    reset_for_play();
    curr_bgm_filename.clear();
    curr_bgm_volume = 100;
    shake_power = 0;
    shake_speed = 0;
    tone_enable = false;
    tone = {};
    tone_target = {};
    tone_duration = 0;
    variable.user_load({});
    strings.user_load({});
}

void GameSystem::user_load(const SavedGame& save) {
    reset_for_play();
    curr_bgm_filename = save.bgm;
    variable.user_load(save.variables);
    strings.user_load(save.strings);
    last_menu_id = save.cui_index;
    // The saved index is stored first because IsInCustomUI() tests last_menu_id itself.
    if (!IsInCustomUI()) last_menu_id = Constant::MENUID_INVALID;
}

void GameSystem::apply_volumes() const {
    Audio::SetBgmVolumeFactor(to_float(bgm_volume) / 100);
    Audio::SetBgsVolumeFactor(to_float(bgm_volume) / 100);
    Audio::SetSeVolumeFactor(to_float(se_volume) / 100);
    Audio::SetVoiceVolumeFactor(to_float(voice_volume) / 100);
}

void GameSystem::updateshake() {
    if (shake_duration >= 1 && IsFastRunMode()) shake_duration = 1;
    const bool endless = shake_duration == kEndlessShake;
    if (shake_duration <= 0 && !endless && shake == 0) return;

    // Speed 5 and power 4 move it by 2 a tick, and it turns once beyond 8.
    const float step = to_float(std::int64_t{shake_speed} * shake_power * shake_direction) / 10;
    // A negative product means that this step would cross zero: from 2 with a step of -2.5 it is 2
    // * -0.5 = -1, and the shake ends at 0.
    const bool stops = !endless && shake_duration <= 1 && shake * (shake + step) < 0;
    shake = stops ? 0 : shake + step;

    const float reach = 2 * to_float(shake_power);
    if (shake > reach) {
        shake_direction = -1;
    } else if (shake < -reach) {
        shake_direction = 1;
    }
    if (shake_duration >= 1) --shake_duration;
}

}  // namespace avg
