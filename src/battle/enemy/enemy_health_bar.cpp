/*
 * Draws health as two layers over a frame: share_ jumps to the new value at once, while lingering_
 * follows later, so the strip between them shows what was lost. The figure's centre bone and alpha
 * are read at each drawing.
 */
#include "battle/enemy/enemy_health_bar.h"

#include "engine/anim/rig.h"
#include "engine/anim/skeleton.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

constexpr Color kFrame = Color::Hex(0x0d0b1a), kLost = Color::Hex(0xf4efe6), kHealth = Color::Hex(0xff5a36);
constexpr float kBorder = 0.025f;
constexpr float kSlant = 0.45f;
constexpr float kLingerSeconds = 0.25f, kDrainSeconds = 0.3f;
constexpr float kIgnoredLift = 0.15f;  // A stride or a breath does not shake the bar.

}  // namespace

// The figure is held by reference and must outlive the bar. Its pose at this moment sets the
// resting height for good.
EnemyHealthBar::EnemyHealthBar(Vec2 size, const Skeleton& figure)
    : size_(size), figure_(figure), restingHeight_(FigureHeight()) {}

float EnemyHealthBar::FigureHeight() const {
    const int center = figure_.GetRig().centerBone;
    return center < 0 ? 0 : figure_.BonePosition(BoneId{center}).y;
}

void EnemyHealthBar::Fill() {
    CancelTimers();
    share_ = lingering_ = 1;
    object.Show();
}

void EnemyHealthBar::SetShare(float share) {
    share_ = Clamp01(share);
    CancelTimers();
    TweenField(*this, lingering_, share_, kDrainSeconds).SetDelay(kLingerSeconds);
}

void EnemyHealthBar::Draw(Painter& painter) const {
    // With the centre bone 0.5 above rest the bar rises by 0.35; a crouch gives a negative value,
    // which is cut to 0.
    const float lift = std::max(FigureHeight() - restingHeight_ - kIgnoredLift, 0.f);
    const Affine slanted{{1, 0}, {kSlant, 1}, object.Position() + Vec2{0, lift}};
    const Rect full = Rect::Centered({0, 0}, size_);
    // The left edge stays put: at width 2 and share 0.25 the part runs from -1 to -0.5.
    const auto upTo = [&](float share) { return Rect{full.min, {full.min.x + size_.x * share, full.max.y}}; };
    const float alpha = figure_.color.a;
    painter.FillRect(full.Expanded(kBorder), kFrame.Faded(alpha), slanted);
    painter.FillRect(upTo(lingering_), kLost.Faded(alpha), slanted);
    painter.FillRect(upTo(share_), kHealth.Faded(alpha), slanted);
}

}  // namespace ember
