/*
 * Runs the start-up as a chain of steps, where each sets _update_proc to the one for the next
 * tick. The map is read first, then the story file, whose parsing is spread over as many ticks as
 * it needs. After that come the screen, the save slots and the shared pictures and sounds, and
 * finally the change to the title or the game's start.
 */
#include "core/app/module_init.h"

#include "core/app/game_folder.h"
#include "core/config/res_path.h"
#include "core/modules/module_mgr.h"
#include "core/resources/resource_map.h"
#include "core/support/z_debug.h"
#include "gamedata/data_game.h"
#include "interpreter/cache_module_game.h"
#include "interpreter/save/operation_frame.h"
#include "interpreter/state/game_temp.h"
#include "platform/platform.h"
#include "presentation/screen/spriteset_screen.h"

namespace avg {
namespace {

// What every message, choice and tap needs stays in the cache for good.
void keep_common_resources(const AvgSystem& system) {
    // An empty name means that no picture is set; without the check the bare folder would be
    // requested as a picture.
    const auto keep_picture = [](const std::string& folder, const std::string& name) {
        if (!name.empty()) ZoCache::keep_picture(folder + name);
    };
    if (const UIButton* const button = system.text_choice_button()) {
        keep_picture(Folder::kButton, button->image01_name());
        keep_picture(Folder::kButton, button->image02_name());
    }
    keep_picture(Folder::kUi, system.ui_msg.win_message.back_image.name);
    keep_picture(Folder::kUi, system.ui_msg.win_name.back_image.name);

    for (const ItemMusic* const sound :
         {&system.se_click, &system.se_cancel, &system.se_error, &system.se_move}) {
        if (!sound->filename.name.empty()) ZoCache::keep_sound(Folder::kSe + sound->filename.name);
    }
}

}  // namespace

// The chain moves on only once the map is both loaded and parsed; until then each tick repeats
// this step.
void ModuleInit::LoadMapBin() {
    const auto map = Platform::Instance().assets().load(ResPath::mapjson());
    if (map && ResourceMap::Instance().parseJson(as_text(*map))) {
        _update_proc = &ModuleInit::LoadGameBin;
    } else {
        ZDebug::Log("Map文件解析失败！");
    }
}

void ModuleInit::LoadGameBin() {
    // The end of parsing is reported through the callback, which moves the chain on to
    // CheckResource. As _update_proc is set after parse() returns, the callback has its effect
    // when a later parse_story() makes it.
    DataGame::Instance().parse(load_story_file(Platform::Instance().assets()), [this](bool) { ParseGame(); });
    _update_proc = &ModuleInit::parse_story;
}

void ModuleInit::parse_story() {
    DataGame::Instance().parse_story();
}

void ModuleInit::ParseGame() {
    _update_proc = &ModuleInit::CheckResource;
}

// Needs the parsed game data. Until this step there is no spriteset screen, so ZoAVGGame has to
// allow for a null one.
void ModuleInit::CheckResource() {
    GameTemp::Instance().spriteset_screen = std::make_unique<SpritesetScreen>();
    OPerationFrame::Instance().LoadAllFrame();
    keep_common_resources(DataGame::Instance().system);
    _update_proc = &ModuleInit::UpdateStartGame;
}

void ModuleInit::UpdateStartGame() {
    DataGame& data = DataGame::Instance();
    // A missing start story is only logged, and the module changes all the same.
    if (!data.has_story(data.system.start_story_id)) {
        ZDebug::Log("游戏异常：起始剧情不存在。");
    } else {
        GameManager::Instance().CacheGame().AddEventResourceCurrent({data.system.start_story_id, 0});
    }
    ModuleMgr::Instance().ChangeToModule(ModuleList::title_or_start(data.system.skip_title));
}

}  // namespace avg
