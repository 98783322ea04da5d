/*
 * Shows the save slots as a grid of buttons and saves to or loads from the one that is tapped. The
 * slots' data comes from OPerationFrame; each button's bitmap is drawn from its slot's header.
 * Saving redraws just the slot concerned, while opening the window rebuilds them all. A load only
 * keeps the picked game for the module to fetch.
 */
#include "scenes/windows/window_file.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "core/modules/module_mgr.h"
#include "core/support/z_debug.h"
#include "interpreter/avg_sound.h"
#include "interpreter/save/operation_frame.h"
#include "platform/support/unicode.h"
#include "presentation/design_area.h"
#include "presentation/language/z_language.h"
#include "scenes/modules/module_game.h"

namespace avg {

namespace {

std::string date_text(const SaveHeader* header) {
    using namespace std::chrono;
    if (!header || !header->save_time) return "----/--/--  --:--";
    // Whole days are split off first; what is left is the time since local midnight, which gives
    // the hours and minutes.
    const local_days day = floor<days>(*header->save_time);
    const year_month_day date(day);
    const hh_mm_ss time(*header->save_time - day);
    return fmt::format("{}/{:02}/{:02}  {:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time.hours().count(), time.minutes().count());
}

// As much of the start of the name as fits in `room`.
std::string_view fitting_name(const Bitmap& surface, std::int64_t room, std::string_view name) {
    if (surface.text_width(name) <= room) return name;
    std::size_t fits = 0;
    // Halves the gap between a length that fits and one that does not. With 10 bytes and room for
    // 6 it tries 5, 7 and 6, then stops with `fits` at 6 and `too_long` at 7. If nothing fits, the
    // result is empty.
    for (std::size_t too_long = name.size(); too_long - fits > 1;) {
        const std::size_t middle = fits + (too_long - fits) / 2;
        (surface.text_width(cut_to_bytes(name, middle)) <= room ? fits : too_long) = middle;
    }
    return cut_to_bytes(name, fits);
}

}  // namespace

WindowFile::WindowFile(const UISaveData& layout)
    : SystemWindow(layout.back_image),
      _ui_savedata(layout),
      _btn_close(viewport(), ButtonImages::of(layout.btn_close)),
      _grid(add_content_viewport(layout.vp), layout) {
    set_up(_btn_close, layout.btn_close);
    // The buttons have to exist even if the window is never opened, since save_data() draws on
    // them.
    refresh_all_save();
}

void WindowFile::set_type(bool save, PicturePtr thumbnail) {
    _save = save;
    _screen_shot = std::move(thumbnail);
}

void WindowFile::open() {
    // Reads the slots anew, which also brings back those that delete_savedata() only showed as
    // empty.
    refresh_all_save();
    // Otherwise the module could take a pick from the last time the window was open for a new one.
    _curr_load_savedata = nullptr;
    SystemWindow::open();
}

void WindowFile::update() {
    _btn_close.update();
    _grid.update();
    if (_btn_close.is_tapped()) {
        // Closing comes first, so a tap on the close button never reaches a slot as well.
        cancel();
    } else if (const SpriteButton* const slot = _grid.tapped()) {
        const bool done =
            _save ? save_data(slot->extra, _screen_shot, /*isHide=*/false) : load_data(slot->extra);
        done ? AvgSound::se_click() : AvgSound::se_error();
    }
}

bool WindowFile::save_data(int index, const PicturePtr& thumbnail, bool isHide) {
    ZDebug::Log("已存数目{} 上个存档位置{} 本次存档位置 {} ishide {}", _saved_number, _last_saved_index,
                index, isHide);
    if (std::exchange(_last_saved_index, index) != index || _saved_number == 0) ++_saved_number;

    const ModuleGame& game = ModuleGame::Instance();
    // On failure it returns before the redraw, so the button goes on showing the earlier save.
    if (!OPerationFrame::Instance().DeParseFrameInfo(index, thumbnail, game.saved_custom_ui_id(),
                                                     game.saved_message(), game._play_back())) {
        ZDebug::Log("存档失败 ");
        return false;
    }
    refresh_save_button(index, &OPerationFrame::Instance().slot(index)->header);
    return true;
}

// A slot that cannot be loaded leaves null here, which update() answers with the error sound.
bool WindowFile::load_data(int index) {
    _curr_load_savedata = OPerationFrame::Instance().loadable_game(index);
    return _curr_load_savedata != nullptr;
}

void WindowFile::refresh_all_save() {
    OPerationFrame& slots = OPerationFrame::Instance();
    // Has to come before the slots are read below, so that they match the files.
    slots.agree_with_folder();
    // New buttons carry no drawing yet, so each slot is drawn in the loop, the empty ones too.
    _grid.fill(_ui_savedata.max_slot, ButtonImages::of(_ui_savedata.btn_back));
    _saved_number = 0;
    for (int index = 0; index < _ui_savedata.max_slot; ++index) {
        const OPerationFrame::Slot* const slot = slots.slot(index);
        refresh_save_button(index, slot ? &slot->header : nullptr);
        if (!slot) continue;
        // Ends as the highest slot in use, or keeps its earlier value when there is none.
        _last_saved_index = index;
        ++_saved_number;
    }
}

// Without a header the slot is drawn empty.
void WindowFile::refresh_save_button(int index, const SaveHeader* header) {
    const UISaveData& layout = _ui_savedata;
    // A story may save to a slot beyond the grid; that save counts, but there is no button to
    // draw.
    if (index < 0 || index >= layout.max_slot) return;
    SpriteButton& button = _grid.buttons()[static_cast<std::size_t>(index)];
    Bitmap& surface = button.draw_bitmap();
    surface.clear();

    // Only the slots' own thumbnails are held under their names, and never one larger than the slot's.
    const std::string thumbnail_path = OPerationFrame::thumbnail_path(index);
    if (header && layout.show_screenshot && ZoCache::is_have_resource(thumbnail_path)) {
        if (const BitmapPtr thumbnail = ModuleMgr::Cache().load_bitmap(thumbnail_path)) {
            button.draw_sprite().blt(point_at(layout.screenshot_x, layout.screenshot_y), thumbnail);
        }
    }
    if (layout.show_date) surface.draw_text(layout.date_x, layout.date_y, date_text(header));
    if (header && layout.show_story_name) {
        // It ends at the slot's edge, or a blank before the date when that follows it on its line. The
        // layout's numbers may lie anywhere, so their distances are measured in a wider type.
        std::int64_t end = surface.width();
        // Lines count as the same when their tops are less than a line's height apart. With the
        // name at 20, the date at 200, a blank of 8 and a slot 300 wide, the name ends at 192 and
        // has 172 to fill.
        if (layout.show_date && layout.date_x > layout.name_x &&
            std::abs(std::int64_t{layout.date_y} - layout.name_y) < surface.line_height()) {
            end = std::min(end, std::int64_t{layout.date_x} - surface.text_width(" "));
        }
        // Converted before it is measured, because the converted text is what gets drawn and its
        // width may differ.
        const std::string name = ZLanguage::Convert(header->story_name);
        surface.draw_text(layout.name_x, layout.name_y, fitting_name(surface, end - layout.name_x, name));
    }
}

}  // namespace avg
