/*
 * Builds the plate from shared HUD widgets once, then only changes what they show. The owner
 * pushes every value in: heroes and level through `ShowHeroes`, and bars as shares from 0 to 1.
 * `ResetHealth` sets the health bar at once, while the other bar methods slide.
 */
#include "battle/hud/hero_plate.h"

#include "core/tables/tables.h"
#include "engine/anim/still.h"

namespace ember {
namespace {

constexpr Color kBackdrop = Color::Hex(0xf0a982);
constexpr float kHealthSeconds = 0.5f, kExperienceSeconds = 0.3f, kGreyHealthSeconds = 0.2f;

const std::string& RigOf(const PlayerHeroInfor& hero) { return ShippedTables().evolveData.Of(hero.type).skeleton; }

}  // namespace

// Red rises over the upper half and green falls over the lower: 0.75 gives (0.5, 1, 0), 0.5 gives
// (1, 1, 0) and 0.25 gives (1, 0.5, 0). Only the top is capped, so `share` must lie within 0 to 1.
Color HealthColor(float share) { return {std::min(2 * (1 - share), 1.f), std::min(2 * share, 1.f), 0}; }

HeroPlate::HeroPlate(const Place& place) : Widget(place) {
    playerHealth_ = AddWidget<HealthBar>(object, "playerHealth", Place::TopLeft({80, -19}, {294, 26}), kWhite);
    playerExp_ = AddBar(object, "playerExp", Place::TopLeft({86, -48}, {230, 13}), theme::kBlue);

    mainAvt_ = AddFramedPortrait(object, "mainAvt", Place::TopLeft({0, 0}, {96, 96}), kBackdrop, theme::kGold);
    // The flare hangs from the portrait's parent, the rim, so that it grows from the whole frame.
    levelUpFx_ = AddFlare(*mainAvt_->object.Parent());
    Image& badge = AddImage(object, "levelBadge", Place::TopLeft({68, -64}, {34, 34}), "ui/frames#circle", theme::kInk);
    AddImage(badge, "ring", Place::Fill(), "ui/frames#thick_ring", theme::kGold);
    level_ = AddText(badge, "level", Place::Fill(3), "", theme::kCaption);

    swapBtn = AddWidget<CoolDownButton>(object, "swapBtn", Place::TopLeft({10, -108}, {68, 68}), "", theme::kLilac,
                                        std::vector{Key::Tab});
    supAvt_ = swapBtn->icon->object.AddChild("supAvt").Add<Portrait>(swapBtn->Size().x / 2 - 1);
    supAvt_->backdrop = kBackdrop;
    Image& arrows = AddImage(swapBtn, "arrows", Place::TopRight({14, 0}, {30, 30}), "ui/frames#circle", theme::kInk);
    AddImage(arrows, "icon", Place::Fill(5), "ui/icons#swap");
}

void HeroPlate::ShowHeroes(const PlayerHeroInfor& onField, const PlayerHeroInfor* benched) {
    mainAvt_->Show(RigOf(onField));
    level_->SetNumber(onField.level);
    // `benched` is null for a hero without a partner; the small portrait is then left as it was.
    if (benched) supAvt_->Show(RigOf(*benched));
}

void HeroPlate::ResetHealth(float share) {
    // This also empties the grey reserve, so `ShowGreyHealth` has to come afterwards if there is
    // any to show.
    playerHealth_->Reset(share);
    playerHealth_->fill->color = HealthColor(share);
}

void HeroPlate::ShowHealth(float share) {
    playerHealth_->SlideToShare(share, kHealthSeconds);
    // The colour takes its new value at once, while the bar is still sliding there.
    playerHealth_->fill->color = HealthColor(share);
}

void HeroPlate::ShowGreyHealth(float share) { playerHealth_->reserve->FillTo(share, kGreyHealthSeconds); }

void HeroPlate::ShowExperience(float share) { playerExp_->FillTo(share, kExperienceSeconds); }

void HeroPlate::ShowLevelUp(int level) {
    level_->SetNumber(level);
    PlayFlare(*levelUpFx_, theme::kGold);
}

}  // namespace ember
