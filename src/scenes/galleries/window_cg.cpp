/*
 * Shows a grid of covers and, after a click, the full picture. An update does one of three things:
 * it waits for the press that ends the viewed picture, puts up the picture that a click asked for,
 * or runs the grid through the base class. Clicks and opening only leave a note, in _being_view
 * and _being_open, which a later update serves.
 */
#include "scenes/galleries/window_cg.h"

#include <utility>

#include "core/input_mgr.h"
#include "core/modules/module_mgr.h"
#include "interpreter/avg_sound.h"
#include "interpreter/state/global_variables.h"
#include "presentation/design_area.h"

namespace avg {

WindowCG::WindowCG(const UICG& layout)
    : WindowGallery(layout, layout.cg_list.Count(), ButtonImages::of(layout.btn_back)),
      _ui_cg(layout),
      _front(add_front_viewport()),
      _sp_view(&_front) {
    const BitmapPtr placeholder = ModuleMgr::Cache().system(layout.no_pic.name);
    for (SpriteButton& entry : entries()) {
        ZSprite& cover = entry.draw_sprite();
        cover.set_position(cover.position() + point_at(layout.cg_x, layout.cg_y));
        // Drawn into each cover as a start; bind_cg_cover later draws the thumbnails of unlocked
        // entries over it.
        if (placeholder) cover.blt({}, placeholder);
    }
    if (layout.show_message) add_description(&_front, point_at(layout.msg_x, layout.msg_y));
    _sp_view.set_z(20);
}

void WindowCG::open() {
    _being_open = true;
    // A request left from before would otherwise be served ahead of the opening.
    _being_view.reset();
}

void WindowCG::update() {
    if (_sp_view.bitmap()) {
        // The return keeps the grid from taking the press that ends the view as a click on an
        // entry.
        if (InputMgr::Instance().is_trigger()) _sp_view.set_bitmap(nullptr);
        return;
    }
    if (const auto name = std::exchange(_being_view, std::nullopt)) {
        _sp_view.set_bitmap(ModuleMgr::Cache().background(*name));
        return;
    }
    if (std::exchange(_being_open, false)) {
        bind_cg_cover();
        WindowGallery::open();
    }
    WindowGallery::update();
}

std::string WindowCG::make_thumbnail_filename(const std::string& filename) {
    // The last dot or separator decides. In "a.b/inn" that is the slash, so the name has no
    // extension and becomes "a.b/inn_S".
    const std::size_t dot = filename.find_last_of("./\\");
    if (dot == std::string::npos || filename[dot] != '.') return filename + "_S";
    // Only folders before a backslash are dropped: "cg/inn.png" keeps its folder and becomes
    // "cg/inn_S.png".
    const std::size_t backslash = filename.rfind('\\');
    const std::size_t start = backslash == std::string::npos ? 0 : backslash + 1;
    return filename.substr(start, dot - start) + "_S" + filename.substr(dot);
}

void WindowCG::point_at_entry(int index) {
    const ItemCG* const item = unlocked(index);
    show_description(item ? &item->desc : nullptr);
}

void WindowCG::click_entry(int index) {
    const ItemCG* const item = unlocked(index);
    if (!item) {
        AvgSound::se_error();
    } else if (!item->cg_path.name.empty()) {
        _being_view = item->cg_path.name;
        AvgSound::se_click();
    }
}

const ItemCG* WindowCG::unlocked(int index) const {
    return GlobalVariables::Instance().has_cg(index) ? _ui_cg.cg_list.Item(index) : nullptr;
}

void WindowCG::bind_cg_cover() {
    // Done at each opening, so pictures unlocked since the last one get their thumbnails. Where no
    // thumbnail is found, the cover stays as it was.
    for (SpriteButton& entry : entries()) {
        const ItemCG* const item = unlocked(entry.extra);
        if (!item || item->cg_path.name.empty()) continue;
        if (const BitmapPtr thumbnail =
                ModuleMgr::Cache().system(make_thumbnail_filename(item->cg_path.name))) {
            entry.draw_sprite().blt({}, thumbnail);
        }
    }
}

}  // namespace avg
