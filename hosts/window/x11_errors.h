#pragma once

namespace hosts {

// After the student closes the window, SDL may still send its own wake-up
// message to it over a second X connection; the server can handle the
// window's destruction first and answer that message with BadWindow, which
// Xlib's default handler turns into an exit with status 1. This installs an
// error handler (once per process, as Xlib keeps one) that drops exactly
// that error and hands every other one to the handler it replaces. Does
// nothing where the window is not on X11.
void tolerate_messages_to_closed_windows();

}  // namespace hosts
