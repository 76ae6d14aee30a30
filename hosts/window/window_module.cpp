// The window module's entry point (window_module.h), found by the launcher
// under the name in kWindowModuleEntry.
#include "hosts/window/window_module.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "hosts/window/window_host.h"

extern "C" __attribute__((visibility("default"))) console::Host* drills_open_window_v1(
    const char* title, char* error, std::size_t errorSize) noexcept {
    std::string reason;
    try {
        if (auto host = hosts::WindowHost::open(title, reason)) return host.release();
    } catch (const std::exception& e) {
        reason = std::string("the window could not be set up: ") + e.what();
    }
    if (errorSize > 0) {
        const std::size_t length = std::min(reason.size(), errorSize - 1);
        std::memcpy(error, reason.data(), length);
        error[length] = '\0';
    }
    return nullptr;
}

namespace {
// The exported function must have the type the launcher calls it through.
[[maybe_unused]] constexpr hosts::OpenWindowFunction kEntryType = drills_open_window_v1;
}  // namespace
