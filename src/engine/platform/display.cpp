#include "engine/platform/display.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/fatal.h"
#include "engine/platform/screen.h"
#include "engine/render/sdl_painter.h"

namespace ember {
namespace {

/// SDL's software renderer neither filters triangles nor blends premultiplied alpha, so only OpenGL will do.
SDL_Renderer* CreateGlRenderer(SDL_Window* window) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        SDL_GetRenderDriverInfo(index, &info);
        if (info.name != std::string_view("opengl") && info.name != std::string_view("opengles2")) continue;
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, index, 0)) return renderer;
    }
    return nullptr;
}

/// Once glibc has seen a block the size of a large picture freed, it keeps such blocks for itself unless its limit is
/// pinned. Each thread that allocates would also get an arena of its own, which keeps what that thread freed: the
/// picture makers' and the driver's threads held 4 MiB so, for no speed that the frames show.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 1 << 20, kArenas = 2;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

}  // namespace

Display::Video::Video() {
    ReturnLargeBlocksToTheSystem();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fatal("there is no display to open a window on ({})", SDL_GetError());

    // Without a display SDL falls back on a driver that shows nothing, which is right only if it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fatal("there is no display to open a window on");
    }
    // The renderer draws in order and never tests depth: a depth buffer the size of the window would sit unused.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Display::Display(const char* title, int width, int height, unsigned windowFlags)
    : window_(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               windowFlags | SDL_WINDOW_OPENGL),
              SDL_DestroyWindow),
      renderer_(window_ ? CreateGlRenderer(window_.get()) : nullptr, SDL_DestroyRenderer) {
    if (!renderer_) Fatal("OpenGL is needed but not available ({})", SDL_GetError());
    SDL_GetWindowSize(Handle(), &width, &height);
    designSize_ = DesignSizeFor({width, height});
    painter_ = std::make_unique<SdlPainter>(Renderer());
}

Display::~Display() = default;

FrameStats Display::DrawFrame(const DrawFunction& draw) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(Renderer());
    return painter_->DrawFrame(designSize_, Letterbox(designSize_, {width, height}), draw);
}

}  // namespace ember
