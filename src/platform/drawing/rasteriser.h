#pragma once

#include "platform/canvas/picture.h"
#include "platform/drawing/draw_list.h"

namespace avg {

// Paints the pixels of `frame` that lie in `region`: black, then the quads, filtered bilinearly. This is done
// here because SDL's software renderer allocates by the size of the target and darkens soft edges.
void rasterise(const DrawList& list, const PixelBox& region, Picture& frame);

}  // namespace avg
