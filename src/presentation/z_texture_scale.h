#pragma once

#include "platform/canvas/picture.h"

namespace avg {

struct ZTextureScale {
    // Resizes the picture to a valid size with bilinear filtering. The rows are shared among the processors,
    // and every worker has ended when the call returns.
    static void Bilinear(Picture& tex, PixelSize size);
};

}  // namespace avg
