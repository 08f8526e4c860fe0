#pragma once

#include <array>
#include <span>

#include "menu/common/hero_showcase.h"
#include "menu/store/store_tables.h"

namespace ember {

class Avatar;
class Flourish;

/// The picture of something for sale, on the heroes' crag: a treasure in turning rays, a hero, or several.
class GoodsArt final : public HeroShowcase {
public:
    GoodsArt(const Place& place, float feet, float stature);

    /// The goods' icon or, if they have none, these heroes.
    void ShowGoods(const Goods& goods, std::span<const HeroType> heroes = {});
    void ShowOneHero(HeroType hero);
    /// The hero's face behind its shard.
    void ShowShards(const HeroPack& shards);
    /// A burst of light, for goods that are granted without a popup.
    void Celebrate();

private:
    void HideAll();
    void ShowRays(Color tint);
    void ShowPair(std::span<const HeroType> heroes);
    void ShowCircle(std::span<const HeroType> heroes);

    Ref<Image> rays_, icon_, shard_;
    Ref<Avatar> face_;
    std::array<Ref<Skeleton>, 2> pair_;
    Ref<Widget> circle_;
    std::vector<Ref<Avatar>> faces_;
    Ref<Flourish> burst_;
};

}  // namespace ember
