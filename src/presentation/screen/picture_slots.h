#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "presentation/animation/z_sprite_active.h"
#include "presentation/screen/layer_state.h"
#include "presentation/viewport.h"
#include "presentation/z_sprite.h"

namespace avg {

// The numbered pictures of the game screen. Each slot holds a plain sprite or an animated one. Slot numbers
// come from the story: for one that is no slot, the answer is null and nothing happens.
class PictureSlots {
public:
    PictureSlots();

    // The slot's sprite, of whichever kind.
    ZSprite* sprite(int index);
    // Where the story's touch tests find the slot's picture: at its position, as large as its bitmap zoomed,
    // without its origin. Empty without a bitmap.
    Rect touch_area(int index);
    // Those of the slots, by slot, up to the last that has a picture.
    std::vector<Rect> touch_areas();
    // The slot's plain sprite; a fresh, hidden one replaces an animated one.
    ZSprite* get_picture(int index);
    // The slot's animated sprite; a fresh one replaces a plain one.
    ZSpriteActive* add_new_SpriteActive(int index);
    // A small blank stands in for a picture that does not load.
    static BitmapPtr load_picture(const std::string& path);
    void hide_all_pictures();

    // One tick of every sprite. In fast reading, running transitions jump to their goals.
    void update(bool fast);
    // Shakes all the pictures.
    void set_offset(Vec2 offset);

    // Enlarges the speaker's picture and dims the other characters, or undoes that. The former speaker is
    // left dimmed.
    void set_sp_shock(int index, bool isss);
    // The slots that hold characters.
    static bool is_character_slot(int index) { return index >= kFirstCharacter && index <= kLastCharacter; }

    // Once a tick: lips move at double speed while a message types, and for a while after a short one.
    void drive_lip_sync(bool is_text_drawing);
    // Closes the lips at once.
    void test_stop_pic();

    LayerStates user_dump() const;
    void user_load(const LayerStates& layers);

private:
    static constexpr int kFirstCharacter = 3;
    static constexpr int kLastCharacter = 22;

    template <typename Sprite>
    Sprite& replace_sprite(int index);
    void test_follwed_pic(void (ZSpriteActive::*step)());

    Viewport _viewport;
    std::array<std::unique_ptr<ZSprite>, Constant::SCREEN_IMAGE_INIT_COUNT> _sp_pictures;
    Vec2 _yuan;                      // where the emphasised picture stood before
    int _basic_text_follow_pic = 0;  // ticks since the lips began to move; 0 while they rest
};

}  // namespace avg
