#include "battle/enemy/enemy_health_bar.h"

#include "engine/render/painter.h"

namespace ember {
namespace {

constexpr Color kFrame = Color::Hex(0x0d0b1a), kLost = Color::Hex(0xf4efe6), kHealth = Color::Hex(0xff5a36);
constexpr float kBorder = 0.025f;
constexpr float kSlant = 0.45f;
constexpr float kLingerSeconds = 0.25f, kDrainSeconds = 0.3f;

}  // namespace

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
    const Affine slanted{{1, 0}, {kSlant, 1}, object.Position()};
    const Rect full = Rect::Centered({0, 0}, size_);
    const auto upTo = [&](float share) { return Rect{full.min, {full.min.x + size_.x * share, full.max.y}}; };
    const float alpha = figure_.color.a;
    painter.FillRect(full.Expanded(kBorder), kFrame.Faded(alpha), slanted);
    painter.FillRect(upTo(lingering_), kLost.Faded(alpha), slanted);
    painter.FillRect(upTo(share_), kHealth.Faded(alpha), slanted);
}

}  // namespace ember
