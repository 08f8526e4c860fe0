#pragma once

#include <string>

#include "engine/platform/display.h"
#include "engine/render/bitmap.h"

namespace ember {

/// Draws without a display, for tools and tests. Only one may exist at a time.
///
///     Offscreen screen(1280, 720);
///     screen.Draw(DrawWorld);
///     screen.SavePng("frame.png");
class Offscreen : public Display {
public:
    /// Shows the design size that a window of this shape would.
    Offscreen(int width, int height);
    /// Shows `designSize` design pixels, whatever its shape: for contact sheets.
    Offscreen(int width, int height, Vec2 designSize);
    ~Offscreen();

    /// Returns once the frame is really drawn, so it can be timed.
    FrameStats Draw(const DrawFunction& draw);

    /// The last frame drawn.
    Bitmap Capture() const;
    void SavePng(const std::string& path) const { Capture().SavePng(path); }

private:
    int width_, height_;
};

}  // namespace ember
