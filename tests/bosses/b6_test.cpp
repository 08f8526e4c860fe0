/*
 * Checks the roll, the mines, the lobbed bomb, the rockets and the seal, with the hero mostly left
 * where the field puts him. The skills are cast through the Driver, and sound counts tell when a
 * step of a skill has come or how often it did. The lob is tested apart from the boss, on a bomb
 * taken from the pool, because its launch speed can be read right after OnInstance.
 */
#include <cmath>

#include "bosses/b6/b6_bombs.h"
#include "bosses/b6/b6_play_animation.h"
#include "bosses/boss_test.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/physics/body.h"

namespace ember {
namespace {

class B6 : public BossTest {
protected:
    void SetUp() override { EnterField(GameMode::CampaignMode); }

    static int Played(AudioType sound) { return AudioManager::instance->TimesPlayed(sound); }
};

TEST_F(B6, TheRollKeepsItBusyThroughTheWalkAndSendsABombAcrossFromInsideThePicture) {
    Enemy& boss = Puppet("B6", 2);
    Driver(boss).PlaySkillAnim(B6_PlayAnimation::kRoll);
    game.Wait(1);
    EXPECT_TRUE(boss.status.isUsingSkill) << "another skill could cut the walk";
    // This clip marks the end of the walk. By then the boss has moved right from 2, but must have
    // stopped at least 3.5 short of the field's limit, still in view.
    ASSERT_TRUE(game.WaitFor([&] { return Driver(boss).IsPlaying("skill2_1"); }, 1.5f));
    EXPECT_GT(boss.object.Position().x, 2);
    EXPECT_LE(boss.object.Position().x, Resolution::Ins->maxSizeX - 3.5f);
    EXPECT_TRUE(boss.ai->IsInView());
    EXPECT_TRUE(game.WaitFor([] { return DamageTaken(Hero()) > 0; }, 3)) << "the bomb rolls past the hero";
}

TEST_F(B6, EachCastLaysOneFieldOfMinesAndOneOfThemWaitsAtTheHerosFeet) {
    Enemy& boss = Puppet("B6", 4);
    // The cast is repeated to show that the second lays its own field. Both sound counts are read
    // anew each time, so each cast is judged by itself.
    for (int cast = 0; cast < 2; ++cast) {
        const int laid = Played(AudioType::b6_atk), burst = Played(AudioType::b6_skill12);
        Driver(boss).PlaySkillAnim(B6_PlayAnimation::kMines);
        ASSERT_TRUE(Finishes(boss));
        EXPECT_EQ(Played(AudioType::b6_atk) - laid, 1) << "the second event of the slam laid more";
        EXPECT_GE(Played(AudioType::b6_skill12) - burst, 1) << "nothing went off under the hero";
        game.Wait(1.5f);
        // Mines left from the first cast are taken away, so that a burst during the second one
        // comes from its own field.
        EnemyObjPooler::ins->HideAll();
    }
    EXPECT_GT(DamageTaken(Hero()), 0);
}

TEST_F(B6, TheLobStaysFiniteWhenTheHeroIsAtOrAboveTheHand) {
    // The hand is at height 0, so the target lies below it, level with it and above it. A flight
    // time worked out from the drop can divide by zero or take the root of a negative number in
    // the last two cases, which would give the bomb an infinite or undefined speed.
    for (const float above : {-2.f, 0.f, 3.f}) {
        SCOPED_TRACE(above);
        const Vec2 hand{4, 0};
        auto& bomb = EnemyObjPooler::ins->GetObject<B6_NormalBoom>(EnemyObjType::B6_NormalBoom, hand);
        bomb.OnInstance(10, {0, hand.y + above});
        const Vec2 velocity = bomb.r2->Velocity();
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
        EXPECT_LT(velocity.x, 0) << "it flies toward the hero";
        bomb.object.Hide();
    }
}

TEST_F(B6, ADeathBeforeARocketIsCalledPutsItsMarkAwayAndNoneFalls) {
    Enemy& boss = Puppet("B6", 4);
    const float heroX = Hero().object.Position().x;
    Driver(boss).PlaySkillAnim(B6_PlayAnimation::kRockets);
    ASSERT_TRUE(game.WaitFor([] { return Played(AudioType::b6_skill4) > 0; }, 2));
    // The sound tells that the cast has reached the rockets, and the boss dies 0.3 seconds later,
    // before one is called down. The four seconds after that leave time for a rocket to fall if it
    // still came.
    game.Wait(0.3f);
    boss.NormalDamage(boss.status.maxHealth);
    game.Wait(4);
    EXPECT_EQ(DamageTaken(Hero()), 0);
    // The position is checked besides the damage, so a push that does no harm would be noticed
    // too.
    EXPECT_NEAR(Hero().object.Position().x, heroX, 0.01f);
}

TEST_F(B6, TheSealBitesAsItClosesAndLocksTheHerosSkillsWhileHeStandsInIt) {
    Enemy& boss = Puppet("B6", 4);
    Driver(boss).PlaySkillAnim(B6_PlayAnimation::kLock);
    // The seal is still closing at this point, so the hero standing in it keeps his skills for
    // now.
    game.Wait(0.6f);
    EXPECT_FALSE(Hero().status.isLockSkill);
    ASSERT_TRUE(game.WaitFor([] { return Hero().status.isLockSkill; }, 1));
    game.Wait(0.5f);
    // Read half a second after the lock, and equal to a single bite. The same sum is expected
    // after he has left, so neither staying in the seal nor leaving it may cost him more.
    const float bitten = DamageTaken(Hero());
    EXPECT_NEAR(bitten, Driver(boss).SkillDamage(B6_PlayAnimation::kLock), 0.1f);
    Hero().WarpTo(Hero().object.Position().x - 4);
    game.Wait(0.1f);
    EXPECT_FALSE(Hero().status.isLockSkill);
    EXPECT_EQ(DamageTaken(Hero()), bitten) << "the seal bites only as it closes";
}

}  // namespace
}  // namespace ember
