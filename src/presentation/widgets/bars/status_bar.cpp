/*
 * Draws the fill picture over the frame through blt, cut to the share that the value has in the
 * maximum.
 */
#include "presentation/widgets/bars/status_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace avg {

StatusBar::StatusBar(const Viewport* viewport, BitmapPtr frame, BitmapPtr fill, int tval, int tmaxval)
    : ZSprite(viewport, std::move(frame)), _fill(std::move(fill)), _value(tval), _max_value(tmaxval) {
    blt({}, _fill, std::nearbyint(fill_width()));
}

void StatusBar::set_values(int tval, int tmaxval) {
    if (tval == _value && tmaxval == _max_value) return;
    _value = tval;
    _max_value = tmaxval;
    blt({}, _fill, fill_width());
}

float StatusBar::fill_width() const {
    // For 30 of 120 and a fill 200 wide, this is 50. Widths outside the picture are clamped in
    // blt.
    return to_float(_value) * to_float(_fill->width()) / to_float(std::max(_max_value, 1));
}

}  // namespace avg
