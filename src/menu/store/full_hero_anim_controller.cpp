/*
 * Moves two strips of hero pennants across a masked widget in an endless loop. Start builds one
 * strip from each half of the hero table; Update shifts both and sends a strip that has passed the
 * right edge back to the left of the other.
 */
#include "menu/store/full_hero_anim_controller.h"

#include <span>

#include "core/screen/widgets.h"
#include "core/tables/tables.h"
#include "engine/anim/rig.h"
#include "engine/anim/still.h"

namespace ember {
namespace {

constexpr float kPitch = 170;
constexpr Vec2 kPennantSize{220, 330};
constexpr float kFigureScale = 1.25f;

/// All the pennants come first, so that a weapon may reach over the neighbour's.
Widget& AddStrip(Host banner, std::string name, std::span<const HeroEvolveInfor> heroes) {
    Widget& strip = AddWidget(banner, std::move(name), Place::LeftBand(kPitch * heroes.size()));
    // Positions count from the strip's centre: four heroes make 680, so the first stands at -255
    // and the last at 255.
    const auto xOf = [&](size_t i) { return kPitch * (i + 0.5f) - strip.Size().x / 2; };
    for (size_t i = 0; i < heroes.size(); ++i) {
        const Color tint = Lerp(Rig::Get(heroes[i].skeleton).Accent(), theme::kPaper, 0.5f);
        AddImage(strip, "pennant", Place::Center({xOf(i), 0}, kPennantSize), "store/goods#pennant", tint);
    }
    for (size_t i = 0; i < heroes.size(); ++i) {
        Object& figure = AddWidget(strip, "figure", Place::Bottom({xOf(i) - 20, 62}, {0, 0})).object;
        figure.Add<Still>(heroes[i].skeleton, "idle");
        figure.SetLocalScale(kFigureScale);
        AddText(strip, "name", Place::Bottom({xOf(i) - 22, 12}, {kPitch - 24, 34}), NameOf(heroes[i].type),
                theme::kHeading.Size(26));
    }
    return strip;
}

}  // namespace

FullHeroAnimController::FullHeroAnimController(const Place& place) : Widget(place) { masks = true; }

// Not built until it is first shown: it reads every hero's rig, which would slow each launch.
void FullHeroAnimController::Start() {
    const std::span<const HeroEvolveInfor> heroes = ShippedTables().evolveData.infors;
    // With an odd count the second strip gets the extra hero: 7 splits into 3 and 4.
    i1 = AddStrip(object, "i1", heroes.first(heroes.size() / 2));
    i2 = AddStrip(object, "i2", heroes.subspan(heroes.size() / 2));
    i2->SetAnchoredPosition({-i2->Size().x, 0});
}

void FullHeroAnimController::Update() {
    const float maxPosX = Size().x + kPitch / 2;  // A pennant leans out past its strip.
    for (const Ref<Widget>& strip : {i1, i2}) {
        strip->SetAnchoredPosition(strip->AnchoredPosition() + Vec2{moveSpeed * DeltaTime(), 0});
    }
    // Runs after both strips have moved; measured against one not yet moved, the join would be a
    // step off.
    for (const auto& [strip, other] : {std::pair{i1, i2}, std::pair{i2, i1}}) {
        if (strip->AnchoredPosition().x <= maxPosX) continue;
        // With the other strip at 300 and this one 680 wide, it goes to -380 and ends where the
        // other begins.
        strip->SetAnchoredPosition(other->AnchoredPosition() - Vec2{strip->Size().x, 0});
    }
}

}  // namespace ember
