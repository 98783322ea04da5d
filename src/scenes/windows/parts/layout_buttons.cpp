/*
 * Makes buttons from a layout's list and turns a click into the place that was stored in the
 * button's `extra`.
 */
#include "scenes/windows/parts/layout_buttons.h"

namespace avg {

LayoutButtons::LayoutButtons(const ZArrayList<UIButton>& layouts, HitTest hit_test,
                             const Viewport* viewport) {
    for (int place = 0; const UIButton& layout : layouts) {
        // If only entries 0 and 2 have pictures, two buttons exist and the second still answers 2.
        if (layout.has_pictures()) _sp_buttons.emplace_back(layout, hit_test, viewport).extra = place;
        ++place;
    }
}

std::optional<int> LayoutButtons::update() {
    SpriteButton* const button = update_first_hovered(_sp_buttons);
    return button && button->take_click() ? std::optional(button->extra) : std::nullopt;
}

void LayoutButtons::cancel_select() {
    for (SpriteButton& button : _sp_buttons) button.cancel_select();
}

}  // namespace avg
