#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/texels.h"

namespace ember {
namespace {

constexpr unsigned kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE && static_cast<int>(Key::Up) == SDL_SCANCODE_UP);

}  // namespace

Window::Window(const char* title, std::string_view iconPicture, const WindowShape& shape)
    : Display(title, shape.width, shape.height, shape.isFullScreen ? kFlags | SDL_WINDOW_FULLSCREEN_DESKTOP : kFlags) {
    // The mouse is a finger of its own here, so neither may be mistaken for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
    SDL_RenderSetVSync(Renderer(), 1);
    SDL_SetWindowMinimumSize(Handle(), kSmallestWindow.width, kSmallestWindow.height);

    const Picture& icon = FindPicture(iconPicture);
    Bitmap bitmap = Unpack(icon, ReadTexels(*icon.atlas));
    bitmap.Unpremultiply();
    SDL_SetWindowIcon(Handle(), bitmap.Surface());
}

bool Window::PollEvents(Input& input) {
    // SDL turns SIGINT and SIGTERM into SDL_QUIT too.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Forward(event, input);
    }
    return true;
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED; }

WindowShape Window::Shape() const {
    WindowShape shape{.isFullScreen = (SDL_GetWindowFlags(Handle()) & SDL_WINDOW_FULLSCREEN) != 0};
    SDL_GetWindowSize(Handle(), &shape.width, &shape.height);
    return shape;
}

void Window::Present(const DrawFunction& draw) {
    DrawFrame(draw);
    SDL_RenderPresent(Renderer());
}

void Window::Forward(const SDL_Event& event, Input& input) {
    const auto finger = [&] { return ToDesign(Vec2(event.tfinger.x, event.tfinger.y) * Size()); };
    const auto click = [&] { return ToDesign({event.button.x, event.button.y}); };
    const auto key = [&] { return static_cast<Key>(event.key.keysym.scancode); };
    switch (event.type) {
        case SDL_FINGERDOWN: input.PressFinger(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERMOTION: input.MoveFinger(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERUP: input.ReleaseFinger(event.tfinger.fingerId, finger()); break;
        case SDL_MOUSEMOTION: input.MoveFinger(kMouseFinger, ToDesign({event.motion.x, event.motion.y})); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PressFinger(kMouseFinger, click());
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.ReleaseFinger(kMouseFinger, click());
            break;
        case SDL_MOUSEWHEEL:
            input.TurnWheel(ToDesign({event.wheel.mouseX, event.wheel.mouseY}),
                            {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullScreen();
            input.PressKey(key());
            break;
        case SDL_KEYUP: input.ReleaseKey(key()); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.LoseFocus();
            break;
        default: break;
    }
}

void Window::ToggleFullScreen() {
    SDL_SetWindowFullscreen(Handle(), Shape().isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::Size() const {
    const WindowShape shape = Shape();
    return {shape.width, shape.height};
}

Vec2 Window::ToDesign(Vec2 windowPoint) const {
    const Rect box = Letterbox(designSize_, Size());
    return (windowPoint - box.Center()) / box.Size() * designSize_ * Vec2(1, -1);
}

}  // namespace ember
