/*
 * Builds the wheel and moves it as the controller asks. Only `mainFrame` turns, with the sectors
 * as its children; the rim, lamps, pointer and highlight stand still, so the winning sector has to
 * be brought to the top. A spin calls `BeginTurn`, then `SetAngle` over and over, `EndTurn` before
 * the wheel settles, and `Celebrate` once it rests.
 */
#include "menu/daily/lucky_wheel.h"

#include <cmath>

#include "core/screen/widgets.h"
#include "menu/common/flourish.h"
#include "menu/daily/lamp_ring.h"
#include "menu/daily/spin_rules.h"

namespace ember {
namespace {

constexpr float kIdleBlink = 0.6f, kTurningBlink = 0.09f;
constexpr float kSparksFade = 1.3f;
constexpr float kIconRadius = 178, kCaptionRadius = 126;
constexpr float kLampRadius = 250;  // On the sockets of the rim's picture.
constexpr float kPegContact = 9;    // For how many of the wheel's degrees a peg holds the pointer aside.
constexpr float kPointerFlick = 26;

struct SectorFace {
    std::string_view icon;
    std::string caption;
};

SectorFace FaceOf(SpinPrize prize) {
    const auto times = [](int count) { return "x" + std::to_string(count); };
    switch (prize) {
        case SpinPrize::FewCoins: return {"items/loot#coins1", std::to_string(kSpinFewCoins)};
        case SpinPrize::Shards: return {"items/loot#random_shard", times(kSpinShards)};
        case SpinPrize::Gear: return {"items/gear#weapon11", "GEAR"};
        case SpinPrize::ManyCoins: return {"items/loot#coins3", std::to_string(kSpinManyCoins)};
        case SpinPrize::Bundle: return {"ui/daily#present", "BUNDLE"};
        case SpinPrize::ExpCards: return {"items/loot#exp_card", times(kSpinExpCards)};
        case SpinPrize::Gems: return {"items/loot#gems2", times(kSpinGems)};
        case SpinPrize::GearSet: break;
    }
    // `GearSet` is handled after the switch, so that every path returns a face.
    return {"items/loot#chest_open", "GEAR SET"};
}

void AddSector(Host wheel, SpinPrize prize) {
    const SectorFace face = FaceOf(prize);
    Widget& sector = AddWidget(wheel, std::string(NameOf(prize)));
    // Each sector is laid out at the top and then turned clockwise into place. Sector 2 goes to
    // -90 degrees, so turning the frame by 90 brings it upright under the pointer.
    sector.object.SetLocalRotation(static_cast<int>(prize) * -kSectorDegrees);
    AddImage(sector, "icon", Place::Center({0, kIconRadius}, {92, 80}), face.icon);
    AddText(sector, "caption", Place::Center({0, kCaptionRadius}, {86, 30}), face.caption, theme::kHeading.Size(24));
}

}  // namespace

LuckyWheel::LuckyWheel(const Place& place) : Widget(place) {
    AddAmbience(object, {0, 0}, "ui/daily#wheel_glow");
    mainFrame = AddImage(object, "mainFrame", Place::Fill(), "ui/daily#sectors");
    for (const SpinPrize prize : EnumValues<SpinPrize>()) AddSector(mainFrame, prize);
    AddImage(object, "rim", Place::Fill(), "ui/daily#rim");

    selected_ = AddImage(object, "selected", Place::Fill(), "ui/daily#selected");
    selected_->Hide();
    lamps_ = AddWidget<LampRing>(object, "lamps", Place::Fill(), "ui/daily#bulb", kLampRadius, kDiameter);
    lamps_->blinkSeconds = kIdleBlink;

    pointer_ = AddImage(object, "pointer", Place::Center({0, 262}, {120, 120}), "ui/daily#pointer");
    fx_ = AddAmbience(object, {0, 0}, "ui/daily#wheel_sparks");
    fx_->Hide();
    winFx_ = AddWidget<Flourish>(object, "winFx", Place::Center({0, kIconRadius}, {0, 0}), "ui/daily#confetti");
}

void LuckyWheel::SetAngle(float degrees) {
    mainFrame->object.SetLocalRotation(degrees);
    // Pegs stand on the sector edges. The remainder is the distance from the nearest sector's
    // centre, at most 22.5, and `fromPeg` is what is left to the edge. At 20 degrees that is 2.5,
    // and the pointer leans 26 * (1 - 2.5 / 9), about 18.8; at 0 it hangs straight.
    const float fromPeg = kSectorDegrees / 2 - std::abs(std::remainder(degrees, kSectorDegrees));
    pointer_->object.SetLocalRotation(kPointerFlick * std::max(1 - fromPeg / kPegContact, 0.f));
}

void LuckyWheel::BeginTurn() {
    selected_->Hide();
    fx_->Show();
    // The last `EndTurn` faded the sparks to 0, so they must be made opaque again.
    fx_->FadeTo(1, 0);
    // The pace is set before the restart, so the first wait is already a short one. `EndTurn` does
    // not restart, and the lamps slow down from their next flip.
    lamps_->blinkSeconds = kTurningBlink;
    lamps_->StartBlinking();
}

void LuckyWheel::EndTurn() {
    fx_->FadeTo(0, kSparksFade).OnComplete([this] { fx_->Hide(); });
    lamps_->blinkSeconds = kIdleBlink;
}

void LuckyWheel::Celebrate() {
    // The highlight is set even on a closed popup, so it is there on reopening, while the confetti
    // needs an active wheel.
    selected_->Show();
    if (object.IsActive()) winFx_->Play();
}

}  // namespace ember
