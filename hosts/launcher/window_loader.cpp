#include "hosts/launcher/window_loader.h"

#ifdef DRILLS_WINDOW_MODULE_PATH
#include <dlfcn.h>
#include <unistd.h>

#include <array>

#include "hosts/window/window_module.h"
#elif defined(DRILLS_HAVE_WINDOW)
#include "hosts/window/window_host.h"
#endif

namespace hosts {

#ifdef DRILLS_WINDOW_MODULE_PATH

namespace {

// The module's path: DRILLS_WINDOW_MODULE_PATH, relative to the folder
// this program's executable is in.
std::string module_path() {
    std::array<char, 4096> self{};
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0) return DRILLS_WINDOW_MODULE_PATH;
    std::string path(self.data(), static_cast<std::size_t>(length));
    path.erase(path.rfind('/') + 1);
    return path + DRILLS_WINDOW_MODULE_PATH;
}

}  // namespace

WindowOpening open_window_host(const char* title) {
    WindowOpening opening;
    const std::string path = module_path();
    // Bound at once, so that a module whose libraries are missing fails
    // here with the loader's own reason rather than later in the middle of
    // a drill. The module stays loaded for the rest of the run.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        opening.error = "the window module cannot be loaded: " + std::string(::dlerror());
        opening.moduleMissing = true;
        return opening;
    }
    auto* open = reinterpret_cast<OpenWindowFunction>(::dlsym(module, kWindowModuleEntry));
    if (!open) {
        opening.error = "the window module " + path + " is not one this program can use (it has no " +
                        kWindowModuleEntry + "); it may come from another version";
        opening.moduleMissing = true;
        return opening;
    }
    std::array<char, 512> error{};
    opening.host.reset(open(title, error.data(), error.size()));
    if (!opening.host) opening.error = error.data();
    return opening;
}

#elif defined(DRILLS_HAVE_WINDOW)

WindowOpening open_window_host(const char* title) {
    WindowOpening opening;
    opening.host = WindowHost::open(title, opening.error);
    return opening;
}

#else

WindowOpening open_window_host(const char*) {
    WindowOpening opening;
    opening.error = "this program was built without its window";
    return opening;
}

#endif

}  // namespace hosts
