#pragma once

#include <functional>

#include "presentation/widgets/button_images.h"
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

private:
    ButtonImages _images;
    bool _mouse_on = false;
};

}  // namespace avg
