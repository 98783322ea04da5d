/*
 * Reads a button in either form and later ties a short one to its entry in the global list. A
 * short button takes 16 bytes, a full one at least 40, so kMinBytes holds for both.
 */
#include "gamedata/system/ui_button.h"

namespace avg {

void UIButton::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    if (form == ButtonForm::Short) {
        index = sr.read_s32();
    } else {
        uiname = sr.read_string();
        image01.parse(sr);
        image02.parse(sr);
    }
    x = sr.read_s32();
    y = sr.read_s32();
}

void UIButton::resolve(const ZArrayList<UIButton>& global_buttons) {
    // An index without an entry gives null, and the button then falls back on its own, empty
    // picture names.
    if (index) _ui_button_ref = global_buttons.Item(*index);
}

}  // namespace avg
