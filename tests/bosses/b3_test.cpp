/*
 * Checks the fists, beams, hover and flame on a whole boss, and the ember, cinder and ult ball
 * taken straight from the enemy object pool without any boss. The boss tests start a skill through
 * Warden, let game time pass and then read the hero's damage or the boss's position. Pool objects
 * get their damage first and are then launched by the OnInstance call that fits their kind. Many
 * waits sit just before or just after an expected moment, so changing a duration in the game means
 * moving them too.
 */
#include "bosses/b3/b3_balls.h"
#include "bosses/b3/b3_play_animation.h"
#include "bosses/boss_test.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

class B3 : public BossTest {
protected:
    // Gives the boss's own animation component, since the tests ask it for states such as
    // IsBeaming, IsHovering and IsFlameLit.
    static B3_PlayAnimation& Warden(Enemy& boss) { return boss.object.Get<B3_PlayAnimation>(); }

    /// The game times at which the hero lost health, while `seconds` pass.
    std::vector<float> HitTimes(float seconds) {
        // Times count from the call, not from the start of the game. The health last seen is
        // replaced at each check, so a rise in health is followed but not noted, and two losses
        // within one step make one entry.
        std::vector<float> hits;
        float health = Hero().status.curHealth, elapsed = 0;
        static_cast<void>(game.WaitFor(
            [&] {
                elapsed += kStepSeconds;
                if (Hero().status.curHealth < std::exchange(health, Hero().status.curHealth)) hits.push_back(elapsed);
                return false;
            },
            seconds));
        return hits;
    }
};

TEST_F(B3, ItStrikesTowardTheHerosSideWithTheFistOnThatSide) {
    EnterField(GameMode::CampaignMode);
    // The boss stands at 2, so the hero is at 0.5 in the first case and at 3.5 in the second. The
    // clip names look swapped against the offsets, but a hero at the smaller x is met with
    // "attack_Right".
    for (const auto& [heroFromBoss, blow] : {std::pair{-1.5f, "attack_Right"}, {1.5f, "attack_Left"}}) {
        SCOPED_TRACE(blow);
        MakeTough(Hero());
        Enemy& boss = Puppet("B3", 2);
        Hero().WarpTo(2 + heroFromBoss);
        Warden(boss).PlayNormalAttack();
        EXPECT_TRUE(Warden(boss).IsPlaying(blow));
        ASSERT_TRUE(Finishes(boss));
        EXPECT_GT(DamageTaken(Hero()), 0);
        // The boss goes before the next case, so that the damage seen there can come from the new
        // boss alone.
        boss.object.Destroy();
        game.Step();
    }
}

TEST_F(B3, TheBeamsHurtAHeroAtMostEveryHalfSecondAndHoldStillWhileThePauseLasts) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B3", 3);
    Hero().WarpTo(1);  // Inside the beams' first ground points, where both cross it.
    Warden(boss).PlaySkillAnim(B3_PlayAnimation::kLasers);
    ASSERT_TRUE(game.WaitFor([&] { return Warden(boss).IsBeaming(); }, 2));

    game.Tap("pauseBtn");
    // Health is read after the pause begins, so a beam tick before it does not count. Three
    // seconds would hold several half-second ticks if the beams went on hurting.
    const float health = Hero().status.curHealth;
    game.Wait(3);
    EXPECT_TRUE(Warden(boss).IsBeaming());
    EXPECT_EQ(Hero().status.curHealth, health);
    game.Tap("btnResume");

    const std::vector<float> hits = HitTimes(3);
    ASSERT_FALSE(hits.empty());
    // Hits are seen at step ends, so two that lie half a second apart may read up to one step
    // closer. The first hit has no predecessor, hence the start at 1.
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i] - hits[i - 1], 0.5f - kStepSeconds);
    EXPECT_TRUE(Finishes(boss));
    EXPECT_FALSE(Warden(boss).IsBeaming());
}

TEST_F(B3, DeathPutsOutTheBeamsAndTheFlameAndBringsTheHoverDown) {
    EnterField(GameMode::CampaignMode);
    for (const int skill : {B3_PlayAnimation::kLasers, B3_PlayAnimation::kFlameHover}) {
        SCOPED_TRACE(skill);
        Enemy& boss = Puppet("B3", 3);
        const float grounded = boss.object.Position().y;
        Warden(boss).PlaySkillAnim(skill);
        game.Wait(1.5f);
        // Both skills share this check: after 1.5 seconds the beams or the hover must be on, or
        // the death below would have nothing to put out.
        ASSERT_TRUE(Warden(boss).IsBeaming() || Warden(boss).IsHovering());
        boss.NormalDamage(boss.status.maxHealth);
        // This short wait gives a hovering boss time to sink back to the height it had before the
        // cast.
        game.Wait(0.4f);
        EXPECT_FALSE(Warden(boss).IsBeaming());
        EXPECT_FALSE(Warden(boss).IsFlameLit());
        EXPECT_NEAR(boss.object.Position().y, grounded, 0.01f);
        game.Wait(3);
    }
}

TEST_F(B3, TheHoverDriftsToTheHerosSideAndBurnsOnlyAHeroBelowIt) {
    const struct {
        float heroFromBoss;
        bool decoy;
        float drift;
        // The boss starts at 0. A hero at 0 or 8 draws it 3 to the right and one at -1 draws it 3
        // to the left. The hero at 8 is past the flame's reach, and in the last case he stands
        // where the first one was burnt, yet goes unhurt because a decoy is there.
        bool burnt;
    } cases[] = {{0, false, 3, true}, {-1, false, -3, true}, {8, false, 3, false}, {0, true, 3, false}};
    EnterField(GameMode::CampaignMode);
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        MakeTough(Hero());
        Enemy& boss = Puppet("B3", 0);
        Hero().WarpTo(expected.heroFromBoss);
        if (expected.decoy) boss.ai->p = Instantiate("decoy", {}, {0, Resolution::Ins->groundY});
        const Vec2 start = boss.object.Position();
        Warden(boss).PlaySkillAnim(B3_PlayAnimation::kFlameHover);
        game.Wait(0.5f);
        EXPECT_NEAR(boss.object.Position().y - start.y, 1.1f, 0.01f);
        ASSERT_TRUE(Finishes(boss));
        // The skill can count as finished slightly before the boss is down, so the landing height
        // is read a moment later.
        game.Wait(0.3f);
        EXPECT_NEAR(boss.object.Position().x - start.x, expected.drift, 0.01f);
        EXPECT_NEAR(boss.object.Position().y, start.y, 0.01f);
        EXPECT_EQ(DamageTaken(Hero()) > 0, expected.burnt);
        boss.object.Destroy();
        game.Step();
    }
}

TEST_F(B3, AnEmberThatStrikesTheHeroSplitsAndEachCinderSlowsIt) {
    EnterField(GameMode::CampaignMode);
    Hero().WarpTo(0);
    const float speed = Hero().status.moveSpeed;
    const auto dropOnHero = [](EnemyObjType key) -> B3_Skill3Bullet& {
        // The ball appears 3 units above the hero, so it needs some time to fall and the tests
        // below wait for its effect.
        auto& ball = EnemyObjPooler::ins->GetObject<B3_Skill3Bullet>(key, Hero().object.Position() + Vec2{0, 3});
        ball.SetDamage(10);
        return ball;
    };
    B3_Skill3Bullet& ember = dropOnHero(EnemyObjType::B3_FirstBullet);
    ember.OnInstance(0);
    ASSERT_TRUE(game.WaitFor([] { return DamageTaken(Hero()) > 0; }, 3));
    EXPECT_FALSE(ember.object.IsActive());
    EXPECT_FLOAT_EQ(DamageTaken(Hero()), 10);
    EXPECT_FLOAT_EQ(Hero().status.moveSpeed, speed) << "the ember itself does not slow";

    game.Wait(1);
    // This one is launched straight down, and its hit must halve the speed. The speed noted at the
    // start of the test is the measure for both the slowdown and the recovery 2.1 seconds later.
    dropOnHero(EnemyObjType::B3_SecondBullet).OnInstanceSecond({0, -1});
    ASSERT_TRUE(game.WaitFor([&] { return Hero().status.moveSpeed < speed; }, 3));
    EXPECT_FLOAT_EQ(Hero().status.moveSpeed, speed * 0.5f);
    game.Wait(2.1f);
    EXPECT_FLOAT_EQ(Hero().status.moveSpeed, speed);
}

TEST_F(B3, TheUltBallIsLargerInBossModeAndStunsForTwoSeconds) {
    // The boss mode size is 1.25 times the campaign one: 4.3 * 1.25 = 5.375.
    for (const auto& [mode, size] : {std::pair{GameMode::CampaignMode, 4.3f}, {GameMode::BossMode, 5.375f}}) {
        SCOPED_TRACE(NameOf(mode));
        EnterField(mode);
        Hero().WarpTo(0);
        auto& ball =
            EnemyObjPooler::ins->GetObject<B3_Bullet>(EnemyObjType::B3_Bullet, {4, Resolution::Ins->groundY + 1});
        ball.SetDamage(10);
        ball.OnInstanceUlt({-1, 0});
        EXPECT_FLOAT_EQ(ball.object.LocalScale().x, size);
        ASSERT_TRUE(game.WaitFor([] { return Hero().status.isStun; }, 2));
        // The two waits bracket the stun: still on at 1.9 seconds, over at 2.1.
        game.Wait(1.9f);
        EXPECT_TRUE(Hero().status.isStun);
        game.Wait(0.2f);
        EXPECT_FALSE(Hero().status.isStun);
    }
}

}  // namespace
}  // namespace ember
