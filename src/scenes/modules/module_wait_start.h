#pragma once

#include "core/modules/module_base.h"
#include "core/modules/module_list.h"
#include "presentation/screen/spriteset_screen.h"
#include "scenes/modules/module_switch.h"

namespace avg {

// Stands in for the title of a game that skips it: the screen fades in and out, and the game starts.
class ModuleWaitStart final : public ModuleBase {
public:
    void Init() override { SpritesetScreen::Instance().screen_fade_in(20); }
    void Update() override { fade_to_module(ModuleList::EModuleGame); }
};

}  // namespace avg
