#include "engine/platform/offscreen.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <vector>

#include "engine/base/fatal.h"

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer guesses the extent of a loaded driver's thread-local block from its address. For a few addresses it
/// guesses wrong, and the leak check then crashes at exit. It finds those blocks without the guess too.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace ember {
namespace {

/// Runs before SDL's video starts, and gives the flags of the window that nobody sees.
unsigned ChooseOffscreenDriver() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_WINDOW_HIDDEN;
}

/// Mesa keeps a few allocations in globals. Were it unloaded, LeakSanitizer would find them unreachable.
void KeepMesaLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& path : libraries) {
        if (path.ends_with("_dri.so") || path.find("libEGL_mesa") != std::string::npos) {
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

}  // namespace

Offscreen::Offscreen(int width, int height)
    : Display("", width, height, ChooseOffscreenDriver()), width_(width), height_(height) {
    // The renderer owns the texture and frees it with itself.
    SDL_Texture* target =
        SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target || SDL_SetRenderTarget(Renderer(), target) != 0) {
        Fatal("cannot draw a picture of {} by {}: {}", width, height, SDL_GetError());
    }
    KeepMesaLoaded();
}

Offscreen::Offscreen(int width, int height, Vec2 designSize) : Offscreen(width, height) { designSize_ = designSize; }

Offscreen::~Offscreen() { SDL_SetRenderTarget(Renderer(), nullptr); }

FrameStats Offscreen::Draw(const DrawFunction& draw) {
    const FrameStats stats = DrawFrame(draw);
    // Reading a pixel back waits for the driver to finish.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(Renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return stats;
}

Bitmap Offscreen::Capture() const {
    constexpr Uint32 kOpaque = 0xff000000;
    Bitmap frame(width_, height_);
    SDL_Surface* surface = frame.Surface();
    if (SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        Fatal("cannot read the frame back: {}", SDL_GetError());
    }
    for (int y = 0; y < height_; ++y) {
        for (Uint32& pixel : frame.Row(y)) pixel |= kOpaque;
    }
    return frame;
}

}  // namespace ember
