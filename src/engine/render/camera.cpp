/*
 * Works out the view's size and scale from the screen, and runs the tween that shakes it.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"

namespace ember {

void Camera::Shake(float reach, float seconds) {
    constexpr Vec2 kRadiansPerSecond{67, 89};
    // Two tweens would both write shakeOffset, so the old one stops first.
    shake_.Kill();
    shake_ = TweenProgress(seconds, [=, this](float t) {
        const Vec2 phase = kRadiansPerSecond * (t * seconds);
        shakeOffset = Vec2(std::sin(phase.x) / 2, std::cos(phase.y)) * (reach * (1 - t));
    });
    shake_.SetEase(Ease::Linear).SetRealTime();
}

Vec2 Camera::HalfSize() const { return {orthographicSize * ScreenSize().x / ScreenSize().y, orthographicSize}; }

float Camera::Zoom() const { return ScreenSize().y / (2 * orthographicSize); }

}  // namespace ember
