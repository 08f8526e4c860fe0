#include "battle/hud/boss_bar.h"

#include "engine/anim/still.h"

namespace ember {
namespace {

constexpr float kAppearSeconds = 0.5f, kHealthSeconds = 0.2f;
/// How long an emptied bar stays before it fades, so that the blow that felled the boss is seen to drain it.
constexpr float kEmptyShownSeconds = 0.6f;

}  // namespace

BossBar::BossBar(const Place& place) : Widget(place) {
    const float height = Size().y;
    health_ =
        AddWidget<HealthBar>(object, "bossHealthImage", Place::Inset(height - 12, 32, 0, 12), Color::Hex(0xe81c10));
    name_ = AddText(object, "bossName", Place::Inset(height + 8, 0, 0, 38), "", theme::kHeading.Size(24).Left());
    bossAvartar_ = AddFramedPortrait(object, "bossAvartar", Place::Left({0, 0}, Vec2(height)), Color::Hex(0xd9705f),
                                     theme::kEmber);
}

void BossBar::Open(std::string_view rig, std::string_view name, float share) {
    bossAvartar_->Show(rig);
    name_->SetText(name);
    health_->Reset(share);
    opacity = 0;
    Show();
    FadeTo(1, kAppearSeconds);
}

void BossBar::ShowHealth(float share) {
    health_->SlideToShare(Clamp01(share), kHealthSeconds);
    // A fallen boss's bar would read as a boss still on the field while the rest of its level is fought.
    if (share <= 0) FadeTo(0, kAppearSeconds).SetDelay(kEmptyShownSeconds).OnComplete([this] { Hide(); });
}

}  // namespace ember
