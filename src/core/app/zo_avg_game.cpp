#include "core/app/zo_avg_game.h"

#include <vector>

#include "core/app/module_table.h"
#include "core/input_mgr.h"
#include "core/support/z_debug.h"
#include "presentation/screen/spriteset_screen.h"

namespace avg {

ZoAVGGame::ZoAVGGame() {
    Init();
}

// A tick that ends the app by an error has not stored its changes yet.
ZoAVGGame::~ZoAVGGame() {
    InputMgr::Instance().set_picture_areas(nullptr);
    _global_vars.extra_save();
}

void ZoAVGGame::Init() {
    ZDebug::EnableLog = true;
    // A tap keeps where the pictures stood as it was read, for the story's touch tests.
    InputMgr::Instance().set_picture_areas([this] {
        SpritesetScreen* const screen = _game_temp.spriteset_screen.get();
        return screen ? screen->picture_touch_areas() : std::vector<Rect>{};
    });
    ZoCache::InitCache();
    _game_system.apply_volumes();
    _module_mgr.emplace(create_module, ModuleList::EModuleInit);
    ZDebug::Log("Start");
}

// While the screen holds a transition or fades, everything else stands still, input too.
void ZoAVGGame::Update() {
    SpritesetScreen* const screen = _game_temp.spriteset_screen.get();
    const bool is_held = screen && (screen->is_screen_transition() || screen->is_screen_fadeing());
    InputMgr::Instance().begin_tick(!is_held && _module_mgr->updates_module());
    if (screen && screen->is_screen_transition()) {
        screen->update_transition();
    } else if (screen && screen->is_screen_fadeing()) {
        screen->update_screen();
    } else {
        _module_mgr->Run();
        _global_vars.extra_save();
    }
}

}  // namespace avg
