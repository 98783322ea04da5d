#pragma once

#include "presentation/bitmap.h"

namespace avg {

// Draws numbers from a strip of the ten digits, 0 at the left.
class BitmapNumber {
public:
    explicit BitmapNumber(BitmapPtr bit);

    // A minus sign takes a cell too, and leaves it blank.
    int calc_digit_width(int value) const;
    int calc_digit_height() const { return _strip->height(); }
    void draw(Bitmap& bit, int x, int y, int value) const;

private:
    BitmapPtr _strip;
    int _cell_width;
};

}  // namespace avg
