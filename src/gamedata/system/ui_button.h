#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/support/z_array_list.h"
#include "gamedata/simple_reader.h"
#include "gamedata/system/items.h"

namespace avg {

// A full button names its pictures. A short one names an entry of the global button list and takes those.
enum class ButtonForm { Full, Short };

// A button of a screen's layout or of the global list. Its pictures lie under "Graphics/Button/".
struct UIButton {
    static constexpr std::size_t kMinBytes = 16;

    int x = 0;
    int y = 0;

    // Only a full button has these, so ask for pictures through the functions below.
    std::string uiname;
    FileName image01;
    FileName image02;
    // Only a short button has this.
    std::optional<int> index;

    // At rest, and under the pointer. Empty when there is none.
    const std::string& image01_name() const { return pictured().image01.name; }
    const std::string& image02_name() const { return pictured().image02.name; }
    bool has_pictures() const { return !image01_name().empty() && !image02_name().empty(); }

    void parse(SimpleReader& sr, ButtonForm form);
    // Ties a short button to its entry of the global list, which follows the layouts in the file and must
    // outlive the button.
    void resolve(const ZArrayList<UIButton>& global_buttons);

private:
    const UIButton& pictured() const { return _ui_button_ref ? *_ui_button_ref : *this; }

    const UIButton* _ui_button_ref = nullptr;
};

}  // namespace avg
