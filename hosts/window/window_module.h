// What the window module offers the program that loads it. The window host
// and everything it needs (SDL, X11, the audio libraries) live in a shared
// module of their own, loaded only when a program is about to open a window,
// so that a program in a terminal never loads them.
//
// The program may carry its own copy of the C++ runtime while the module
// uses the shared one, so the interface keeps to what two copies can share:
// plain C types into the entry, a host whose calls let no exception out
// (WindowHost's are noexcept), objects the program owns that the module
// only reads, and the host deleted through its virtual destructor, which
// frees it in the module that allocated it.
//
// The module exports one function under kWindowModuleEntry. The name carries
// the version of this interface: a module from another build with a
// different interface has no such symbol and is refused with a clear
// message instead of being called wrongly.
#pragma once

#include <cstddef>

#include "console/host.h"

namespace hosts {

// Opens the (still hidden) window titled `title` and returns its host, to be
// destroyed by the caller; null with a reason in `error` (at most
// `errorSize` bytes with its terminating zero) when no window can be opened. It throws nothing.
using OpenWindowFunction = console::Host* (*)(const char* title, char* error, std::size_t errorSize);

inline constexpr char kWindowModuleEntry[] = "drills_open_window_v1";

}  // namespace hosts
