/*
 * Dresses full figures and round portraits for a hero. Both find their rig through RigOf, so a
 * hero has the same rig in either form.
 */
#include "menu/shell/hero_looks.h"

#include "core/save/game_manager.h"
#include "core/screen/hero_skins.h"
#include "core/screen/widgets.h"
#include "core/tables/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/still.h"

namespace ember {
namespace {

constexpr Color kAvatarBackdrop = Color::Hex(0xf0a982);

const std::string& RigOf(HeroType hero) { return ShippedTables().evolveData.Of(hero).skeleton; }

}  // namespace

void ShowHeroFigure(Skeleton& figure, HeroType hero) {
    // The rig goes first, since the animation and the skin are looked up in it by name.
    figure.SetRig(RigOf(hero));
    figure.SetAnimation(0, "idle", true);
    figure.SetSkin(kHeroSkins.at(GameManager::ins->colorCharacter));
    figure.SetToSetupPose();
}

Avatar::Avatar(const Place& place, Color ring) : Widget(place) {
    AddImage(object, "rim", Place::Fill(), "ui/frames#circle", theme::kInk);
    // Sized from the widget's width, so the place needs a fixed size: a width of 86 gives 36.12,
    // and one of 44 gives 18.48. Rim, portrait and ring are added from back to front.
    portrait_ = object.AddChild("portrait").Add<Portrait>(Size().x * 0.42f);
    portrait_->backdrop = kAvatarBackdrop;
    AddImage(object, "ring", Place::Fill(Size().x * 0.03f), "ui/frames#thick_ring", ring);
}

void Avatar::ShowHero(HeroType hero) { portrait_->Show(RigOf(hero), "idle"); }

}  // namespace ember
