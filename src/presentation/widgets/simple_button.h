#pragma once

#include <functional>

#include "presentation/widgets/button_images.h"
#include "presentation/widgets/tap.h"
#include "presentation/z_sprite.h"

namespace avg {

// A picture button that is one sprite, without a label.
class SimpleButton final : public ZSprite {
public:
    SimpleButton(const Viewport* viewport, const ButtonImages& images)
        : ZSprite(viewport, images.a), _images(images) {}

    // Called when the button turns to its second picture.
    std::function<void()> enter_event;

    void update() override;
    // Hovered in the first tick of a press.
    bool is_clicked() const;
    // Hovered in the first tick of a press that has just ended as a tap.
    bool is_tapped() const { return _tap.is_done(); }

private:
    ButtonImages _images;
    bool _mouse_on = false;
    PressOwner _press_owner;
    Tap _tap;
};

}  // namespace avg
