#pragma once

#include <optional>

#include "core/modules/module_mgr.h"
#include "core/resources/game_manager.h"
#include "core/resources/resource_map.h"
#include "gamedata/data_game.h"
#include "interpreter/save/operation_frame.h"
#include "interpreter/state/game_system.h"
#include "interpreter/state/game_temp.h"
#include "interpreter/state/global_variables.h"

namespace avg {

// Owns the game's singletons and decides what each tick advances.
class ZoAVGGame {
public:
    ZoAVGGame();
    ~ZoAVGGame();
    ZoAVGGame(const ZoAVGGame&) = delete;
    ZoAVGGame& operator=(const ZoAVGGame&) = delete;

    void Update();

private:
    void Init();

    // Each may rely on those above it for as long as it lives.
    ResourceMap _res_map;
    DataGame _data_game;
    GameManager _game_mgr;
    GlobalVariables _global_vars;
    GameSystem _game_system;
    GameTemp _game_temp;
    OPerationFrame _save_slots;
    std::optional<ModuleMgr> _module_mgr;
};

}  // namespace avg
