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

    std::string uiname;
    FileName image01;
    FileName image02;
    int x = 0;
    int y = 0;
    std::optional<int> index;  // of a short button

    // At rest, and under the pointer. Empty when there is none.
    const std::string& image01_name() const { return image01.name; }
    const std::string& image02_name() const { return image02.name; }

    void parse(SimpleReader& sr, ButtonForm form);
    // Gives a short button its pictures; the global list comes after the layouts in the file.
    void resolve(const ZArrayList<UIButton>& global_buttons);
};

}  // namespace avg
