/*
 * Carries out the sound events, taking file name, volume or fade time from the current event.
 * Music goes through AvgSound, while the other channels go straight to Audio. Every command here
 * answers false, so none blocks and the interpreter runs on to the next event in the same tick, as
 * long as its budget lasts.
 */
#include "core/audio/audio.h"
#include "core/modules/module_mgr.h"
#include "core/support/numbers.h"
#include "interpreter/avg_sound.h"
#include "interpreter/game_story.h"
#include "interpreter/state/global_variables.h"

namespace avg {

// Null, which silences the channel, when the event names no sound or it does not load.
AudioClipPtr GameStory::load_sound() {
    const std::string& path = _db_curr_event->sound().filename;
    if (path.empty()) return nullptr;
    // Charged before the lookup and whatever it yields, so a loop of sound events uses up the
    // tick's budget after about 500 of them.
    spend(kSoundCost);
    return ModuleMgr::Cache().load_sound(path);
}

bool GameStory::inst_playbgm_start() {
    const SoundFields& sound = _db_curr_event->sound();
    if (sound.filename.empty()) {
        AvgSound::bgm_stop();
    } else {
        AvgSound::bgm_play(sound.filename, load_sound(), sound.volume);
    }
    return false;
}

bool GameStory::inst_playse_start() {
    Audio::se_play(load_sound(), _db_curr_event->sound().volume);
    return false;
}

bool GameStory::inst_playvoice_start() {
    Audio::voice_play(load_sound(), _db_curr_event->sound().volume);
    return false;
}

bool GameStory::inst_playbgs_start() {
    Audio::bgs_play(load_sound(), _db_curr_event->sound().volume);
    return false;
}

bool GameStory::inst_fadebgm_start() {
    // Seconds become milliseconds: 1.5 gives 1500.
    AvgSound::bgm_fade(to_float(_db_curr_event->sound().seconds) * 1000);
    return false;
}

bool GameStory::inst_fadebgs_start() {
    Audio::bgs_fade(to_float(_db_curr_event->sound().seconds) * 1000);
    return false;
}

bool GameStory::inst_stopse_start() {
    Audio::se_stop();
    return false;
}

bool GameStory::inst_stopvoice_start() {
    Audio::voice_stop();
    return false;
}

bool GameStory::inst_addbgm_start() {
    GlobalVariables::Instance().add_bgm(_db_curr_event->flow().bgm_id);
    return false;
}

}  // namespace avg
