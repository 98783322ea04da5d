/*
 * Builds a sprite button from its layout's pictures, then gives it the cursor sound and shows it
 * at the layout's point.
 */
#include "scenes/windows/parts/layout_button.h"

#include "interpreter/avg_sound.h"
#include "presentation/design_area.h"

namespace avg {

LayoutButton::LayoutButton(const UIButton& layout, HitTest hit_test, const Viewport* viewport)
    : SpriteButton(ButtonImages::of(layout), hit_test, viewport) {
    enter_event = AvgSound::se_cursor;
    show_at(point_at(layout.x, layout.y));
}

}  // namespace avg
