#pragma once

#include <algorithm>
#include <deque>

#include "presentation/viewport.h"
#include "presentation/widgets/sprite_button.h"

namespace avg {

// Rows of like buttons that scroll by swipe or wheel. Each button's value is its index. A button acts on a
// tap, and a press that becomes a swipe points at none.
class ScrollingGrid {
public:
    // `layout` is that of the save screen or of a gallery.
    ScrollingGrid(Viewport& viewport, const auto& layout)
        : _viewport(viewport),
          _column(std::max(layout.column, 1)),
          _span_col(layout.span_col),
          _span_row(layout.span_row),
          _height(layout.vp.height) {}

    // Replaces the buttons. The scroll offset stays.
    void fill(int count, const ButtonImages& images);
    std::deque<SpriteButton>& buttons() { return _buttons; }

    // Scrolls, and answers the hovered button or null.
    SpriteButton* update();
    // As of the last update, the button that a tap has just ended on, or null.
    SpriteButton* tapped();

private:
    Viewport& _viewport;
    int _column;
    std::int64_t _span_col;
    std::int64_t _span_row;
    int _height;
    std::deque<SpriteButton> _buttons;
    float _max_scroll_y = 0;
};

}  // namespace avg
