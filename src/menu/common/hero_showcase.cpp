/*
 * Builds a scene of a hero on a landscape, then colours and sizes it to suit the hero. Figure and
 * land hang from one ground widget, so the single scale that Fit sets resizes them together.
 * ShowHero changes figure, light and scale, while SetTint lights the scene for no hero at all.
 */
#include "menu/common/hero_showcase.h"

#include <optional>

#include "core/save/game_manager.h"
#include "engine/anim/rig.h"
#include "engine/anim/skeleton.h"
#include "menu/shell/hero_looks.h"

namespace ember {

constexpr float kHeroHeight = 155;
constexpr float kHeroWidth = 218;  // With a weapon held out.
/// The solid frame is opaque but for its cut corners.
constexpr float kCutCorner = 12;

/// How much further than most a hero reaches, as a share of the measures above: the Valkyrie's antlers and bow held
/// high, and Pykel's harpoon, would touch the buttons beside them.
constexpr struct {
    HeroType hero;
    float reach;
} kLongReaches[] = {{HeroType::Valkyrie, 1.14f}, {HeroType::Pykel, 1.12f}};

// An empty `hero` equals no entry of the table and so gets 1.
float Reach(std::optional<HeroType> hero) {
    for (const auto& [longer, reach] : kLongReaches) {
        if (hero == longer) return reach;
    }
    return 1;
}

HeroShowcase::HeroShowcase(const Place& place, float feet, float stature)
    : Image(place, theme::kSolidFrame), stature_(stature) {
    opaqueInside = kCutCorner;
    Widget& view = AddWidget(object, "view", Place::Fill(2));
    view.masks = true;
    ground_ = AddWidget(view, "ground", Place{.anchor = {0.5f, feet}});
    haze_ = AddWash(ground_, "haze", Place::Center({0, 60}, {560, 380}), "ui/frames#glow", kWhite);
    moon_ = AddImage(ground_, "moon", Place::Center({0, 96}, {196, 196}), "ui/showcase#moon");
    peaks_ = AddImage(ground_, "peaks", Place::Center({0, 0}, {720, 160}), "ui/showcase#peaks");
    crag_ = AddImage(ground_, "crag", Place::Center({0, -30}, {300, 80}), "ui/showcase#crag");
    figure = AddFigure(ground_, "figure", Place::Center({0, 0}, {0, 0}), 1);
    edge_ = AddOutline(object, "edge", Place::Fill());
}

void HeroShowcase::OnEnable() {
    Image::OnEnable();
    Fit();
}

void HeroShowcase::Fit() {
    // The tighter of height and width decides. In a frame 400 wide and 310 high with stature 0.5,
    // height gives 1 and width about 1.83, so the scale is 1, or about 0.88 for the Valkyrie.
    const float scale = std::min(Size().y * stature_ / kHeroHeight, Size().x / kHeroWidth) / Reach(shown_);
    ground_->object.SetLocalScale(scale);
}

void HeroShowcase::Update() {
    const int skin = GameManager::ins->colorCharacter;
    // The new skin is stored even while no hero is shown, and each change redraws the figure once.
    if (std::exchange(skin_, skin) != skin && shown_) ShowHeroFigure(*figure, *shown_);
}

void HeroShowcase::ShowHero(HeroType hero) {
    if (std::exchange(shown_, hero) == hero) return;
    ShowHeroFigure(*figure, hero);
    // The accent is read from the figure's rig, so the figure must change first.
    Light(figure->GetRig().Accent());
    Fit();
}

void HeroShowcase::SetTint(Color tint) {
    // With no hero remembered, Update leaves the figure alone, and the next ShowHero does its full
    // work even for the same hero.
    shown_.reset();
    Light(tint);
    Fit();
}

void HeroShowcase::Light(Color accent) {
    color = Lerp(theme::kPanel, accent, 0.16f);
    haze_->color = Lerp(accent, theme::kPaper, 0.3f);
    moon_->color = Lerp(accent, theme::kPaper, 0.72f);
    peaks_->color = Lerp(theme::kPanel, accent, 0.3f);
    crag_->color = Lerp(theme::kLilac, accent, 0.5f);
    edge_->color = Lerp(theme::kEdge, accent, 0.35f);
}

}  // namespace ember
