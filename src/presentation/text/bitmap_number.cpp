/*
 * Writes a number as decimal text and copies one cell of the strip for each digit. Measuring and
 * drawing advance by the same cell width, so they agree.
 */
#include "presentation/text/bitmap_number.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/support/numbers.h"
#include "core/support/z_debug.h"

namespace avg {

// The strip must not be null. Its width is read through the member, as the parameter has been
// moved from.
BitmapNumber::BitmapNumber(BitmapPtr bit)
    : _strip(std::move(bit)), _cell_width(round_to_int(_strip->width() / 10.0)) {
    ZDebug::Log("+++++++++++BitmapNumber+++++++++++");
}

int BitmapNumber::calc_digit_width(int value) const {
    return static_cast<int>(std::to_string(value).size()) * _cell_width;
}

void BitmapNumber::draw(Bitmap& bit, int x, int y, int value) const {
    for (const char digit : std::to_string(value)) {
        if (digit != '-') {
            // A cell width that was rounded up leaves the last cell short.
            const int left = (digit - '0') * _cell_width;
            // A strip 96 wide has cells of 10, so the 9 starts at 90 and gets only 6 columns.
            const int width = std::clamp(_strip->width() - left, 0, _cell_width);
            bit.draw_picture(x, y, _strip->bitmap_data(),
                             {to_float(left), 0, to_float(width), to_float(_strip->height())});
        }
        x += _cell_width;
    }
}

}  // namespace avg
