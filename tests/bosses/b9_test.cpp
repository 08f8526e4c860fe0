/*
 * Drives boss B9's turrets, bomb, laser triangles and claw, both as single pool objects and
 * through its driver's casts. To watch something the boss brings out by itself, a test calls
 * NextOut before the cast and keeps the references, since the pool hands out those same objects
 * next. Measurements needed at each step go through game.afterStep, which is emptied again before
 * the locals it captures go out of scope. Tests that loop over modes or positions put bosses or
 * pool objects away between rounds.
 */
#include "bosses/b9/b9_objects.h"
#include "bosses/b9/b9_play_animation.h"
#include "bosses/boss_test.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

class B9 : public BossTest {
protected:
    // The base fixture's Driver gives the general driver type; starting a turret needs the B9 one.
    static B9_PlayAnimation& B9Driver(Enemy& boss) { return boss.object.Get<B9_PlayAnimation>(); }

    /// A turret of that boss, landed at `x`.
    static B9_U_Skill1& LandedTurret(Enemy& boss, float x) {
        // The turret is taken out at height 3 and given a landing point on the ground, so it still
        // has to come down after this returns.
        auto& turret = EnemyObjPooler::ins->GetObject<B9_U_Skill1>(EnemyObjType::B9_U_Skill1, {x, 3});
        turret.OnInstance(B9Driver(boss), {x, Resolution::Ins->groundY});
        return turret;
    }
};

TEST_F(B9, ATurretTakesThreeHitsWhateverTheirDamage) {
    EnterArena();
    Enemy& boss = Puppet("B9");
    auto& turret = EnemyObjPooler::ins->GetObject<B9_U_Skill1>(EnemyObjType::B9_U_Skill1, {4, 3});
    // USungCount is shared through the class, so the test compares it with its earlier value
    // instead of a fixed number. It is read before OnInstance, and the turret's end must leave it
    // one lower.
    const int counted = B9_PlayAnimation::USungCount;
    turret.OnInstance(Driver(boss).object.Get<B9_PlayAnimation>(), {4, Resolution::Ins->groundY});
    // Damage of 1 and of 1000 each cost one hit, so the turret outlives both, and a third hit of
    // just 1 finishes it.
    for (const float damage : {1.f, 1000.f}) {
        turret.TakenDamage(damage, EffectType::None);
        EXPECT_FALSE(turret.IsDeath());
    }
    turret.TakenDamage(1, EffectType::None);
    EXPECT_TRUE(turret.IsDeath());
    EXPECT_FALSE(turret.object.IsActive());
    EXPECT_EQ(B9_PlayAnimation::USungCount, counted - 1);
}

// A turret is in the picture for all of its jump: from the hatch when the boss is seen, over the picture's edge on
// his side when he is not.
TEST_F(B9, ATurretsWholeJumpIsSeenWhereverItsBossStands) {
    const struct {
        float heroX, bossX;
        bool isBossSeen;
    } cases[] = {{0, 3, true}, {-8, 8.5f, false}, {8, -8.5f, false}};
    for (const auto& [heroX, bossX, isBossSeen] : cases) {
        SCOPED_TRACE(bossX);
        EnterArena();
        MakeTough(Hero());
        Hero().WarpTo(heroX);
        Enemy& boss = Puppet("B9", bossX);
        game.Wait(1.5f);  // The camera has followed the hero.
        const Camera& camera = *Resolution::Ins->cam;
        // Guards the setup: the case must really have its boss in or out of the picture, judged at
        // a point 1 above his position.
        ASSERT_EQ(camera.Sees(boss.object.Position() + Vec2{0, 1}), isBossSeen);
        const auto turrets = NextOut(EnemyObjType::B9_U_Skill1, 1);
        B9Driver(boss).OnInstanceSkill1();
        const Object& turret = *turrets[0];
        ASSERT_TRUE(turret.IsActive());
        if (!isBossSeen) {
            // Tells the near edge from the far one. With the hero at -8 in the middle of a view of
            // half-width 8 and the boss at 8.5, a turret at 0 gives 8.5 < 16 and passes, while one
            // at -16 gives 24.5 < 16 and fails.
            EXPECT_LT(std::abs(turret.Position().x - boss.object.Position().x),
                      std::abs(turret.Position().x - Hero().object.Position().x) + camera.HalfSize().x)
                << "it comes in on the boss's side";
        }
        bool isAlwaysSeen = true;
        // The condition returns false on purpose, so the wait runs its full 1.2 s and serves to
        // check the view as the jump goes on. Its result means nothing and is dropped.
        static_cast<void>(game.WaitFor(
            [&] {
                isAlwaysSeen &= camera.Sees(turret.Position());
                return false;
            },
            1.2f));
        EXPECT_TRUE(isAlwaysSeen);
        boss.object.Destroy();
    }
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
        // The bomb has gone back to the pool but is not destroyed, so its count can still be read.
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
    // Counts the steps in which the hero's total damage rose, which makes one hit of one step,
    // whatever its size.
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
    // Three seconds with a window of 0.5 s hold six hits, or seven with one at the very start; the
    // bounds leave one to spare on either side.
    EXPECT_LE(hits, 8);
}

TEST_F(B9, ATurretOutlivesItsBossAndShootsWithTheDamageItLastKnew) {
    EnterArena();
    MakeTough(Hero());
    Hero().WarpTo(-12);
    Enemy& boss = Puppet("B9", 6);
    // Noted while the boss lives, because his status goes with him. One shot is expected to deal a
    // tenth of his damage.
    const float damage = boss.status.damage / 10;
    B9_U_Skill1& turret = LandedTurret(boss, -5);
    game.Wait(2);
    // This reference turns false once the body is destroyed, which shows that the boss is really
    // gone and not merely dying.
    const Ref<Object> body = boss.object;
    boss.Dead();
    ASSERT_TRUE(game.WaitFor([&] { return !body; }, 10));
    ASSERT_TRUE(turret.object.IsActive());
    Hero().WarpTo(-8);
    ASSERT_TRUE(game.WaitFor([&] { return DamageTaken(Hero()) > 0; }, 4));
    // The total equals a single shot, so it also shows that the turret had not hit the hero
    // earlier.
    EXPECT_NEAR(DamageTaken(Hero()), damage, 0.01f);
}

TEST_F(B9, ATurretAimsAtTheBossesTargetAndItsMissedShotsEnd) {
    EnterArena();
    MakeTough(Hero());
    Enemy& boss = Puppet("B9", 6);
    Object& decoy = Instantiate("decoy", {}, {-12, Resolution::Ins->groundY});
    // The decoy takes the hero's place as the boss's target. It starts 9 from the turret at -3,
    // while the hero stands only 1 from it, so a turret that looked for the hero itself would
    // fire.
    boss.ai->p = decoy;
    Hero().WarpTo(-2);
    const auto bullets = NextOut(EnemyObjType::B9_Skill1Bullet, 1);
    LandedTurret(boss, -3);
    game.Wait(4);
    EXPECT_FALSE(bullets[0]->IsActive()) << "the hero beside it is not whom it shoots at";

    // Now 3 to the left of the turret and 4 above the ground: near enough to shoot at, while the
    // hero stands on the other side.
    decoy.SetPosition({-6, Resolution::Ins->groundY + 4});  // In reach, away from the hero.
    ASSERT_TRUE(game.WaitFor([&] { return bullets[0]->IsActive(); }, 4));
    EXPECT_TRUE(game.WaitFor([&] { return !bullets[0]->IsActive(); }, 6)) << "a shot that misses ends";
    EXPECT_EQ(DamageTaken(Hero()), 0);
}

TEST_F(B9, AClawTurretPutAwayMidThrowComesBackWhole) {
    EnterArena();
    Hero().WarpTo(-12);
    Enemy& boss = Puppet("B9", 6);
    auto& claw = EnemyObjPooler::ins->GetObject<B9_Skill4>(EnemyObjType::B9_Skill4, {0, Resolution::Ins->groundY});
    claw.SetCaster(boss, 1);
    claw.OnInstance(1);
    Object& nipper = *claw.object.FindChild("nipper");
    // Cuts the throw while the claw is well out, more than 2 from the turret, so that there is a
    // state to be left behind.
    ASSERT_TRUE(game.WaitFor([&] { return nipper.IsActive() && nipper.LocalPosition().x > 2; }, 5));
    claw.object.Hide();

    auto& again = EnemyObjPooler::ins->GetObject<B9_Skill4>(EnemyObjType::B9_Skill4, {0, Resolution::Ins->groundY});
    // The test has a point only if the pool returns the same object, still carrying whatever the
    // cut throw left in it.
    ASSERT_EQ(&again, &claw);
    again.OnInstance(1);
    // Read right after the restart. It must be back under 1, and must not have changed half a
    // second later, as it would if the old throw were still moving the claw.
    const float rest = nipper.LocalPosition().x;
    game.Wait(0.5f);
    EXPECT_FALSE(nipper.IsActive()) << "its claw waits for the next throw";
    EXPECT_FLOAT_EQ(nipper.LocalPosition().x, rest);
    EXPECT_LT(rest, 1);
}

TEST_F(B9, DeathInTheClawsWindUpTakesAwayItsMarkAndNoTurretRises) {
    EnterArena();
    Hero().WarpTo(-12);
    Enemy& boss = Puppet("B9", 6);
    const auto marks = NextOut(EnemyObjType::B2_Warning, 1);
    const auto claws = NextOut(EnemyObjType::B9_Skill4, 1);
    Driver(boss).PlaySkillAnim(B9_PlayAnimation::kClaw);
    game.Wait(0.3f);
    // Makes sure that the death falls inside the wind-up, with the mark already on the ground.
    ASSERT_TRUE(marks[0]->IsActive());
    boss.Dead();
    game.Step();
    EXPECT_FALSE(marks[0]->IsActive());
    // Leaves time for the turret to rise, had the cast gone on after the death.
    game.Wait(4);
    EXPECT_FALSE(claws[0]->IsActive());
}

TEST_F(B9, TheClawReachesHalfAgainAsFarInBossMode) {
    const struct {
        GameMode mode;
        float reach;
    } cases[] = {{GameMode::CampaignMode, 1}, {GameMode::BossMode, 1.5f}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(NameOf(expected.mode));
        EnterField(expected.mode);
        Hero().WarpTo(-12);
        // Starts 1.5 inside the left end of the field and throws to the right, so that the longer
        // reach has the field ahead of it.
        const float x = -Resolution::Ins->maxSizeX + 1.5f;
        auto& claw = EnemyObjPooler::ins->GetObject<B9_Skill4>(EnemyObjType::B9_Skill4, {x, Resolution::Ins->groundY});
        claw.OnInstance(1);
        const Object& nipper = *claw.object.FindChild("nipper");
        float farthest = 0;
        // Keeps the greatest distance seen, since the claw is back again by the time its turret is
        // put away.
        game.afterStep = [&] { farthest = std::max(farthest, nipper.Position().x - x); };
        ASSERT_TRUE(game.WaitFor([&] { return !claw.object.IsActive(); }, 10));
        game.afterStep = [] {};
        EXPECT_NEAR(farthest, claw.range * expected.reach, 0.05f);
        EnemyObjPooler::ins->HideAll();
    }
}

TEST_F(B9, AHeroTheClawCatchesIsCarriedBackAndTheBlastFollowsAtOnce) {
    EnterArena();
    Player& hero = Hero();
    MakeTough(hero);
    const float x = -4;
    Enemy& boss = Puppet("B9", 6);
    auto& claw = EnemyObjPooler::ins->GetObject<B9_Skill4>(EnemyObjType::B9_Skill4, {x, Resolution::Ins->groundY});
    claw.SetCaster(boss, 1);
    // Places the hero at 60 percent of the claw's range, in its path but well short of the end.
    hero.WarpTo(x + claw.range * 0.6f);
    claw.OnInstance(1);
    const Object& nipper = *claw.object.FindChild("nipper");
    ASSERT_TRUE(game.WaitFor([&] { return hero.status.isStun; }, 10)) << "caught";
    // The catch may hurt by itself, so the blast is recognised by damage beyond this amount.
    const float caught = DamageTaken(hero);
    ASSERT_TRUE(game.WaitFor([&] { return !nipper.IsActive(); }, 3)) << "back, and blown";
    EXPECT_NEAR(hero.object.Position().x, x, 1.5f) << "carried to the turret";
    // The way back takes less than the stun, and nothing comes between it and the blast.
    EXPECT_TRUE(game.WaitFor([&] { return DamageTaken(hero) > caught; }, 0.1f));
    EXPECT_TRUE(hero.status.isStun) << "the blast came only once he was free";
}

TEST_F(B9, InBossModeTwoLaserTrianglesStandFourAsideWithinTheField) {
    EnterField(GameMode::BossMode);
    const float edge = Resolution::Ins->maxSizeX - 1.5f;
    // In the middle the triangles stand at -4 and 4. One short of the edge, the right one would
    // stand 3 beyond it and is held at the edge, while the left one keeps its full distance of 4.
    for (const float x : {0.f, edge - 1}) {
        SCOPED_TRACE(x);
        Enemy& boss = Puppet("B9", x);
        const auto lasers = NextOut(EnemyObjType::B9_Laser, 2);
        Driver(boss).PlaySkillAnim(B9_PlayAnimation::kLaser);
        ASSERT_TRUE(game.WaitFor([&] { return lasers[0]->IsActive() && lasers[1]->IsActive(); }, 5));
        float spots[] = {lasers[0]->Position().x, lasers[1]->Position().x};
        // Which of the two lasers comes out on which side is left open, so they are compared from
        // left to right.
        std::sort(std::begin(spots), std::end(spots));
        EXPECT_NEAR(spots[0], x - 4, 0.01f);
        EXPECT_NEAR(spots[1], std::min(x + 4, edge), 0.01f);
        ASSERT_TRUE(Finishes(boss));
        boss.object.Destroy();
        EnemyObjPooler::ins->HideAll();
        game.Step();
    }
}

}  // namespace
}  // namespace ember
