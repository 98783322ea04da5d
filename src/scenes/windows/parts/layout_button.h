#pragma once

#include "gamedata/system/ui_button.h"
#include "presentation/widgets/sprite_button.h"

namespace avg {

// A button that stands where its layout puts it, and plays the cursor sound.
class LayoutButton final : public SpriteButton {
public:
    LayoutButton(const UIButton& layout, HitTest hit_test, const Viewport* viewport);
};

}  // namespace avg
