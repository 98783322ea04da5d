#include "scenes/custom/sprite_float_button.h"

#include <utility>

#include "core/modules/module_mgr.h"
#include "interpreter/avg_sound.h"
#include "interpreter/game_story.h"
#include "interpreter/state/game_strings.h"
#include "interpreter/state/game_variables.h"
#include "presentation/design_area.h"
#include "presentation/language/z_language.h"
#include "presentation/text/text_codes.h"
#include "presentation/z_order.h"
#include "scenes/custom/control_text.h"

namespace avg {

namespace {

constexpr std::int64_t kParkingOffset = 9'999'999;

}  // namespace

SpriteFloatButton::SpriteFloatButton(const FloatButtonItemData& data, const FloatButtonData& group)
    : _data(data),
      _group(group),
      _takes_taps(GameStory::has_commands(group.event_list)),
      _btn(hit_images(), HitTest::OpaquePixels) {
    _sp.set_z(ZOrder::kFloatButton);
    _btn.set_z(ZOrder::kFloatButton + 1);
    // The element draws itself, so that the elements of a group lie in their order, each over the one
    // before. Its button only takes the taps.
    _btn.set_pictures_drawn(false);
    _btn.set_visible(true);
    // A text waits for the first update, as a load may yet replace its variable.
    if (_data.ctype == FloatItemKind::Picture) refresh();
    set_on_screen(false);
}

void SpriteFloatButton::update() {
    if (_takes_taps) {
        _btn.update();
        if (std::exchange(_is_pressed, false)) {
            AvgSound::se_click();
            GameStory::run_at_once(_group.event_list);
        }
    }
    refresh();
    _sp.set_visible(true);
    _btn.set_visible(true);
}

void SpriteFloatButton::set_on_screen(bool on_screen) {
    const std::int64_t x = std::int64_t{_group.x} + _data.x + (on_screen ? 0 : kParkingOffset);
    _sp.set_position(point_at(x, std::int64_t{_group.y} + _data.y));
    _btn.set_position(_sp.position());
}

void SpriteFloatButton::hide() {
    _sp.set_visible(false);
    _btn.set_visible(false);
}

void SpriteFloatButton::refresh() {
    const GameStrings& strings = GameStrings::Instance();
    if (_data.ctype == FloatItemKind::Picture) {
        const std::string_view name =
            TextCodes::field_text(_data.isStrImage ? strings.Get(_data.indexOfImageStr) : _data.image);
        if (!is_new(name)) return;
        _sp.set_bitmap(ModuleMgr::Cache().other(std::string(name)));
    } else if (_data.ctype == FloatItemKind::String) {
        const std::string_view text = TextCodes::field_text(strings.Get(_data.strIndex));
        if (!is_new(text)) return;
        draw_ctrl_string(_sp, text, _data.fontColor);
    } else if (_data.ctype == FloatItemKind::Variable) {
        const int value = GameVariables::Instance().Get(_data.varIndex);
        if (!is_new(std::to_string(value))) return;
        draw_ctrl_variable(_sp, value, _data.fontColor);
    } else {
        return;
    }
    _btn.set_button_image(hit_images());
}

// Also notes the content as shown.
bool SpriteFloatButton::is_new(std::string_view content) {
    if (_content == content && _is_traditional == ZLanguage::isSTC) return false;
    _content = content;
    _is_traditional = ZLanguage::isSTC;
    return true;
}

ButtonImages SpriteFloatButton::hit_images() const {
    BitmapPtr picture = or_blank(_sp.bitmap());
    // The text belongs to the element's own surface, and would go with any button that shared it.
    if (picture->is_blank()) picture = std::make_shared<Bitmap>(picture->size());
    return {picture, picture};
}

}  // namespace avg
