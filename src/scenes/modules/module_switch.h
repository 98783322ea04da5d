#pragma once

#include <string_view>

#include "core/modules/module_list.h"
#include "core/modules/module_mgr.h"
#include "presentation/screen/spriteset_screen.h"

namespace avg {

// Fades the screen out, and then switches to the module.
inline void fade_to_module(std::string_view name) {
    ModuleMgr::Instance().ChangeToModule(name);
    SpritesetScreen::Instance().screen_fade_out(name == ModuleList::EModuleInvalid ? 30 : 20);
}

}  // namespace avg
