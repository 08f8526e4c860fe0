/*
 * Tests the two skills of the first boss, the falling swords and the magic ball that pulls and
 * stuns. A puppet boss is told to play one skill, and the tests then watch sounds, positions,
 * damage and the stun.
 */
#include "bosses/b1/b1_magic_ball.h"
#include "bosses/b1/b1_play_animation.h"
#include "bosses/boss_test.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

using B1 = BossTest;

TEST_F(B1, BossModeRainsMoreSwords) {
    for (const auto& [mode, swords] : {std::pair{GameMode::CampaignMode, 5}, {GameMode::BossMode, 8}}) {
        EnterField(mode);
        // The swords are counted by their sound, as the rise since this moment, because the
        // counter runs on from one mode to the next.
        const int before = AudioManager::instance->TimesPlayed(AudioType::b1_skill12);
        Driver(Puppet("B1")).PlaySkillAnim(B1_PlayAnimation::kFallingSwords);
        game.Wait(4);
        EXPECT_EQ(AudioManager::instance->TimesPlayed(AudioType::b1_skill12) - before, swords);
    }
}

TEST_F(B1, TheOrbStaysReservedAndOutlivesItsBossToPullAndStun) {
    EnterField(GameMode::CampaignMode);
    // Taken from the pool and hidden again, so that the boss's cast is handed this same object and
    // the test can follow it.
    Object& orb = EnemyObjPooler::ins->GetObject(EnemyObjType::B1_MagicBall);
    orb.Hide();
    Enemy& boss = Puppet("B1");
    // Read while the boss lives; the orb must deal this amount after his death.
    const float damage = Driver(boss).SkillDamage(B1_PlayAnimation::kMagicBall);
    Driver(boss).PlaySkillAnim(B1_PlayAnimation::kMagicBall);
    ASSERT_TRUE(Finishes(boss));
    boss.Dead();

    // Scaled to 0 the orb cannot be seen, yet it must stay active, for the pool hands out inactive
    // objects.
    ASSERT_TRUE(game.WaitFor([&] { return orb.LocalScale().x == 0; }, 3));
    EXPECT_TRUE(orb.IsActive()) << "a second cast would take it";
    MakeTough(Hero());
    Hero().WarpTo(orb.Position().x - 3);
    ASSERT_TRUE(game.WaitFor([] { return Hero().status.isStun; }, 3));
    game.Wait(1);
    EXPECT_NEAR(Hero().object.Position().x, orb.Position().x, 0.05f);
    EXPECT_NEAR(DamageTaken(Hero()), damage, 0.1f);
    EXPECT_FALSE(orb.IsActive());
}

TEST_F(B1, AHeroWhoLeavesTheRingIsSparedAndTheBossStillDashesIn) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B1", 5);
    Driver(boss).PlaySkillAnim(B1_PlayAnimation::kMagicBall);
    game.Wait(1);
    Hero().WarpTo(-5);
    ASSERT_TRUE(game.WaitFor([&] { return Driver(boss).IsPlaying("attack"); }, 8));
    // He dashes to where the ring was, near 0, and not after the hero at -5.
    EXPECT_NEAR(boss.object.Position().x, 0, 1.2f);
    EXPECT_EQ(DamageTaken(Hero()), 0);
}

TEST_F(B1, TheRingSeizesTheBossesTargetSoThatAHeroBesideADecoyGoesFree) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B1", 5);
    boss.ai->p = Instantiate("decoy", {}, {0, Resolution::Ins->groundY});
    // Only 1 away from the decoy, so it is the choice of target that spares the hero, not the
    // distance.
    Hero().WarpTo(1);
    Driver(boss).PlaySkillAnim(B1_PlayAnimation::kMagicBall);
    ASSERT_TRUE(game.WaitFor([&] { return Driver(boss).IsPlaying("attack"); }, 8));
    EXPECT_FALSE(Hero().status.isStun);
    EXPECT_NEAR(Hero().object.Position().x, 1, 0.05f) << "pulled";
}

}  // namespace
}  // namespace ember
