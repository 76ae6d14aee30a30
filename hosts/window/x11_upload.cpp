#include "hosts/window/x11_upload.h"

#ifdef DRILLS_WINDOW_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace hosts {

#ifdef DRILLS_WINDOW_X11

namespace {

class X11ImageUpload : public X11Upload {
public:
    X11ImageUpload(Display* display, Window window, int depth)
        : display_(display), window_(window), depth_(depth), gc_(XCreateGC(display, window, 0, nullptr)) {}
    ~X11ImageUpload() override { XFreeGC(display_, gc_); }

    void send(const SDL_Surface& surface, const SDL_Rect& rect) override {
        // An image over the framebuffer's own memory: XPutImage copies the
        // rectangle into its request, so the memory is free again at once.
        XImage image{};
        image.width = surface.w;
        image.height = surface.h;
        image.format = ZPixmap;
        image.data = static_cast<char*>(surface.pixels);
        image.byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
        image.bitmap_unit = 32;
        image.bitmap_bit_order = image.byte_order;
        image.bitmap_pad = 32;
        image.depth = depth_;
        image.bytes_per_line = surface.pitch;
        image.bits_per_pixel = 32;
        image.red_mask = 0xFF0000;
        image.green_mask = 0x00FF00;
        image.blue_mask = 0x0000FF;
        if (!XInitImage(&image)) return;
        XPutImage(display_, window_, gc_, &image, rect.x, rect.y, rect.x, rect.y,
                  static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h));
        XFlush(display_);
    }

private:
    Display* display_;
    Window window_;
    int depth_;
    GC gc_;
};

}  // namespace

std::unique_ptr<X11Upload> X11Upload::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || !attributes.visual)
        return nullptr;
    const Visual* visual = attributes.visual;
    // Only where the framebuffer's pixels are the window's pixels as they
    // are: otherwise the server would refuse the image and end the program.
    if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0x00FF00 ||
        visual->blue_mask != 0x0000FF) {
        return nullptr;
    }
    return std::make_unique<X11ImageUpload>(display, info.info.x11.window, attributes.depth);
}

#else

std::unique_ptr<X11Upload> X11Upload::open(SDL_Window*) { return nullptr; }

#endif

}  // namespace hosts
