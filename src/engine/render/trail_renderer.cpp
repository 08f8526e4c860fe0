/*
 * Keeps the object's recent positions, newest first, with their ages, and draws them as a ribbon
 * that narrows and fades towards its tail. Each update ages and drops points before it moves the
 * head.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace ember {

TrailRenderer::TrailRenderer(float seconds, float width, Color tint)
    : seconds(seconds), width(width), picture_(FindPicture("effects/shapes#ribbon")) {
    color = tint;
    sortingOrder = kEffectOrder - 1;
}

void TrailRenderer::LateUpdate() {
    for (size_t i = 0; i < count_; ++i) points_[i].age += DeltaTime();
    while (count_ > 0 && points_[count_ - 1].age > seconds) --count_;

    // The head follows the object, and is left behind only as often as lets the points span the whole tail.
    if (count_ < 2 || points_[1].age >= 2 * seconds / kMaxPoints) {
        // At the limit the count stays, and the shift pushes the oldest point out.
        count_ = std::min(count_ + 1, kMaxPoints);
        std::shift_right(points_.begin(), points_.begin() + count_, 1);
    }
    points_[0] = {object.Position(), 0};
}

void TrailRenderer::Draw(Painter& painter) const {
    if (count_ < 2) return;
    std::array<Vertex, 2 * kMaxPoints> strip;
    for (size_t i = 0; i < count_; ++i) {
        const Vec2 heading = points_[i > 0 ? i - 1 : i].position - points_[std::min(i + 1, count_ - 1)].position;
        // With `seconds` at 0.4, a point aged 0.1 keeps 0.75 of both width and opacity.
        const float left = 1 - points_[i].age / seconds;
        const Vec2 side = Perpendicular(Normalized(heading)) * (width * painter.Unit() * left / 2);
        strip[2 * i] = {points_[i].position + side, {0.5f, 1}, kWhite.WithAlpha(left)};
        strip[2 * i + 1] = {points_[i].position - side, {0.5f, 0}, kWhite.WithAlpha(left)};
    }
    // The loop filled two vertices a point, and the array beyond them must not be drawn.
    painter.DrawStrip(&picture_, std::span{strip}.first(2 * count_), {color, glow});
}

}  // namespace ember
