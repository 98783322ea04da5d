/*
 * Holds one module at a time and leaves each switch after the first to a later Run, so a module
 * that asks for another in its own Update is not destroyed while that still runs.
 */
#include "core/modules/module_mgr.h"

#include <utility>

#include "core/audio/audio.h"
#include "platform/platform.h"
#include "presentation/screen/spriteset_screen.h"

namespace avg {

ModuleMgr::ModuleMgr(Factory factory, std::string_view moduleName) : _factory(std::move(factory)) {
    ChangeToModule(moduleName);
    DoneChange();
}

ModuleMgr::~ModuleMgr() {
    drop_module();
}

void ModuleMgr::ChangeToModule(std::string_view moduleName) {
    _next_module_name = moduleName;
    if (moduleName == ModuleList::EModuleTitle) SpritesetScreen::Instance().init_others();
}

void ModuleMgr::Run() {
    if (is_changing()) {
        DoneChange();
    } else if (_module) {
        Audio::update();
        _module->Update();
    }
}

void ModuleMgr::DoneChange() {
    // The old module goes before the factory makes the next, so the manager never holds two.
    drop_module();
    _curr_module_name = _next_module_name;
    if (_curr_module_name == ModuleList::EModuleInvalid) {
        // Both names are now empty and no module is held, so later runs do nothing.
        Platform::Instance().quit();
        return;
    }
    _module = _factory(_curr_module_name);
    _module->Init();
}

void ModuleMgr::drop_module() {
    if (_module) _module->Destroy();
    _module.reset();
}

}  // namespace avg
