/*
 * Builds the parts of the picture once, then shows a few of them at a time: ShowGoods, ShowOneHero
 * and ShowShards each hide everything before they turn on what they need. For goods, exactly two
 * heroes make a pair; otherwise an icon stands in the rays, and without an icon the heroes' faces
 * form a ring. The faces of the ring are made on demand and kept for later pictures.
 */
#include "menu/store/goods_art.h"

#include "core/helpers/rotate_object.h"
#include "core/tables/tables.h"
#include "engine/anim/rig.h"
#include "engine/anim/skeleton.h"
#include "menu/common/flourish.h"
#include "menu/shell/hero_looks.h"

namespace ember {
namespace {

constexpr float kRaysDegreesPerSecond = 7;
constexpr float kPairSpread = 32, kPairScale = 0.86f;
constexpr Vec2 kCircleCentre{0, 100};
constexpr float kFaceSize = 80;

}  // namespace

GoodsArt::GoodsArt(const Place& place, float feet, float stature) : HeroShowcase(place, feet, stature) {
    rays_ = AddImage(Ground(), "rays", Place::Center({0, 84}, {400, 400}), "ui/frames#rays");
    rays_->additive = 1;
    rays_->object.Add<RotateObject>(kRaysDegreesPerSecond);
    icon_ = AddImage(Ground(), "icon", Place::Center({0, 82}, {220, 220}));
    face_ = AddWidget<Avatar>(Ground(), "face", Place::Center({0, 112}, {150, 150}), theme::kGold);
    shard_ = AddImage(Ground(), "shard", Place::Center({46, 44}, {100, 100}));
    // Back to back, so that neither's weapon hides the other.
    for (float side = -1; auto& member : pair_) {
        member = AddFigure(Ground(), "member", Place::Center({side * kPairSpread, 0}, {0, 0}), kPairScale);
        // The scale takes the old side and flips it for the next round, so the first member stands
        // at -32 with scale -1 and the second at 32 with scale 1. This must follow the line above,
        // which reads the same side.
        member->object.SetLocalScale({std::exchange(side, -side), 1});
    }
    circle_ = AddWidget(Ground(), "circle", Place::Center(kCircleCentre, {0, 0}));
    burst_ = AddWidget<Flourish>(Ground(), "burst", Place::Center({0, 80}, {0, 0}), "ui/menu#unlock");
}

void GoodsArt::ShowGoods(const Goods& goods, std::span<const HeroType> heroes) {
    HideAll();
    SetTint(goods.tint);
    // Tested before the icon, so two heroes win over an icon that the goods may also have.
    if (heroes.size() == pair_.size()) return ShowPair(heroes);
    ShowRays(goods.tint);
    if (goods.icon.empty()) return ShowCircle(heroes);
    icon_->SetPicture(goods.icon);
    icon_->Show();
}

void GoodsArt::ShowOneHero(HeroType hero) {
    HideAll();
    moon_->Show();
    figure->object.Show();
    ShowHero(hero);
}

void GoodsArt::ShowShards(const HeroPack& shards) {
    HideAll();
    // The hero's own accent colours both the scene and the rays, where goods bring a tint of their
    // own.
    const Color accent = Rig::Get(ShippedTables().evolveData.Of(shards.heroReward).skeleton).Accent();
    SetTint(accent);
    ShowRays(accent);
    face_->ShowHero(shards.heroReward);
    face_->Show();
    shard_->SetPicture(shards.icon);
    shard_->Show();
}

void GoodsArt::Celebrate() { burst_->Play(); }

// The burst is not among the parts hidden here, as it plays on its own.
void GoodsArt::HideAll() {
    for (const Ref<Image>& part : {moon_, rays_, icon_, shard_}) part->Hide();
    face_->Hide();
    figure->object.Hide();
    for (const Ref<Skeleton>& member : pair_) member->object.Hide();
    for (const Ref<Avatar>& face : faces_) face->Hide();
}

void GoodsArt::ShowRays(Color tint) {
    rays_->color = tint.WithAlpha(0.55f);
    rays_->Show();
}

void GoodsArt::ShowPair(std::span<const HeroType> heroes) {
    moon_->Show();
    for (size_t i = 0; i < pair_.size(); ++i) {
        pair_[i]->object.Show();
        ShowHeroFigure(*pair_[i], heroes[i]);
    }
}

/// Their faces in a ring, each touching its neighbours.
void GoodsArt::ShowCircle(std::span<const HeroType> heroes) {
    const float step = 360.f / heroes.size();
    // Neighbours on a ring are 2 * radius * sin(step / 2) apart, and this makes that one face
    // width. Six heroes give a step of 60 and a radius of 40 / 0.5 = 80.
    const float radius = kFaceSize / 2 / Direction(step / 2).y;
    for (size_t i = 0; i < heroes.size(); ++i) {
        // Faces from an earlier, larger ring stay in the list, hidden by HideAll, so a new one is
        // needed only past its end.
        if (i == faces_.size()) {
            faces_.emplace_back(AddWidget<Avatar>(circle_, "face", Place::Sized(kFaceSize, kFaceSize), theme::kGold));
        }
        faces_[i]->SetAnchoredPosition(Direction(90 - step * i) * radius);
        faces_[i]->ShowHero(heroes[i]);
        faces_[i]->Show();
    }
}

}  // namespace ember
