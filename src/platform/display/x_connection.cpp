#include "platform/display/x_connection.h"

#ifdef AVG_WITH_X11
#include <X11/Xlib.h>
#include <fmt/format.h>

#include "platform/process/debug_log.h"
#endif

namespace avg {

#ifdef AVG_WITH_X11
namespace {

// Xlib exits once this returns: nothing can be drawn or read any more.
int on_lost_connection(Display* display) {
    write_log(fmt::format("avg-player: The display {} went away", DisplayString(display)));
    return 0;
}

}  // namespace

void say_when_the_x_display_goes() {
    XSetIOErrorHandler(on_lost_connection);
}
#else
// Built without Xlib, the player leaves the line to it.
void say_when_the_x_display_goes() {}
#endif

}  // namespace avg
