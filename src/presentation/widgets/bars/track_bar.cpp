/*
 * Turns a drag into a value and draws the fill to match. A change by the pointer is stored,
 * reported and drawn; one through set_val is stored and drawn without a report.
 */
#include "presentation/widgets/bars/track_bar.h"

#include <algorithm>
#include <utility>

#include "core/input_mgr.h"

namespace avg {

TrackBar::TrackBar(const Viewport* viewport, BitmapPtr frame, BitmapPtr fill, int value,
                   std::function<void(int)> on_change)
    : ZSprite(viewport, std::move(frame)),
      _fill(std::move(fill)),
      _value(value),
      _on_change(std::move(on_change)) {
    draw_value();
}

void TrackBar::set_val(int value) {
    if (std::exchange(_value, value) != value) draw_value();
}

void TrackBar::update() {
    ZSprite::update();
    const InputMgr& input = InputMgr::Instance();
    // Only a new press on the bar starts a drag; after that, the pointer's place no longer matters
    // until the release.
    _dragging = _dragging ? input.is_held() : IsMouseIn() && input.is_trigger();
    if (_dragging) move_to_pointer();
}

void TrackBar::draw_value() {
    blt({}, _fill, to_float(std::int64_t{_value} * _fill->width() / 100));
}

void TrackBar::move_to_pointer() {
    const float width = to_float(_fill->width());
    if (width <= 0) return;
    const float reach = std::clamp(InputMgr::Instance().HitTestPoint(object()).x, 0.F, width);
    // A pointer at 50 on a fill 200 wide gives 25; the clamped reach keeps the value within 0 and
    // 100.
    const int value = clamp_to_int(reach * 100 / width);
    if (std::exchange(_value, value) == value) return;
    if (_on_change) _on_change(value);
    blt({}, _fill, reach);
}

}  // namespace avg
