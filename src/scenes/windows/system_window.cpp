/*
 * Holds what the built-in screens share: a background, extra viewports and a close button's
 * set-up. The viewports are shown and hidden together, so a window appears as one.
 */
#include "scenes/windows/system_window.h"

#include "core/modules/module_mgr.h"
#include "interpreter/avg_sound.h"
#include "presentation/design_area.h"
#include "presentation/z_order.h"

namespace avg {

// The background's viewport has to be added first, since visible() and viewport() read the front
// of the list.
SystemWindow::SystemWindow(const FileName& back_image)
    : _sp_back(&add_viewport(design_area(), ZOrder::kWindow), ModuleMgr::Cache().ui(back_image.name)) {}

Viewport& SystemWindow::add_content_viewport(const UIViewport& area) {
    return add_viewport({to_float(area.x), to_float(area.y), to_float(area.width), to_float(area.height)},
                        ZOrder::kWindowContent);
}

Viewport& SystemWindow::add_front_viewport() {
    return add_viewport(design_area(), ZOrder::kWindowFront);
}

void SystemWindow::set_up(SimpleButton& button, const UIButton& layout) {
    button.set_position(point_at(layout.x, layout.y));
    button.enter_event = AvgSound::se_cursor;
}

// The call to close() is virtual, so a window's own clean-up runs too.
void SystemWindow::cancel() {
    AvgSound::se_cancel();
    close();
}

// The references handed out stay valid as more are added, because a deque does not move its
// elements when it grows at the end.
Viewport& SystemWindow::add_viewport(const Rect& area, int z) {
    Viewport& added = _viewports.emplace_back(area, z);
    added.set_visible(false);
    return added;
}

void SystemWindow::set_visible(bool visible) {
    for (Viewport& each : _viewports) each.set_visible(visible);
}

}  // namespace avg
