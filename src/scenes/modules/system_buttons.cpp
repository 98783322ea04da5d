#include "scenes/modules/system_buttons.h"

#include <utility>

#include "core/config/builtin_assets.h"
#include "core/config/ex.h"
#include "core/input_mgr.h"
#include "core/notices/toast.h"
#include "gamedata/data_game.h"
#include "interpreter/state/game_system.h"
#include "presentation/design_area.h"
#include "presentation/language/z_language.h"
#include "presentation/z_order.h"

namespace avg {

namespace {

ButtonImages images_of(const PicturePtr& idle, const PicturePtr& highlighted) {
    return {std::make_shared<Bitmap>(idle), std::make_shared<Bitmap>(highlighted)};
}

void place(SpriteButton& button, int y) {
    button.set_z(1000);
    button.set_position(point_at(design_size().width - 60, y));
}

void flip(bool& setting, std::string_view when_on, std::string_view when_off) {
    setting = !setting;
    Toast::Show(ZLanguage::Convert(setting ? when_on : when_off));
}

}  // namespace

SystemButtons::SystemButtons()
    : _menu_viewport(design_area(), ZOrder::kWindow),
      _btn_game_menu(images_of(Ex::Assets->Menu, Ex::Assets->MenuL), HitTest::Rectangle, &_menu_viewport),
      _btn_autoplay_menu(images_of(Ex::Assets->Auto, Ex::Assets->AutoL), HitTest::Rectangle, &_menu_viewport),
      _btn_language_menu(images_of(Ex::Assets->TR, Ex::Assets->SI), HitTest::Rectangle, &_menu_viewport) {
    place(_btn_game_menu, 28);
    place(_btn_autoplay_menu, 188);
    place(_btn_language_menu, 268);
    show(true);
}

void SystemButtons::claim_press() {
    for (SpriteButton* const button : buttons()) {
        if (button->claim_press()) _pressed = button;
    }
}

bool SystemButtons::update() {
    for (SpriteButton* const button : buttons()) button->update();
    SpriteButton* const pressed = std::exchange(_pressed, nullptr);
    if (pressed == &_btn_autoplay_menu) {
        flip(GameSystem::Instance().auto_, "启动自动阅读", "关闭自动阅读");
    } else if (pressed == &_btn_language_menu) {
        flip(ZLanguage::isSTC, "切换语言为繁体", "切换语言为简体");
    }
    return pressed == &_btn_game_menu;
}

void SystemButtons::show(bool over_story) {
    const bool shown = over_story && DataGame::Instance().system.show_system_menu;
    if (!shown) drop_press();
    // The press that opened a window leaves no light on its button, which a thumbnail would show. Nor does a
    // press that has ended in ticks that were not theirs, such as those of a story's requests.
    const bool is_let_go = !shown || !InputMgr::Instance().is_held();
    for (SpriteButton* const button : buttons()) {
        if (is_let_go) button->cancel_select();
        button->set_visible(shown);
    }
    // A hidden button keeps its picture, so the switches are set once they show.
    _btn_autoplay_menu.set_selecting(GameSystem::Instance().auto_);
    _btn_language_menu.set_selecting(ZLanguage::isSTC);
}

}  // namespace avg
