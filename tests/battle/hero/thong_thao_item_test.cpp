/*
 * Runs the mastery emblem through its three animations in a bare world, with nothing but the pools
 * and the emblem's registration, both of which must come before the first GetObject.
 */
#include "battle/hero/thong_thao_item.h"

#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "engine/anim/skeleton.h"

namespace ember {
namespace {

TEST(MasteryEmblem, EveryLevelLandsHoversAndLeavesAndASecondShowingStartsOver) {
    World world;
    Instantiate("pools", AddPoolers);
    RegisterMasteryEmblem();
    for (int level = 1; level <= 8; ++level) {
        auto& emblem = PlayerObjPooler::ins->GetObject<ThongThaoItem>(PlayerCompositeType::Expert, {0, 0});
        const Skeleton& skeleton = emblem.object.Get<Skeleton>();
        emblem.OnInstance(level);
        // The intro plays at 0.8 of its speed, so a clip of 1 s takes 1.25 s.
        const float intro = skeleton.Duration(ThongThaoItem::kIntro) / 0.8f;
        world.Run(intro + 0.5f);

        emblem.OnInstance(level);
        EXPECT_EQ(skeleton.CurrentName(0), ThongThaoItem::kIntro);
        // An end left over from the first showing would come timeTT - 0.5 s into the second, well
        // before this check, and the loop would be gone.
        world.Run(intro + emblem.timeTT - 0.05f);
        EXPECT_EQ(skeleton.CurrentName(0), ThongThaoItem::kLoop);
        world.Run(0.15f);
        EXPECT_EQ(skeleton.CurrentName(0), ThongThaoItem::kOutro);
        world.Run(0.5f);
        EXPECT_FALSE(emblem.object.IsActive());
    }
}

}  // namespace
}  // namespace ember
