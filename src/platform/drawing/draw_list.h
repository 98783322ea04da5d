#pragma once

#include <vector>

#include "platform/canvas/picture.h"
#include "platform/drawing/box.h"
#include "platform/support/color.h"

namespace avg {

// A part of a picture stretched over a part of the frame: all that a screen has to know how to draw.
struct Quad {
    PicturePtr picture;
    PixelBox source;   // lies within the picture
    Box target;        // where all of `source` lands, which may be far outside the frame
    PixelBox visible;  // the pixels to paint; they lie within the frame and the target
    Color tint;

    bool operator==(const Quad&) const = default;
};

// The quads of a frame, from the back to the front.
using DrawList = std::vector<Quad>;

// Appends what shows of the quad within its `visible` box, if anything. A quad that is not stretched moves to
// whole pixels, where it stays sharp.
void add_quad(DrawList& list, Quad quad);

// A box outside of which the two lists draw the same.
PixelBox difference(const DrawList& before, const DrawList& after);

}  // namespace avg
