#pragma once

#include "core/modules/module_mgr.h"
#include "gamedata/system/ui_button.h"
#include "presentation/bitmap.h"

namespace avg {

// What takes the place of a widget's missing picture.
inline BitmapPtr or_blank(BitmapPtr picture, PixelSize size = {32, 32}) {
    return Bitmap::CreatOr(std::move(picture), size.width, size.height);
}

// The two pictures of a button; neither is null.
struct ButtonImages {
    BitmapPtr a;  // at rest
    BitmapPtr b;  // under the pointer, or switched on

    static ButtonImages of(const UIButton& layout, PixelSize blank_size = {32, 32}) {
        ZoCache& cache = ModuleMgr::Cache();
        return {or_blank(cache.button(layout.image01_name()), blank_size),
                or_blank(cache.button(layout.image02_name()), blank_size)};
    }
};

}  // namespace avg
