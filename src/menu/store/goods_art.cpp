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

/// Where one of a band stands. Those on the left face left, so that weapons point outward and hide nobody.
struct Stand {
    Vec2 feet;
    float scale;
};

/// From back to front, for bands of two to five.
const std::vector<Stand> kStands[] = {
    {{{-34, 0}, 0.95f}, {{34, 0}, 0.95f}},
    {{{-56, 3}, 0.74f}, {{56, 3}, 0.74f}, {{0, -3}, 0.9f}},
    {{{-72, 3}, 0.66f}, {{72, 3}, 0.66f}, {{-25, -3}, 0.82f}, {{25, -3}, 0.82f}},
    {{{-78, 3}, 0.58f}, {{78, 3}, 0.58f}, {{-43, 0}, 0.7f}, {{43, 0}, 0.7f}, {{0, -4}, 0.84f}},
};

}  // namespace

GoodsArt::GoodsArt(const Place& place, float feet, float stature) : HeroShowcase(place, feet, stature) {
    rays_ = AddImage(Ground(), "rays", Place::Center({0, 84}, {400, 400}), "ui/frames#rays");
    rays_->additive = 1;
    rays_->object.Add<RotateObject>(kRaysDegreesPerSecond);
    icon_ = AddImage(Ground(), "icon", Place::Center({0, 82}, {220, 220}));
    face_ = AddWidget<Avatar>(Ground(), "face", Place::Center({0, 112}, {150, 150}), theme::kGold);
    shard_ = AddImage(Ground(), "shard", Place::Center({46, 44}, {100, 100}));
    bandRoot_ = AddWidget(Ground(), "band");
    burst_ = AddWidget<Flourish>(Ground(), "burst", Place::Center({0, 80}, {0, 0}), "ui/menu#unlock");
}

void GoodsArt::ShowGoods(const Goods& goods, std::span<const HeroType> heroes) {
    HideAll();
    SetTint(goods.tint);
    if (goods.icon.empty()) return ShowBand(heroes);
    ShowRays(goods.tint);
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
    const Color accent = Rig::Get(ShippedTables().evolveData.Of(shards.heroReward).skeleton).Accent();
    SetTint(accent);
    ShowRays(accent);
    face_->ShowHero(shards.heroReward);
    face_->Show();
    shard_->SetPicture(shards.icon);
    shard_->Show();
}

void GoodsArt::Celebrate() { burst_->Play(); }

void GoodsArt::HideAll() {
    for (const Ref<Image>& part : {moon_, rays_, icon_, shard_}) part->Hide();
    face_->Hide();
    figure->object.Hide();
    for (const Ref<Skeleton>& member : band_) member->object.Hide();
}

void GoodsArt::ShowRays(Color tint) {
    rays_->color = tint.WithAlpha(0.55f);
    rays_->Show();
}

void GoodsArt::ShowBand(std::span<const HeroType> heroes) {
    moon_->Show();
    const std::vector<Stand>& stands = kStands[std::min(heroes.size() - 2, std::size(kStands) - 1)];
    while (band_.size() < stands.size()) band_.emplace_back(AddFigure(bandRoot_, "member", Place::Sized(0, 0), 1));
    for (size_t i = 0; i < stands.size(); ++i) {
        Skeleton& member = *band_[i];
        member.object.Show();
        member.object.Get<Widget>().SetAnchoredPosition(stands[i].feet);
        member.object.SetLocalScale({stands[i].feet.x < 0 ? -stands[i].scale : stands[i].scale, stands[i].scale});
        ShowHeroFigure(member, heroes[i]);
    }
}

}  // namespace ember
