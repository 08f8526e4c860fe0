/*
 * Turns SDL's events into calls on Input and keeps the window at a usable size. The constructor
 * sets up the window that Display opened and shrinks it if the screen is too small. PollEvents
 * then passes events to Forward, which converts positions with ToDesign, and Present draws and
 * shows a frame. While the window fills the screen, windowed_ remembers the shape to report, so it
 * is taken just before the switch.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/texels.h"

namespace ember {
namespace {

constexpr unsigned kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
constexpr int kUnknownTitleBar = 40, kUnknownEdge = 4;

// Forward casts scancodes straight to Key. Space ends the run that counts up from A, and Up the
// one from Right, so a key added to or dropped from either run stops the build.
static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE && static_cast<int>(Key::Up) == SDL_SCANCODE_UP);

}  // namespace

Window::Window(const char* title, std::string_view iconPicture, const WindowShape& shape)
    : Display(title, shape.width, shape.height, shape.isFullScreen ? kFlags | SDL_WINDOW_FULLSCREEN_DESKTOP : kFlags),
      windowed_(shape) {
    // The mouse is a finger of its own here, so neither may be mistaken for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keys are read as scancodes; with text input on, an input method could take presses for
    // itself.
    SDL_StopTextInput();
    SDL_RenderSetVSync(Renderer(), 1);
    SDL_SetWindowMinimumSize(Handle(), kSmallestWindow.width, kSmallestWindow.height);

    const Picture& icon = FindPicture(iconPicture);
    Bitmap bitmap = Unpack(icon, ReadTexels(*icon.atlas));
    // SDL expects straight alpha in an icon; premultiplied colours would darken its soft edges.
    bitmap.Unpremultiply();
    SDL_SetWindowIcon(Handle(), bitmap.Surface());

    // A size kept from a larger screen is brought within this one, frame and all.
    SDL_Rect room{};
    // A negative display index means that SDL could not tell, so the first display is asked.
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(Handle()), 0), &room) != 0) return;
    if (shape.width <= room.w && shape.height <= room.h) return;
    // Until a window is shown its frame is not known: room is left for a title bar and a thin edge.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(Handle(), &top, &left, &bottom, &right) != 0 || top == 0) {
        top = kUnknownTitleBar;
        left = bottom = right = kUnknownEdge;
    }
    // With the assumed frame, a room of 1288 by 764 leaves 1280 by 720, so a shape of 2560 by 1440
    // is halved, unless kSmallestWindow is larger.
    windowed_ = shape.FittedInto(room.w - left - right, room.h - top - bottom);
    if (windowed_ != shape) {
        SDL_SetWindowSize(Handle(), windowed_.width, windowed_.height);
        // Where its frame starts: a window manager hangs the picture below its title bar.
        SDL_SetWindowPosition(Handle(), room.x + (room.w - windowed_.width) / 2,
                              room.y + (room.h - top - bottom - windowed_.height) / 2);
        // Rounding or the smallest size may have changed the shape. In full screen windowed_ is
        // not what is on show, so the design size stays.
        if (!shape.isFullScreen) designSize_ = DesignSizeFor({windowed_.width, windowed_.height});
    }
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

// SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test covers it.
bool Window::IsFullScreen() const { return (SDL_GetWindowFlags(Handle()) & SDL_WINDOW_FULLSCREEN) != 0; }

WindowShape Window::Shape() const {
    if (IsFullScreen()) return {windowed_.width, windowed_.height, true};
    const Vec2 size = Size();
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

void Window::Resized(int width, int height) {
    // The resize below can bring another size event here, which ends at this check once both sides
    // are large enough.
    if (IsFullScreen() || (width >= kSmallestWindow.width && height >= kSmallestWindow.height)) return;
    SDL_SetWindowSize(Handle(), std::max(width, kSmallestWindow.width), std::max(height, kSmallestWindow.height));
}

void Window::Present(const DrawFunction& draw) {
    DrawFrame(draw);
    SDL_RenderPresent(Renderer());
}

void Window::Forward(const SDL_Event& event, Input& input) {
    // SDL gives touches as fractions of the window, hence the product with Size(), but the mouse
    // in window units. These are lambdas because `event` is a union: only the member that fits its
    // type may be read.
    const auto finger = [&] { return ToDesign(Vec2(event.tfinger.x, event.tfinger.y) * Size()); };
    const auto click = [&] { return ToDesign({event.button.x, event.button.y}); };
    const auto key = [&] { return static_cast<Key>(event.key.keysym.scancode); };
    switch (event.type) {
        case SDL_FINGERDOWN: input.PressFinger(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERMOTION: input.MoveFinger(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERUP: input.ReleaseFinger(event.tfinger.fingerId, finger()); break;
        // Motion with no button held is dropped by MoveFinger, as the mouse is then not down.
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
            // Without this, holding F11 would keep switching back and forth.
            if (event.key.repeat) break;
            if (event.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullScreen();
            input.PressKey(key());
            break;
        case SDL_KEYUP: input.ReleaseKey(key()); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.LoseFocus();
            // Unlike SDL_WINDOWEVENT_RESIZED, this also comes when the program itself changes the
            // size.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resized(event.window.data1, event.window.data2);
            break;
        default: break;
    }
}

void Window::ToggleFullScreen() {
    if (IsFullScreen()) {
        SDL_SetWindowFullscreen(Handle(), 0);
        return;
    }
    // Must come before the switch: in full screen, Shape() only gives windowed_ back.
    windowed_ = Shape();
    SDL_SetWindowFullscreen(Handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(Handle(), &width, &height);
    return {width, height};
}

Vec2 Window::ToDesign(Vec2 windowPoint) const {
    const Rect box = Letterbox(designSize_, Size());
    // In a window of 2560 by 1440 with a design of 1280 by 720, the top right corner (2560, 0) is
    // (1280, -720) from the centre, then (0.5, -0.5) of the box, and so (640, 360) with y turned
    // up. Points on the black bars land beyond half the design size.
    return (windowPoint - box.Center()) / box.Size() * designSize_ * Vec2(1, -1);
}

}  // namespace ember
