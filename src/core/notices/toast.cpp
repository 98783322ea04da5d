/*
 * Shows one notice in a box centred on the overlay. The box and its text field are made once and
 * reused: each notice sets the text, measures it, fits the box to it and starts the timer that
 * hides it.
 */
#include "core/notices/toast.h"

#include <algorithm>
#include <utility>

#include "core/support/numbers.h"

namespace avg {
namespace {

constexpr Color kBoxColor{22, 24, 32, 224};
constexpr float kPadding = 50;

// A notice reads the same whatever the game's design size.
int text_size(Vec2 area) {
    // A 1280 by 720 design gives 720 / 22.5 = 32.
    return std::max(round_to_int(std::min(area.x, area.y) / 22.5), 1);
}

}  // namespace

ToastController::ToastController(const Canvas& canvas, Scheduler& scheduler)
    : _scheduler(scheduler),
      _area(canvas.design_size()),
      _toast_background(canvas.overlay_root().add_child()),
      _toast_text(_toast_background.add_child()) {
    _toast_background.edit([](CanvasProperties& box) {
        box.image.picture = std::make_shared<const Picture>(PixelSize{1, 1}, kBoxColor);
    });
    Close();
}

ToastController::~ToastController() {
    _toast_background.destroy();
}

void ToastController::show(std::string msg, Duration time) {
    _toast_text.edit([&](CanvasProperties& field) {
        field.text = {std::move(msg), text_size(_area), kWhite};
    });
    // Measured only once the new text is in. Text of 300 by 40 makes a box of 350 by 90, placed at
    // (465, 315) in a 1280 by 720 area.
    const Vec2 preferred = _toast_text.preferred_size();
    const Vec2 size{preferred.x + kPadding, preferred.y + kPadding};

    _toast_text.edit([&](CanvasProperties& field) {
        field.position.x = kPadding / 2;
        field.size = size;
    });
    _toast_background.edit([&](CanvasProperties& box) {
        box.position = {(_area.x - size.x) / 2, (_area.y - size.y) / 2};
        box.size = size;
        box.group_alpha = 1;
    });
    // Replacing the task drops the earlier timer, which would otherwise close this notice too
    // soon.
    _closing = _scheduler.after(time, [this] { Close(); });
}

void ToastController::Close() {
    _toast_background.edit([](CanvasProperties& box) { box.group_alpha = 0; });
}

void Toast::Show(std::string msg, Duration time) {
    if (ToastController::HasInstance()) ToastController::Instance().show(std::move(msg), time);
}

}  // namespace avg
