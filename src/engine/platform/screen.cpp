/*
 * Works out the size of the design and where it lies in a window.
 */
#include "engine/platform/screen.h"

namespace ember {
namespace {

constexpr float kNarrowestAspect = 4.f / 3;
constexpr float kWidestAspect = 21.f / 9;

}  // namespace

Vec2 DesignSizeFor(Vec2 windowSize) {
    const float aspect = std::clamp(windowSize.x / windowSize.y, kNarrowestAspect, kWidestAspect);
    // A window of 1600 by 1000 has aspect 1.6: the larger sides of 1152 by 800 and 1280 by 720
    // give 1280 by 800.
    return glm::round(glm::max(Vec2(kDesignHeight * aspect, kDesignWidth / aspect), Vec2(kDesignWidth, kDesignHeight)));
}

Rect Letterbox(Vec2 designSize, Vec2 windowSize) {
    const float scale = std::min(windowSize.x / designSize.x, windowSize.y / designSize.y);
    // At least 1, since Window::ToDesign divides by this size.
    const Vec2 size = glm::max(glm::round(designSize * scale), 1.f);
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return {corner, corner + size};
}

}  // namespace ember
