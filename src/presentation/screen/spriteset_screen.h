#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/events/tone.h"
#include "platform/support/singleton.h"
#include "presentation/screen/layer_state.h"
#include "presentation/screen/picture_slots.h"
#include "presentation/screen/sprite_weather.h"
#include "presentation/z_sprite.h"

namespace avg {

class WindowImageChoice;
class WindowMessage;
class WindowTextChoice;

// The game screen. Its fade mask and flash last as long as the app; its other parts belong to one game and
// exist from init_others() to dispose_other(). It starts black.
class SpritesetScreen : public Singleton<SpritesetScreen> {
public:
    SpritesetScreen();
    ~SpritesetScreen();

    // Does nothing while the parts exist.
    void init_others();
    void dispose_other();
    // In the first tick of a press, lets the floating button that it lands on take it. The button serves it
    // in its next update.
    void claim_presses();
    // One tick of the parts and of the effects on them.
    void update();

    PictureSlots& pictures();
    // Where the story's touch tests find the pictures now; none without the parts.
    std::vector<Rect> picture_touch_areas();
    SpriteWeather& weather();
    WindowMessage& window_message();
    WindowTextChoice& text_choice();
    WindowImageChoice& image_choice();

    // The floating buttons' own pictures go too.
    void hide_all_pictures();
    // Brings the floating buttons on screen, or parks them outside it.
    void show_float_buttons(bool shown);
    void refresh_float_buttons();

    // While a fade runs or a transition holds, the tick advances nothing else.
    void screen_fade_out(int frames) { _sp_global_mask.fade_to(255, frames); }
    void screen_fade_in(int frames) { _sp_global_mask.fade_to(0, frames); }
    bool is_screen_fadeing() const { return _sp_global_mask.Fading(); }
    void update_screen() { _sp_global_mask.update(); }

    // A transition draws nothing. It holds the game for `duration` ticks, provided that its picture exists.
    void start_transition(int duration, const std::string& path);
    bool is_screen_transition() const { return _trans_duration > 0; }
    void update_transition();

    // A flash is black and dies away.
    void start_flash(int duration);
    // The tone is state that eases toward its target; nothing draws it.
    static void start_tone_change(const Tone& tone, int duration);

    // Asks for a picture of the next rendered frame, at the design size when a side is 0.
    static void screenshot(PixelSize size, std::function<void(PicturePtr)> callback);

    ScreenState user_dump() const;
    // Also resets the message and choice windows.
    void user_load(const ScreenState& state);

private:
    struct Parts;

    void build_float_buttons();
    void update_flash();
    static void update_tone();
    void update_shake_offset();

    ZSprite _sp_global_mask;
    ZSprite _sp_flash_used;
    int _trans_duration = 0;
    std::unique_ptr<Parts> _parts;
};

}  // namespace avg
