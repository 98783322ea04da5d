/*
 * Lays out buttons in rows on a viewport and scrolls by moving the viewport's offset, not the
 * buttons. The scroll limit that fill() works out is what update() clamps to.
 */
#include "scenes/windows/parts/scrolling_grid.h"

#include "core/input_mgr.h"
#include "presentation/design_area.h"

namespace avg {

namespace {

constexpr float kScrollStep = 48;

}  // namespace

void ScrollingGrid::fill(int count, const ButtonImages& images) {
    _buttons.clear();
    for (int index = 0; index < count; ++index) {
        SpriteButton& button = _buttons.emplace_back(images, HitTest::OpaquePixels, &_viewport);
        button.extra = index;
        button.show_at(point_at(_span_col * (index % _column), _span_row * (index / _column)));
    }
    // Ten buttons in three columns end in row 9 / 3 = 3. The limit is that row's bottom less the
    // visible height, and it is negative when all rows fit.
    const std::int64_t last_row = (count - 1) / _column;
    _max_scroll_y = count > 0 ? to_float(_span_row * last_row + images.a->height() - _height) : 0;
}

SpriteButton* ScrollingGrid::update() {
    const InputMgr& input = InputMgr::Instance();
    // Without this check a negative limit would give std::clamp a range whose ends are reversed.
    if (_max_scroll_y > 0) {
        const float step = kScrollStep * to_float(input.scroll_direction());
        _viewport.set_oy(std::clamp(_viewport.oy() + step, 0.F, _max_scroll_y));
    }
    if (input.is_swiping()) {
        for (SpriteButton& button : _buttons) button.cancel_select();
        return nullptr;
    }
    return update_first_hovered(_buttons);
}

SpriteButton* ScrollingGrid::tapped() {
    if (!InputMgr::Instance().is_release()) return nullptr;
    const auto button = std::ranges::find_if(_buttons, &SpriteButton::is_tapped);
    return button == _buttons.end() ? nullptr : &*button;
}

}  // namespace avg
