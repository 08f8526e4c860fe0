#pragma once

#include "engine/base/math.h"
#include "engine/scene/world.h"

namespace ember {

inline constexpr int kDesignWidth = 1280;
inline constexpr int kDesignHeight = 720;

/// The shape of the picture, fixed at launch: `world.Install<Screen>(window.DesignSize())`.
struct Screen : System {
    explicit Screen(Vec2 designSize = {kDesignWidth, kDesignHeight}) : size(designSize) {}

    const Vec2 size;
};

/// The current world's screen in design pixels; 1280 by 720 unless another was installed.
inline Vec2 ScreenSize() { return World::Current().Use<Screen>().size; }

/// The design grown to the shape of a window, from 1280 by 960 at 4:3 to 1680 by 720 at 21:9.
Vec2 DesignSizeFor(Vec2 windowSize);

/// The largest centred part of a window, on whole pixels, that has the design's shape.
Rect Letterbox(Vec2 designSize, Vec2 windowSize);

}  // namespace ember
