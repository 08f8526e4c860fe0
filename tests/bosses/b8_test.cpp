/*
 * Checks boss B8's attacks, from plain arithmetic up to whole casts. The first two tests call
 * ShardOffsets and LobVelocity directly and need no field. The others enter a field, then either
 * take an attack object from EnemyObjPooler, where damage is set before OnInstance starts it, or
 * let a Puppet boss's driver play a skill and find what came out with Shown. Outcomes are read
 * from the hero's damage and status or from the attack object itself, after waiting on the game's
 * clock.
 */
#include <cmath>
#include <functional>

#include "bosses/b6/b6_lob.h"
#include "bosses/b8/b8_play_animation.h"
#include "bosses/b8/b8_skills.h"
#include "bosses/boss_test.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

using enum B8_PlayAnimation::Skill;

class B8 : public BossTest {};

TEST(B8Rain, SweepsOutwardFirstThenBackAndInBossModeOutAgain) {
    const std::vector<float> campaign = B8_PlayAnimation::ShardOffsets(1, false);
    // A sweep has nine places, so two sweeps give 18 entries: indices 0 to 8 go from -3.2 to 3.2,
    // and 9 to 17 come back.
    ASSERT_EQ(campaign.size(), 18u);
    EXPECT_FLOAT_EQ(campaign.front(), -3.2f);
    EXPECT_FLOAT_EQ(campaign[8], 3.2f);
    EXPECT_FLOAT_EQ(campaign[9], 3.2f);  // The turn comes twice in a row.
    EXPECT_FLOAT_EQ(campaign.back(), -3.2f);
    // Eight steps of 0.8 cover the 6.4 from -3.2 to 3.2. The loop stops at index 8 because the
    // step from 8 to 9 is zero.
    for (int i = 1; i < 9; ++i) EXPECT_NEAR(campaign[i] - campaign[i - 1], 0.8f, 1e-4f);

    const std::vector<float> bossMode = B8_PlayAnimation::ShardOffsets(-1, true);
    ASSERT_EQ(bossMode.size(), 27u);
    EXPECT_FLOAT_EQ(bossMode.front(), 3.2f);  // A centre right of the middle starts on its right.
    EXPECT_FLOAT_EQ(bossMode[17], 3.2f);
    EXPECT_FLOAT_EQ(bossMode[18], 3.2f);
    EXPECT_FLOAT_EQ(bossMode.back(), -3.2f);
}

TEST(B8Lob, LandsOnItsTargetAndStaysFiniteForATargetAtOrAboveTheThrow) {
    // The last two targets lie level with the throw and 1.5 above it. A fall time taken straight
    // from the drop would be zero or the root of a negative number there, giving an infinite or
    // NaN speed.
    const struct {
        Vec2 from, target;
    } cases[] = {{{0, 3}, {4, 0}}, {{0, 3}, {-2, -1}}, {{0, 1}, {3, 1}}, {{0, 1}, {3, 2.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.x);
        const Vec2 v = LobVelocity(c.from, c.target, 1.4f);
        EXPECT_TRUE(std::isfinite(v.x));
        EXPECT_EQ(v.y, 0);
        EXPECT_EQ(std::signbit(v.x), std::signbit(c.target.x - c.from.x));
    }
    // Level from 3 above, under 1.4 times gravity: it falls for sqrt(2 * 3 / (9.81 * 1.4)) s.
    const float fall = std::sqrt(2 * 3 / (9.81f * 1.4f));
    // The fall takes about 0.66 s, so covering 4 sideways needs a speed near 6.05; speed times
    // time must come back to 4.
    EXPECT_NEAR(LobVelocity({0, 3}, {4, 0}, 1.4f).x * fall, 4, 0.2f);
}

TEST_F(B8, TheRollingBallRollsInFromEitherEdgeGrowsToItsFullSizeAndSlowsTheHero) {
    EnterField(GameMode::CampaignMode);
    const float edge = Resolution::Ins->maxSizeX - 0.5f;
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side);
        // Puts the ball of the previous side away, so that each side is judged with a single ball
        // out.
        EnemyObjPooler::ins->HideAll();
        auto& ball = EnemyObjPooler::ins->GetObject<B8_Skill1>(EnemyObjType::B8_Skill1Ball,
                                                               {side * edge, Resolution::Ins->groundY});
        ball.SetDamage(10);
        ball.OnInstance();
        ASSERT_TRUE(game.WaitFor([&] { return ball.IsRolling(); }, 1));
        game.Wait(0.3f);
        EXPECT_LT(std::abs(ball.object.Position().x), edge);  // Toward the middle.
        game.Wait(2.5f);
        EXPECT_FLOAT_EQ(ball.object.LocalScale().y, 1.5f);
    }
    Hero().WarpTo(0);
    const float fullSpeed = Hero().status.moveSpeed.Base();
    auto& ball =
        EnemyObjPooler::ins->GetObject<B8_Skill1>(EnemyObjType::B8_Skill1Ball, {-edge, Resolution::Ins->groundY});
    ball.SetDamage(10);
    ball.OnInstance();
    ASSERT_TRUE(game.WaitFor([] { return DamageTaken(Hero()) > 0; }, 4));
    // The slow is read at the moment the first damage shows, against the base speed noted before
    // the ball was released.
    EXPECT_NEAR(Hero().status.moveSpeed, 0.6f * fullSpeed, 1e-3f);
}

TEST_F(B8, TheOrbHeldWhenTheBossDiesIsPutAwayAndAnOrbThatLandedInTheHandIsNotThrown) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B8");
    Driver(boss).PlaySkillAnim(kSealingOrb);
    // The orb has to be seen first; otherwise finding none after the death would prove nothing.
    ASSERT_TRUE(game.WaitFor([&] { return !Shown<B8_KhoaSkillBall>().empty(); }, 1));
    boss.NormalDamage(boss.status.maxHealth);
    game.Wait(0.1f);
    EXPECT_TRUE(Shown<B8_KhoaSkillBall>().empty());

    // Formed on the hero, it lands at once; a throw then leaves it where it lies.
    auto& orb = EnemyObjPooler::ins->GetObject<B8_KhoaSkillBall>(EnemyObjType::B8_KhoaSkillBall, Hero().GetHitPoint());
    orb.SetDamage(10);
    orb.OnInstance();
    ASSERT_TRUE(game.WaitFor([&] { return !orb.IsOnFlyBall(); }, 1));
    const float landedAt = orb.object.Position().x;
    orb.Attack(Hero().object.Position() + Vec2{5, 0});
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(orb.object.Position().x, landedAt);
    EXPECT_FLOAT_EQ(orb.object.Position().y, Resolution::Ins->groundY);
}

TEST_F(B8, TheThrownOrbLeavesASealThatLocksTheHerosSkillsUntilItFades) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B8", 4);
    Hero().WarpTo(0);
    Driver(boss).PlaySkillAnim(kSealingOrb);
    ASSERT_TRUE(game.WaitFor([] { return Hero().status.isLockSkill; }, 4));
    EXPECT_GT(DamageTaken(Hero()), 0);
    // The lock was seen to begin above, so this wait measures its end: it must lift by itself
    // within 6 s.
    EXPECT_TRUE(game.WaitFor([] { return !Hero().status.isLockSkill; }, 6));
}

TEST_F(B8, TheSpearGrowsLargerInBossModeAndStrikesAgainAtEachNewTouch) {
    for (const auto& [mode, scale] : {std::pair{GameMode::CampaignMode, 1.f}, {GameMode::BossMode, 1.3f}}) {
        SCOPED_TRACE(scale);
        EnterField(mode);
        Enemy& boss = Puppet("B8");
        Driver(boss).PlaySkillAnim(kIceSpear);
        ASSERT_TRUE(game.WaitFor([&] { return !Shown<B8_IceSpear>().empty(); }, 1));
        B8_IceSpear& spear = *Shown<B8_IceSpear>()[0];
        EXPECT_FLOAT_EQ(spear.object.LocalScale().y, scale);
        // Standing in the spear gives the first hit. Stepping 4 aside ends that touch, and coming
        // back has to raise the total above `first`, which a spear that strikes once per target
        // would not do.
        Hero().WarpTo(spear.object.Position().x);
        game.Wait(0.9f);
        const float first = DamageTaken(Hero());
        EXPECT_GT(first, 0);
        Hero().WarpTo(spear.object.Position().x + 4);
        game.Wait(0.05f);
        Hero().WarpTo(spear.object.Position().x);
        game.Wait(0.1f);
        EXPECT_GT(DamageTaken(Hero()), first);
        boss.object.Destroy();
    }
}

}  // namespace
}  // namespace ember
