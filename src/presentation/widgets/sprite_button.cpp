/*
 * Pairs a picture sprite with a label sprite one z above it, and moves and hides them together.
 * Each update settles whether the pointer hovers the button, feeds that to the tap and then picks
 * the picture. is_clicked and take_click read this stored hover, so they need an update earlier in
 * the same tick.
 */
#include "presentation/widgets/sprite_button.h"

#include <string>
#include <utility>

#include "core/input_mgr.h"
#include "presentation/language/z_language.h"
#include "presentation/text/system_font.h"

namespace avg {

SpriteButton::SpriteButton(ButtonImages images, HitTest hit_test, const Viewport* viewport)
    : _images(std::move(images)),
      _hit_test(hit_test),
      _sp_back(viewport, _images.a),
      _sp_draw(viewport, std::make_shared<Bitmap>(_images.a->size(), system_font())) {
    set_z(0);
    set_visible(false);
}

void SpriteButton::set_label(std::string_view showstr) {
    // Without the marker, find answers npos and substr keeps the whole string.
    const std::string label = ZLanguage::Convert(showstr.substr(0, showstr.find("/c0c0/")));
    Bitmap& layer = draw_bitmap();
    layer.draw_text_normal(0, 0, layer.width(), layer.height(), label, TextAlign::Center);
}

void SpriteButton::set_button_image(ButtonImages images) {
    _images = std::move(images);
    _sp_back.set_bitmap(_images.a);
}

void SpriteButton::set_position(Vec2 position) {
    _sp_back.set_position(position);
    _sp_draw.set_position(position);
}

void SpriteButton::set_z(int z) {
    _sp_back.set_z(z);
    _sp_draw.set_z(z + 1);
}

void SpriteButton::set_visible(bool visible) {
    _sp_back.set_visible(visible);
    _sp_draw.set_visible(visible);
}

void SpriteButton::show_at(Vec2 position) {
    set_position(position);
    set_visible(true);
}

void SpriteButton::set_pictures_drawn(bool drawn) {
    _sp_back.set_opacity(drawn ? 255 : 0);
}

void SpriteButton::set_selecting(bool selecting) {
    _selecting = selecting;
    // The answer is dropped: switching the button on from code does not call enter_event.
    show_state();
}

void SpriteButton::update() {
    const InputMgr& input = InputMgr::Instance();
    _mouse_on = input.is_free_for(_press_owner) && input.is_pointer_down() && covers(input.MousePoint());
    _tap.update(_mouse_on, _press_owner);
    if (show_state() && enter_event) enter_event();
}

bool SpriteButton::is_clicked() const {
    // The pointer may have moved since the press began, so both its place at the last update and
    // its starting point must lie on the button.
    return _mouse_on && InputMgr::Instance().is_trigger_for(_press_owner) && is_begun_on();
}

bool SpriteButton::take_click() {
    if (!is_clicked()) return false;
    InputMgr::Instance().claim(_press_owner);
    return true;
}

bool SpriteButton::claim_press() {
    InputMgr& input = InputMgr::Instance();
    // Looks at the press itself and not at _mouse_on, so it does not depend on an update in this
    // tick.
    if (!input.is_trigger() || !is_begun_on()) return false;
    input.claim(_press_owner);
    return true;
}

bool SpriteButton::covers(Vec2 point) const {
    return _sp_back.covers(point, _hit_test == HitTest::OpaquePixels);
}

bool SpriteButton::is_begun_on() const {
    const std::optional<Vec2> point = InputMgr::Instance().trigger_point();
    return point && covers(*point);
}

bool SpriteButton::show_state() {
    const BitmapPtr& target = _selecting || _mouse_on ? _images.b : _images.a;
    // A hidden button keeps its picture and so reports no turn, which also keeps enter_event
    // quiet.
    if (!_sp_back.visible() || _sp_back.bitmap() == target) return false;
    _sp_back.set_bitmap(target);
    return target == _images.b;
}

void SpriteButton::cancel_select() {
    if (std::exchange(_mouse_on, false)) show_state();
}

}  // namespace avg
