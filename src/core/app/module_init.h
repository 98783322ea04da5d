#pragma once

#include "core/modules/module_base.h"

namespace avg {

// Loads what the title needs, one step a tick so that the progress panel keeps moving.
class ModuleInit final : public ModuleBase {
public:
    void Init() override { _update_proc = &ModuleInit::LoadMapBin; }
    void Update() override { (this->*_update_proc)(); }

private:
    void LoadMapBin();
    void LoadGameBin();
    void parse_story();
    void ParseGame();
    void CheckResource();
    void UpdateStartGame();

    void (ModuleInit::*_update_proc)() = nullptr;
};

}  // namespace avg
