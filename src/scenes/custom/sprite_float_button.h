#pragma once

#include <optional>
#include <string>

#include "gamedata/system/float_button_data.h"
#include "presentation/widgets/sprite_button.h"

namespace avg {

// One element of a floating button: a picture, a string or a number that follows its variable. A tap on it
// runs its group's events within the tick. An element of a group that has nothing to run, such as a frame or
// a name plate, is only drawn: the pointer passes through it to whatever lies under it. It starts parked
// outside the screen.
class SpriteFloatButton {
public:
    SpriteFloatButton(const FloatButtonItemData& data, const FloatButtonData& group);

    // Takes a press that lands on its hit button, before anything under it can see the press. The next
    // update serves it.
    void claim_press() {
        if (_takes_taps && _btn.claim_press()) _is_pressed = true;
    }
    void update();
    // Shows what its variable now holds, and takes no tap.
    void refresh();
    void set_on_screen(bool on_screen);
    // Until the next update.
    void hide();

private:
    bool is_new(std::string_view content);
    ButtonImages hit_images() const;

    const FloatButtonItemData& _data;
    const FloatButtonData& _group;
    bool _takes_taps;
    bool _is_pressed = false;
    ZSprite _sp;
    SpriteButton _btn;
    std::optional<std::string> _content;  // what is shown: a picture's name, a string or a number
    bool _is_traditional = false;         // the script that it was drawn in
};

}  // namespace avg
