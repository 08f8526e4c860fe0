#pragma once

#include <string_view>

#include "engine/platform/display.h"
#include "engine/platform/window_shape.h"

union SDL_Event;

namespace ember {

class Input;

/// The game's desktop window: resizable, with vsync, and F11 for full screen.
class Window : public Display {
public:
    /// `iconPicture` names a baked picture.
    Window(const char* title, std::string_view iconPicture, const WindowShape& shape = {});

    /// Passes what the player has done on to `input`. False once the window is closed or the process is told to end.
    bool PollEvents(Input& input);

    bool IsMinimised() const;
    /// Full screen or not, with the size it has, or would have, as a window.
    WindowShape Shape() const;

    void Present(const DrawFunction& draw);

private:
    void Forward(const SDL_Event& event, Input& input);
    void ToggleFullScreen();
    bool IsFullScreen() const;
    /// Keeps a window that was resized, however, at a size the game can be played at.
    void Resized(int width, int height);
    Vec2 Size() const;
    Vec2 ToDesign(Vec2 windowPoint) const;

    WindowShape windowed_;  ///< What it left to fill the screen, or was to be before it filled it at launch.
};

}  // namespace ember
