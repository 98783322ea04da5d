#pragma once

#include <functional>
#include <string_view>

#include "core/press_owner.h"
#include "presentation/widgets/button_images.h"
#include "presentation/widgets/tap.h"
#include "presentation/z_sprite.h"

namespace avg {

// What the pointer has to be pressed on.
enum class HitTest { Rectangle, OpaquePixels };

// A picture button with a label layer above it. It starts hidden. Like every widget it is hovered only while
// the pointer is pressed on it, and only as of its last update; a press that another has claimed passes it
// by.
class SpriteButton {
public:
    SpriteButton(ButtonImages images, HitTest hit_test, const Viewport* viewport = nullptr);

    // Called when the button turns to its second picture.
    std::function<void()> enter_event;
    // The owner's value for this button.
    int extra = 0;

    // Draws the text, centred, as far as its first "/c0c0/".
    void set_label(std::string_view showstr);
    void set_button_image(ButtonImages images);

    void set_position(Vec2 position);
    // The label takes the next z.
    void set_z(int z);
    void set_visible(bool visible);
    void show_at(Vec2 position);
    // A button whose pictures are not drawn still takes the pointer on them: for one that lies over what it
    // stands for.
    void set_pictures_drawn(bool drawn);
    // Shows the second picture whatever the pointer does, as a switch that is on.
    void set_selecting(bool selecting);

    // The label layer, for owners that draw on it themselves.
    ZSprite& draw_sprite() { return _sp_draw; }
    Bitmap& draw_bitmap() { return *_sp_draw.bitmap(); }

    void update();
    bool is_selected() const { return _mouse_on; }
    // Hovered in the first tick of a press that began on it and that nothing else has claimed.
    bool is_clicked() const;
    // Clicked, and then claims the press for a button that acts on it: until its release, the press runs no
    // story's touch area and no fast reading, also after the button and its window have gone.
    bool take_click();
    // Hovered in the first tick of a press that has just ended as a tap.
    bool is_tapped() const { return _tap.is_done(); }
    void cancel_select();
    // Takes a press that began on it and is new in this tick, so that nothing under it sees the press.
    // Answers whether it did.
    bool claim_press();

private:
    bool covers(Vec2 point) const;
    // In the first tick of a press: wherever the finger has gone since, what the press began on takes it.
    bool is_begun_on() const;
    // Answers whether it turned to its second picture.
    bool show_state();

    ButtonImages _images;
    HitTest _hit_test;
    PressOwner _press_owner;
    ZSprite _sp_back;
    ZSprite _sp_draw;
    bool _mouse_on = false;
    Tap _tap;
    bool _selecting = false;
};

// Updates the buttons in order until one is hovered, and answers that one or null. Where buttons overlap,
// only the first takes the press.
template <typename Buttons>
SpriteButton* update_first_hovered(Buttons&& buttons) {
    SpriteButton* hovered = nullptr;
    for (SpriteButton& button : buttons) {
        if (hovered) {
            button.cancel_select();
            continue;
        }
        button.update();
        if (button.is_selected()) hovered = &button;
    }
    return hovered;
}

}  // namespace avg
