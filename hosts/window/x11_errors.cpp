#include "hosts/window/x11_errors.h"

#ifdef DRILLS_WINDOW_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace hosts {

#ifdef DRILLS_WINDOW_X11
namespace {

// Xlib has one error handler per process, so the one replaced is kept here.
XErrorHandler replacedHandler = nullptr;

int drop_messages_to_closed_windows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return replacedHandler ? replacedHandler(display, error) : 0;
}

}  // namespace

void tolerate_messages_to_closed_windows() {
    if (replacedHandler) return;
    replacedHandler = XSetErrorHandler(drop_messages_to_closed_windows);
}
#else
void tolerate_messages_to_closed_windows() {}
#endif

}  // namespace hosts
