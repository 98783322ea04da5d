/*
 * Handles one tick of a gallery: it tells the derived class when the pointer reaches another entry
 * or an entry is tapped, and cancels the window when the close button is tapped. It also owns the
 * optional surface on which the description is redrawn.
 */
#include "scenes/galleries/window_gallery.h"

#include <utility>

#include "interpreter/avg_sound.h"
#include "presentation/design_area.h"
#include "presentation/language/z_language.h"
#include "presentation/text/system_font.h"

namespace avg {

void WindowGallery::update() {
    _btn_close.update();
    if (const SpriteButton* const entry = _grid.update()) {
        // The exchange stores the new index and yields the old one. Moving from entry 3 to 5
        // reports 5 once; staying there reports nothing. After close() the index is empty, which
        // differs from any entry.
        if (std::exchange(_curr_index, entry->extra) != entry->extra) point_at_entry(entry->extra);
    }
    if (const SpriteButton* const entry = _grid.tapped()) click_entry(entry->extra);
    if (_btn_close.is_tapped()) cancel();
}

// The entry may have been unlocked by the time the pointer returns to it.
void WindowGallery::close() {
    _curr_index.reset();
    SystemWindow::close();
}

void WindowGallery::add_description(const Viewport* viewport, Vec2 position) {
    _sp_desc.emplace(viewport, std::make_shared<Bitmap>(design_size(), system_font()));
    _sp_desc->set_z(10);
    _sp_desc->set_position(position);
}

void WindowGallery::show_description(const std::string* desc) {
    if (!_sp_desc) return;
    _sp_desc->bitmap()->clear();
    if (desc) _sp_desc->bitmap()->draw_text(0, 0, ZLanguage::Convert(*desc));
}

void WindowGallery::add_entries(int count, const ButtonImages& images) {
    _grid.fill(count, images);
    for (SpriteButton& entry : entries()) entry.enter_event = AvgSound::se_cursor;
}

}  // namespace avg
