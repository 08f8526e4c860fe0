#include "engine/render/camera.h"

#include "engine/platform/screen.h"

namespace ember {

Vec2 Camera::HalfSize() const { return {orthographicSize * ScreenSize().x / ScreenSize().y, orthographicSize}; }

float Camera::Zoom() const { return ScreenSize().y / (2 * orthographicSize); }

}  // namespace ember
