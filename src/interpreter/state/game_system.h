#pragma once

#include <string>

#include "gamedata/constant.h"
#include "gamedata/events/tone.h"
#include "gamedata/sd_replay.h"
#include "interpreter/state/game_strings.h"
#include "interpreter/state/game_variables.h"
#include "platform/support/singleton.h"

namespace avg {

struct SavedGame;

// The settings and state of one game, apart from the interpreter and the screen.
class GameSystem : public Singleton<GameSystem> {
public:
    GameSystem() { NewGameInit(); }

    bool auto_ = false;  // automatic reading
    bool fast = false;   // fast reading, while a long press lasts

    // From 0 to 100. The music's volume is also that of the ambient sound.
    int bgm_volume = 100;
    int se_volume = 100;
    int voice_volume = 100;
    std::string curr_bgm_filename;  // in regular form; empty when no music plays
    int curr_bgm_volume = 100;      // the volume that it was asked at

    int shake_power = 0;
    int shake_speed = 0;
    int shake_duration = 0;  // ticks left, or kEndlessShake
    int shake_direction = 1;
    float shake = 0;
    static constexpr int kEndlessShake = -1;

    bool tone_enable = false;
    Tone tone;
    Tone tone_target;
    int tone_duration = 0;
    int flash_duration = 0;

    SDReplay replay;
    GameVariables variable;
    GameStrings strings;
    // The custom screen to reopen when a system window closes.
    int last_menu_id = Constant::MENUID_INVALID;

    void NewGameInit();
    // Leaves the tone as it is.
    void user_load(const SavedGame& save);

    // Hands the three volumes to the sound channels.
    void apply_volumes() const;

    bool IsFastRunMode() const { return fast; }
    bool IsInCustomUI() const { return last_menu_id >= 0 && last_menu_id <= Constant::MENUID_MAXCUSTOMUI; }

    // One tick of the swing between about twice the power either way. When its time is up it stops at its
    // next crossing of zero.
    void updateshake();

private:
    void reset_for_play();
};

}  // namespace avg
