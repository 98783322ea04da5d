/*
 * Lists pieces of music, shows the cover and the description of the one under the pointer, and
 * plays it on a click. The base class turns pointer and taps into calls of point_at_entry and
 * click_entry. Both look the piece up through unlocked(), so a locked entry gives no cover, no
 * description and no music of its own.
 */
#include "scenes/galleries/window_bgm.h"

#include "core/audio/audio.h"
#include "core/modules/module_mgr.h"
#include "interpreter/state/global_variables.h"
#include "presentation/design_area.h"
#include "presentation/language/z_language.h"

namespace avg {

WindowBGM::WindowBGM(const UIBGM& layout)
    : WindowGallery(layout, layout.bgm_list.Count(), ButtonImages::of(layout.btn_select, {100, 32})),
      _ui_bgm(layout),
      _sp_cover(&add_front_viewport()) {
    for (SpriteButton& entry : entries()) {
        const ItemBGM* const item = unlocked(entry.extra);
        // A piece that is unlocked but has no name gets the same label as a locked one.
        const std::string& label = item && !item->name.empty() ? item->name : layout.no_name;
        entry.draw_bitmap().draw_text(layout.n_x, layout.n_y, ZLanguage::Convert(label));
    }
    if (layout.show_msg) add_description(viewport(), point_at(layout.m_x, layout.m_y));
    _sp_cover.set_z(20);
    _sp_cover.set_position(point_at(layout.p_x, layout.p_y));
}

void WindowBGM::open() {
    _has_played = false;
    WindowGallery::open();
}

void WindowBGM::close() {
    _sp_cover.set_bitmap(nullptr);
    WindowGallery::close();
}

void WindowBGM::point_at_entry(int index) {
    const ItemBGM* const item = unlocked(index);
    show_description(item ? &item->desc : nullptr);
    _sp_cover.set_bitmap(item && _ui_bgm.show_pic ? ModuleMgr::Cache().system(item->pic_path.name) : nullptr);
}

// Straight on the channel: a save keeps the story's music, not this.
void WindowBGM::click_entry(int index) {
    const ItemBGM* const item = unlocked(index);
    // Set for a locked entry as well, since clicking it fades out whatever is playing.
    _has_played = true;
    if (item && !item->bgm_path.name.empty()) {
        Audio::bgm_play(ModuleMgr::Cache().bgm(item->bgm_path.name), 80);
    } else {
        Audio::bgm_fade(800);
    }
}

const ItemBGM* WindowBGM::unlocked(int index) const {
    return GlobalVariables::Instance().has_bgm(index) ? _ui_bgm.bgm_list.Item(index) : nullptr;
}

}  // namespace avg
