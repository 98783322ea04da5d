/*
 * Runs the game screen by ticking its parts and the effects laid over them. The fade mask and the
 * flash sprite belong to the screen itself, while the pictures, windows, weather and buttons sit
 * in Parts. Apart from picture_touch_areas(), the methods that reach into Parts do not check for
 * it, so init_others() must come first. Flash, tone and shake keep their progress in GameSystem,
 * and each update here reads it and carries it one step on.
 */
#include "presentation/screen/spriteset_screen.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "core/config/ex.h"
#include "core/core.h"
#include "core/modules/module_mgr.h"
#include "interpreter/state/game_system.h"
#include "platform/platform.h"
#include "presentation/design_area.h"
#include "presentation/z_order.h"
#include "scenes/choices/window_image_choice.h"
#include "scenes/choices/window_text_choice.h"
#include "scenes/custom/sprite_float_button.h"
#include "scenes/message/window_message.h"

namespace avg {
namespace {

void make_black_cover(ZSprite& cover, PixelSize size, int z) {
    cover.set_bitmap(std::make_shared<Bitmap>(size));
    cover.paint_black();
    cover.set_z(z);
}

}  // namespace

// Defined here so that the header can do with forward declarations of the windows. The destructor
// is defaulted below for the same reason: deleting the parts needs their complete types.
struct SpritesetScreen::Parts {
    SpriteWeather weather;
    PictureSlots pictures;
    WindowMessage win_msg;
    WindowImageChoice image_choice;
    WindowTextChoice text_choice;
    std::deque<SpriteFloatButton> floatbtn_list;
    bool floatbtn_flag = false;
};

SpritesetScreen::SpritesetScreen() : _sp_global_mask(nullptr, /*unscale=*/true) {
    // The fade mask is sized to Core::Size, whereas the flash only has to cover the design area.
    make_black_cover(_sp_global_mask, {round_to_int(Core::Size.x), round_to_int(Core::Size.y)},
                     ZOrder::kFadeMask);
    make_black_cover(_sp_flash_used, design_size(), ZOrder::kFlash);
    _sp_flash_used.set_visible(false);
}

SpritesetScreen::~SpritesetScreen() = default;

void SpritesetScreen::init_others() {
    if (_parts) return;
    _parts = std::make_unique<Parts>();
    build_float_buttons();
}

void SpritesetScreen::build_float_buttons() {
    _parts->floatbtn_list.clear();
    for (const FloatButtonData& group : DataGame::Instance().system.float_button_data) {
        for (const FloatButtonItemData& element : group.element_list) {
            _parts->floatbtn_list.emplace_back(element, group);
        }
    }
}

void SpritesetScreen::dispose_other() {
    _parts.reset();
    // The flash sprite and its count in GameSystem outlive the parts, so a flash still running has
    // to be ended separately.
    start_flash(0);
}

// The one drawn on top takes it.
void SpritesetScreen::claim_presses() {
    std::for_each(_parts->floatbtn_list.rbegin(), _parts->floatbtn_list.rend(),
                  [](SpriteFloatButton& button) { button.claim_press(); });
}

// The order matters. The shake is advanced before its offset is applied to the pictures, and the
// message window is updated before the lips ask whether it is still typing.
void SpritesetScreen::update() {
    GameSystem& system = GameSystem::Instance();
    _parts->pictures.update(system.IsFastRunMode());
    _parts->win_msg.update();
    _parts->image_choice.update();
    _parts->text_choice.update();
    _parts->weather.update();
    system.updateshake();
    update_flash();
    update_tone();
    update_shake_offset();
    for (SpriteFloatButton& button : _parts->floatbtn_list) button.update();
    _parts->pictures.drive_lip_sync(_parts->win_msg.is_text_drawing());
}

std::vector<Rect> SpritesetScreen::picture_touch_areas() {
    return _parts ? _parts->pictures.touch_areas() : std::vector<Rect>{};
}

PictureSlots& SpritesetScreen::pictures() {
    return _parts->pictures;
}

SpriteWeather& SpritesetScreen::weather() {
    return _parts->weather;
}

WindowMessage& SpritesetScreen::window_message() {
    return _parts->win_msg;
}

WindowTextChoice& SpritesetScreen::text_choice() {
    return _parts->text_choice;
}

WindowImageChoice& SpritesetScreen::image_choice() {
    return _parts->image_choice;
}

void SpritesetScreen::hide_all_pictures() {
    _parts->pictures.hide_all_pictures();
    for (SpriteFloatButton& button : _parts->floatbtn_list) button.hide();
}

void SpritesetScreen::show_float_buttons(bool shown) {
    // Remembered for user_dump(), which does not ask the buttons. hide_all_pictures() leaves it
    // unchanged.
    _parts->floatbtn_flag = shown;
    for (SpriteFloatButton& button : _parts->floatbtn_list) button.set_on_screen(shown);
}

void SpritesetScreen::refresh_float_buttons() {
    for (SpriteFloatButton& button : _parts->floatbtn_list) button.refresh();
}

void SpritesetScreen::start_transition(int duration, const std::string& path) {
    // A duration of zero or less, or a picture that is not found, also ends a transition that is
    // already running.
    _trans_duration = duration > 0 && ModuleMgr::Cache().transitions(path) ? duration : 0;
}

void SpritesetScreen::update_transition() {
    if (_trans_duration > 0) --_trans_duration;
}

void SpritesetScreen::start_flash(int duration) {
    GameSystem::Instance().flash_duration = std::max(duration, 0);
    _sp_flash_used.set_opacity(255);
    _sp_flash_used.set_visible(duration > 0);
}

void SpritesetScreen::update_flash() {
    GameSystem& system = GameSystem::Instance();
    if (system.flash_duration <= 0) return;
    // In fast reading one tick counts as the last, which takes the opacity straight to 0.
    // Otherwise it falls in even steps: a flash of 4 ticks goes from 255 to 191, 127, 63 and 0.
    // The 64-bit type keeps the product from overflowing.
    const std::int64_t left = system.IsFastRunMode() ? 1 : system.flash_duration;
    _sp_flash_used.set_opacity(wrap_to_int(_sp_flash_used.opacity() * (left - 1) / left));
    system.flash_duration = wrap_to_int(left - 1);
    if (system.flash_duration == 0) _sp_flash_used.set_visible(false);
}

void SpritesetScreen::start_tone_change(const Tone& tone, int duration) {
    GameSystem& system = GameSystem::Instance();
    system.tone_enable = tone != Tone{};
    if (!system.tone_enable) return;
    system.tone_target = tone;
    system.tone_duration = duration;
    // A gradual change starts from the neutral tone, not from the one in force; a duration of 0
    // sets the target at once.
    system.tone = duration == 0 ? tone : Tone{};
}

void SpritesetScreen::update_tone() {
    GameSystem& system = GameSystem::Instance();
    if (!system.tone_enable) return;
    if (const std::int64_t left = system.tone_duration; left > 0) {
        for (const auto component : {&Tone::red, &Tone::green, &Tone::blue, &Tone::gray}) {
            // Each step covers an equal share of what remains. From 0 to 100 in 4 ticks gives 25,
            // 50, 75 and 100; with one tick left the old value has weight 0, so rounding on the
            // way cannot miss the target.
            int& current = system.tone.*component;
            current = wrap_to_int((system.tone_target.*component + (left - 1) * current) / left);
        }
        --system.tone_duration;
    }
    system.tone_enable = system.tone != Tone{};
}

void SpritesetScreen::update_shake_offset() {
    const float shake = GameSystem::Instance().shake;
    // Only the parity of the drawn number counts. Each axis moves by the full shake in one
    // direction or the other, so a shake of 5 puts the offset at one of four corners, 5 away on
    // both axes.
    const auto either_way = [shake](int highest) {
        return Platform::Instance().random().between(0, highest) % 2 == 0 ? shake : -shake;
    };
    _parts->pictures.set_offset({either_way(28), either_way(29)});
}

void SpritesetScreen::screenshot(PixelSize size, std::function<void(PicturePtr)> callback) {
    Ex::Screenshots.push_back(
        {size.width != 0 && size.height != 0 ? size : design_size(), std::move(callback)});
}

ScreenState SpritesetScreen::user_dump() const {
    // The values are matched by position and must follow the field order of ScreenState.
    return {_parts->floatbtn_flag, _parts->weather.type(), _parts->pictures.user_dump()};
}

void SpritesetScreen::user_load(const ScreenState& state) {
    _parts->pictures.user_load(state.layers);
    _parts->win_msg.user_load();
    _parts->image_choice.user_load();
    _parts->text_choice.user_load();
    _parts->weather.set_type(state.weather_type);
    // Anew, as a jump in the game that is left may have hidden some of them.
    build_float_buttons();
    // This must follow the rebuild, as it only reaches buttons that already exist.
    show_float_buttons(state.float_buttons_shown);
    // A load ends the flash's count, which would leave the screen dark for good.
    start_flash(0);
}

}  // namespace avg
