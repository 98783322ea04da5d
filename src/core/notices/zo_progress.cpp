/*
 * Shows a titled bar that fills step by step. Init sets the title and range, shows the panel and
 * starts a repeating timer; each step moves the bar toward the target that Set stores, and Stop
 * hides the panel and ends the timer.
 */
#include "core/notices/zo_progress.h"

#include <algorithm>
#include <utility>

#include "core/support/numbers.h"

namespace avg {
namespace {

constexpr Color kTrackColor{58, 60, 72, 255};
constexpr Color kInkColor{226, 228, 238, 255};

// The track and the slider share this place and size: in a 1280 by 720 area, 640 by 8 at (320,
// 360).
CanvasObject add_bar(const CanvasObject& parent, Vec2 area, Color color) {
    CanvasObject bar = parent.add_child();
    bar.edit([&](CanvasProperties& object) {
        object.position = {area.x / 4, area.y / 2};
        object.size = {area.x / 2, area.y / 90};
        object.image.picture = std::make_shared<const Picture>(PixelSize{1, 1}, color);
    });
    return bar;
}

}  // namespace

ZoProgress::ZoProgress(const Canvas& canvas, Scheduler& scheduler)
    : _scheduler(scheduler),
      _panel(canvas.overlay_root().add_child()),
      _title(_panel.add_child()),
      _area(canvas.design_size()) {
    add_bar(_panel, _area, kTrackColor);
    _slider = add_bar(_panel, _area, kInkColor);
    Stop();
}

ZoProgress::~ZoProgress() {
    _panel.destroy();
}

void ZoProgress::Init(int val, int max, std::string title) {
    const float text_size = _area.y / 27;
    _title.edit([&](CanvasProperties& object) {
        object.text = {std::move(title), std::max(round_to_int(text_size), 1), kInkColor};
    });
    const Vec2 title_size = _title.preferred_size();
    _title.edit([&](CanvasProperties& object) {
        object.size = title_size;
        object.position = {(_area.x - title_size.x) / 2, _area.y / 2 - 2 * text_size};
    });

    // Set caps the target at _max, so the new maximum has to be in place first.
    _max = max;
    Set(val);
    set_slider(0);
    _panel.edit([](CanvasProperties& object) { object.group_alpha = 1; });
    _stepping = _scheduler.every(kTickDuration, [this] { Progress(); });
}

void ZoProgress::Set(int val) {
    _val = std::min(val, _max);
}

void ZoProgress::Stop() {
    _panel.edit([](CanvasProperties& object) { object.group_alpha = 0; });
    _stepping.reset();
}

// Climbs by one a step: from 30 to a target of 50 takes 20 steps. A target below the bar is taken
// in one step, except that a full bar stays full.
void ZoProgress::Progress() {
    if (_slider_value < _val) {
        set_slider(_slider_value + 1);
    } else {
        set_slider(_slider_value < _max ? _val : _max);
    }
}

void ZoProgress::set_slider(int value) {
    _slider_value = value;
    // A maximum of 0 leaves the bar empty instead of dividing by zero.
    const float fill = _max > 0 ? to_float(value) / to_float(_max) : 0;
    _slider.edit([&](CanvasProperties& object) { object.image.fill_amount = fill; });
}

}  // namespace avg
