#pragma once

#include <string>

#include "platform/canvas/canvas.h"
#include "platform/runtime/scheduler.h"

namespace avg {

// The progress panel. Its bar climbs toward the target on a timer of its own.
class ZoProgress {
public:
    ZoProgress(const Canvas& canvas, Scheduler& scheduler);
    ~ZoProgress();
    ZoProgress(const ZoProgress&) = delete;
    ZoProgress& operator=(const ZoProgress&) = delete;

    void Init(int val, int max, std::string title);
    void Set(int val);
    void Stop();

private:
    void Progress();
    void set_slider(int value);

    Scheduler& _scheduler;
    CanvasObject _panel;
    CanvasObject _title;
    CanvasObject _slider;
    Vec2 _area;
    int _slider_value = 0;
    int _val = 0;
    int _max = 0;
    Scheduler::Task _stepping;
};

}  // namespace avg
