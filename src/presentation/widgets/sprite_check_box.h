#pragma once

#include <functional>

#include "presentation/widgets/button_images.h"
#include "presentation/z_sprite.h"

namespace avg {

// Shows its second picture while it is checked or hovered. It starts hidden and unchecked, and leaves it to
// its group to check it on a click.
class SpriteCheckBox final : public ZSprite {
public:
    SpriteCheckBox(const ButtonImages& images, const Viewport* viewport);

    std::function<void()> enter_event;  // on the update in which a press turns it highlighted
    std::function<void()> click_event;
    std::function<void(bool checked)> check_event;

    void update() override;
    void set_check(bool ischeck, bool callevent);

private:
    void show(bool second_picture);

    ButtonImages _images;
    bool _checked = false;
    bool _hovered = false;
};

}  // namespace avg
