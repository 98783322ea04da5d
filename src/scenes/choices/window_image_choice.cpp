/*
 * Turns a list of items into picture buttons whose answer is the item's place in that list.
 */
#include "scenes/choices/window_image_choice.h"

#include "gamedata/data_game.h"
#include "presentation/design_area.h"
#include "presentation/z_order.h"

namespace avg {

void WindowImageChoice::setup_choice(std::span<const ImageChoiceItem> arr) {
    for (int index = 0; const ImageChoiceItem& item : arr) {
        if (const UIButton* const layout = DataGame::Instance().system.ui_buttons.Item(item.button)) {
            add_button(ButtonImages::of(*layout), index, point_at(item.x, item.y),
                       ZOrder::in_row(ZOrder::kImageChoice, index));
        }
        // Counts skipped items too: if the second of three has no layout, the answers offered are
        // 0 and 2.
        ++index;
    }
}

}  // namespace avg
