#pragma once

#include <chrono>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/runtime/scheduler.h"
#include "platform/support/singleton.h"

namespace avg {

// The toast box: a short notice that closes itself, on a timer that does not wait for the tick.
class ToastController : public Singleton<ToastController> {
public:
    ToastController(const Canvas& canvas, Scheduler& scheduler);
    ~ToastController();

    // Replaces the notice that is shown and restarts the timer.
    void show(std::string msg, Duration time);
    void Close();

private:
    Scheduler& _scheduler;
    Vec2 _area;
    CanvasObject _toast_background;
    CanvasObject _toast_text;
    Scheduler::Task _closing;
};

struct Toast {
    // Shows nothing when the scene has no toast box.
    static void Show(std::string msg, Duration time = std::chrono::milliseconds(1500));
};

}  // namespace avg
