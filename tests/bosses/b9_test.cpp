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

TEST_F(B9, TheBombBurstsThreeTimesInTheCampaignAndFiveInBossMode) {
    using enum GameMode;
    const struct {
        GameMode mode;
        int bursts;
        float friction;
    } cases[] = {{CampaignMode, 3, 0.85f}, {BossMode, 5, 0.92f}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(NameOf(expected.mode));
        EnterField(expected.mode);
        auto& bomb = EnemyObjPooler::ins->GetObject<B9_Boom>(EnemyObjType::B9_Boom, {0, 2});
        bomb.OnInstance(Normalized(Vec2{1, 1}));
        EXPECT_FLOAT_EQ(bomb.friction, expected.friction);
        ASSERT_TRUE(game.WaitFor([&] { return !bomb.object.IsActive(); }, 20));
        EXPECT_EQ(bomb.count, expected.bursts);
        EnemyObjPooler::ins->HideAll();
    }
}

TEST_F(B9, ALaserTriangleHitsAHeroInsideItOncePerHalfSecond) {
    EnterArena();
    MakeTough(Hero());
    Hero().WarpTo(0);
    Enemy& boss = Puppet("B9", 6);
    int hits = 0;
    float last = 0;
    game.afterStep = [&] {
        if (DamageTaken(Hero()) > last) ++hits;
        last = DamageTaken(Hero());
    };
    auto& laser = EnemyObjPooler::ins->GetObject<B9_Skill2>(EnemyObjType::B9_Laser, {0.5f, Resolution::Ins->groundY});
    laser.SetCaster(boss, 1);
    laser.OnInstance();
    ASSERT_TRUE(game.WaitFor([&] { return !laser.object.IsActive(); }, 10));
    game.afterStep = [] {};
    // Drawn in 0.6 s and deadly for 3 s more, with a hit window of 0.5 s.
    EXPECT_GE(hits, 5);
    EXPECT_LE(hits, 8);
}

}  // namespace
}  // namespace ember
