/*
 * Scales the native frame to the window's picture rectangle and shows it, either through the
 * window's surface or through a renderer's texture. Both outputs remember the sizes they last laid
 * out for. While these hold, an update scales only the changed rows and columns; when they change,
 * the placement, the scaler's sizes and the whole picture are done again. The scaler reports which
 * part of the picture it wrote, and that part decides what is sent on.
 */
#include "hosts/window/window_output.h"

#include <vector>

#include "console/screen.h"
#include "hosts/window/x11_upload.h"

namespace hosts {

namespace {

constexpr int kWidth = console::kPixelWidth;

class FramebufferOutput : public WindowOutput {
public:
    FramebufferOutput(SDL_Window* window, ScaleMode mode)
        : window_(window), mode_(mode), upload_(X11Upload::open(window)) {}

    const char* name() const override { return "framebuffer"; }

    void update(const std::uint32_t* frame, int height, PixelSpan rows, PixelSpan columns) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        // The placement and the scaler's sizes hold only for the sizes seen at the last redraw.
        // The initial -1 values match no surface, so a first update also takes this path.
        if (surface->w != surfaceWidth_ || surface->h != surfaceHeight_ || height != sourceHeight_) {
            redraw(frame, height);
            return;
        }
        const auto written = draw(surface, frame, rows, columns);
        if (written.rows.empty()) return;
        // Written spans count from the picture's corner and include their last pixel, hence the
        // added offset and the + 1: rows 10 to 19 are 10 high.
        SDL_Rect changed{place_.x + written.columns.first, place_.y + written.rows.first,
                         written.columns.last - written.columns.first + 1,
                         written.rows.last - written.rows.first + 1};
        // A small change (the cursor's blink, a typed character) without
        // waiting for the display's answer.
        const long long area = static_cast<long long>(changed.w) * changed.h;
        // Small means at most a sixteenth of the surface: in a 1280x960 window that is 76800
        // pixels, such as 320x240.
        if (upload_ && area * 16 <= static_cast<long long>(surface->w) * surface->h) {
            upload_->send(*surface, changed);
        } else {
            SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
        }
    }

    void redraw(const std::uint32_t* frame, int height) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        surfaceWidth_ = surface->w, surfaceHeight_ = surface->h, sourceHeight_ = height;
        place_ = picture_rect(surface->w, surface->h, mode_);
        scaler_.set_sizes(place_.width, place_.height, kWidth, height);
        // The black fill has to come before draw, which writes only inside the picture's
        // rectangle; after it, the fill would erase the picture.
        SDL_FillRect(surface, nullptr, 0);
        draw(surface, frame, {0, height - 1}, {0, kWidth - 1});
        SDL_UpdateWindowSurface(window_);
    }

private:
    PictureScaler::Written draw(SDL_Surface* surface, const std::uint32_t* frame, PixelSpan rows,
                                PixelSpan columns) {
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
        // The surface's pitch is in bytes and may include padding; the scaler steps in 4-byte
        // pixels. make_framebuffer_output admits only 32-bit formats, so the division fits.
        const int pitch = surface->pitch / 4;
        auto* origin = static_cast<std::uint32_t*>(surface->pixels) +
                       static_cast<std::ptrdiff_t>(place_.y) * pitch + place_.x;
        const auto written = scaler_.scale(frame, rows, columns, origin, pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return written;
    }

    SDL_Window* window_;
    ScaleMode mode_;
    std::unique_ptr<X11Upload> upload_;  // null where SDL's update is the only way
    PictureScaler scaler_;
    PictureRect place_;
    int surfaceWidth_ = -1, surfaceHeight_ = -1, sourceHeight_ = -1;
};

// Owns the renderer it is given. The texture belongs to that renderer, so the destructor destroys
// it first.
class RendererOutput : public WindowOutput {
public:
    RendererOutput(SDL_Renderer* renderer, ScaleMode mode) : renderer_(renderer), mode_(mode) {}
    ~RendererOutput() override {
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    const char* name() const override { return "renderer"; }

    void update(const std::uint32_t* frame, int height, PixelSpan rows, PixelSpan columns) override {
        // True means the whole frame has just been scaled into a new texture, or there is no
        // texture to fill; either way the partial update is not needed.
        if (!ensure_texture(frame, height)) {
            const auto written = scaler_.scale(frame, rows, columns, picture_.data(), place_.width);
            upload(written);
        }
        present();
    }

    void redraw(const std::uint32_t* frame, int height) override {
        // While the texture still fits, `frame` is not read and the texture is shown as the last
        // update left it, so changes to the frame have to go through update.
        ensure_texture(frame, height);
        present();
    }

private:
    // False when the texture was there already at the output's present
    // size; a new one gets the whole frame.
    bool ensure_texture(const std::uint32_t* frame, int height) {
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
        const PictureRect place = picture_rect(outputWidth, outputHeight, mode_);
        if (texture_ && height == sourceHeight_ && place.width == place_.width &&
            place.height == place_.height) {
            // The position can change while the size stays: going from 1000x600 to 1100x600 keeps
            // an 800x600 picture but moves x from 100 to 150. The texture is kept and only its
            // target moves.
            place_ = place;
            return false;
        }
        if (texture_) SDL_DestroyTexture(texture_);
        place_ = place;
        sourceHeight_ = height;
        texture_ = nullptr;
        // With no area there is nothing to create. The texture stays null, present shows plain
        // black, and the next call tries again.
        if (place.width <= 0 || place.height <= 0) return true;
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     place.width, place.height);
        if (!texture_) return true;
        // Shown pixel for pixel: nothing for the renderer to filter.
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        scaler_.set_sizes(place.width, place.height, kWidth, height);
        // Rows are packed at the picture's width, so place_.width serves as the pitch wherever
        // this buffer is read or written.
        picture_.assign(static_cast<std::size_t>(place.width) * place.height, 0);
        upload(scaler_.scale(frame, {0, height - 1}, {0, kWidth - 1}, picture_.data(), place.width));
        return true;
    }

    void upload(const PictureScaler::Written& written) {
        if (!texture_ || written.rows.empty()) return;
        const SDL_Rect band{written.columns.first, written.rows.first,
                            written.columns.last - written.columns.first + 1,
                            written.rows.last - written.rows.first + 1};
        const std::uint32_t* first =
            picture_.data() + static_cast<std::ptrdiff_t>(band.y) * place_.width + band.x;
        // The pitch is that of the whole picture, not of the band, because the band's rows lie a
        // full picture row apart in the buffer.
        SDL_UpdateTexture(texture_, &band, first, place_.width * static_cast<int>(sizeof(std::uint32_t)));
    }

    // Draws the complete window each time, even for a small change, since SDL does not promise
    // that the back buffer keeps its contents after a present.
    void present() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect target{place_.x, place_.y, place_.width, place_.height};
        if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        SDL_RenderPresent(renderer_);
    }

    SDL_Renderer* renderer_;
    ScaleMode mode_;
    SDL_Texture* texture_ = nullptr;
    PictureScaler scaler_;
    std::vector<std::uint32_t> picture_;  // the scaled picture, as the texture holds it
    PictureRect place_;
    int sourceHeight_ = 0;
};

}  // namespace

std::unique_ptr<WindowOutput> make_framebuffer_output(SDL_Window* window, ScaleMode mode) {
    // Tried before the output is built, so a window without a usable surface gives null instead of
    // an output that could show nothing.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return nullptr;
    const Uint32 format = surface->format->format;
    // The frame's 0xRRGGBB pixels go in as they are.
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    return std::make_unique<FramebufferOutput>(window, mode);
}

std::unique_ptr<WindowOutput> make_renderer_output(SDL_Window* window, ScaleMode mode, std::string& error) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // The first attempt leaves the choice of driver to SDL; the software renderer is the fallback.
    // `error` is set only when both fail, and holds the second attempt's message.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<RendererOutput>(renderer, mode);
}

}  // namespace hosts
