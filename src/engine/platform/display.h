#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/render/frame_stats.h"

struct SDL_Renderer;
struct SDL_Window;

namespace ember {

class Painter;
class SdlPainter;

/// Paints one frame. The painter starts out in design pixels from the centre of the screen.
using DrawFunction = std::function<void(Painter&)>;

/// An SDL window with an OpenGL renderer and its painter: what the game's window and the tools' hidden one share.
class Display {
public:
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The size of the picture in design pixels, fixed by the shape it had at first.
    Vec2 DesignSize() const { return designSize_; }

protected:
    /// Fatal, with a line fit for a player, when there is no display or no OpenGL.
    Display(const char* title, int width, int height, unsigned windowFlags);
    ~Display();

    /// Draws as large as fits, between black bars if the shape has changed.
    FrameStats DrawFrame(const DrawFunction& draw);

    SDL_Window* Handle() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }

    Vec2 designSize_;

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace ember
