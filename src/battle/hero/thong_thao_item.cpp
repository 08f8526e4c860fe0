/*
 * Plays the emblem's three animations in turn on one track. The end of the intro starts the loop,
 * a timer ends the loop, and the end of the outro hides the object, which returns it to its pool.
 */
#include "battle/hero/thong_thao_item.h"

#include "core/pools/player_composite_type.h"
#include "core/pools/templates.h"
#include "core/tables/tables.h"
#include "engine/anim/skeleton.h"

namespace ember {
namespace {

constexpr float kIntroSpeed = 0.8f;
constexpr float kBattleScale = 0.85f;

}  // namespace

void ThongThaoItem::OnInstance(int level) {
    // A hover timer left from an earlier showing would otherwise send the new emblem off early.
    CancelTimers();
    skeleAnim_.SetRig(ShippedTables().expertData.data.at(level - 1).skeleton);
    TrackEntry& intro = skeleAnim_.SetAnimation(0, kIntro, false);
    intro.timeScale = kIntroSpeed;
    intro.onComplete = [this](TrackEntry&) { Hover(); };
}

void ThongThaoItem::Hover() {
    skeleAnim_.SetAnimation(0, kLoop, true);
    DelayedCall(timeTT, [this] { Leave(); });
}

void ThongThaoItem::Leave() {
    skeleAnim_.SetAnimation(0, kOutro, false).onComplete = [this](TrackEntry&) { object.Hide(); };
}

void RegisterMasteryEmblem() {
    Templates::Add(PlayerCompositeType::Expert, [](Object& object) {
        auto& skeleton = object.Add<Skeleton>();
        skeleton.scale = kBattleScale;
        skeleton.sortingOrder = kEffectOrder;
        object.Add<ThongThaoItem>(skeleton);
    });
}

}  // namespace ember
