#include "bosses/b9/b9_objects.h"
#include "bosses/b9/b9_play_animation.h"
#include "bosses/boss_test.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

class B9 : public BossTest {};

TEST_F(B9, ATurretTakesThreeHitsWhateverTheirDamage) {
    EnterArena();
    Enemy& boss = Puppet("B9");
    auto& turret = EnemyObjPooler::ins->GetObject<B9_U_Skill1>(EnemyObjType::B9_U_Skill1, {4, 3});
    const int counted = B9_PlayAnimation::USungCount;
    turret.OnInstance(Driver(boss).object.Get<B9_PlayAnimation>(), {4, Resolution::Ins->groundY});
    for (const float damage : {1.f, 1000.f}) {
        turret.TakenDamage(damage, EffectType::None);
        EXPECT_FALSE(turret.IsDeath());
    }
    turret.TakenDamage(1, EffectType::None);
    EXPECT_TRUE(turret.IsDeath());
    EXPECT_FALSE(turret.object.IsActive());
    EXPECT_EQ(B9_PlayAnimation::USungCount, counted - 1);
}

}  // namespace
}  // namespace ember
