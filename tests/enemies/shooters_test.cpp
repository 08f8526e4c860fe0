/*
 * Makes single enemies perform one chosen move and checks what it does to the hero, to the enemy
 * and to the shots in flight. Place spawns a variant, holds its brain and fills in enemy and kit,
 * so it has to run before a move is started and before Hits or Prod is read. The tests then start
 * an attack or a skill through kit, let game time pass, and compare the hero's loss with the
 * enemy's damage value or count the flying shots.
 */
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/screen/resolution.h"
#include "enemies/e13/e13_spells.h"
#include "enemies/e17/e17_shots.h"
#include "enemies/e7/e7_play_animation.h"
#include "enemies/e7/e7_shots.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// The archer, the gunners, the drake and the robots, each making only the moves that the test asks for.
class Shooters : public GameTest {
protected:
    Shooters() {
        EnterArena();
        MakeTough(Hero());
    }

    void Place(std::string_view variant, float x) {
        enemy = SpawnVariant(variant, x);
        kit = enemy->object.Get<EnemyController>();
        enemy->ai->Hold(BrainHold::Roster, true);
        // Waits out the immortality of a new enemy, since Prod needs one that can lose health.
        // ASSERT_TRUE returns from the function it stands in, so this helper must be void, and a
        // failure here does not end the calling test.
        ASSERT_TRUE(game.WaitFor([&] { return !enemy->status.isImmortal; }, 1));
        enemy->ai->FaceTarget();
    }

    template <class Shot>
    static int Flying() {
        // Inactive roots are left out, so a shot that has been switched off counts as gone even if
        // its object still exists.
        return static_cast<int>(std::ranges::count_if(
            World::Current().Roots(), [](const Object* root) { return root->IsActive() && root->Find<Shot>(); }));
    }

    template <class Shot>
    void WaitForShot() {
        ASSERT_TRUE(game.WaitFor([] { return Flying<Shot>() > 0; }, 2));
    }

    /// What the hero has lost, in multiples of the enemy's damage.
    float Hits() const { return DamageTaken(Hero()) / enemy->status.damage; }

    /// How much of a blow of 10 gets through.
    float Prod() {
        // Measures a real blow, so each call costs the enemy health. A shut shell gives 1 here and
        // an open one 10.
        const float before = enemy->status.curHealth;
        enemy->TakenDamage(10, 1, EffectType::None);
        return before - enemy->status.curHealth;
    }

    Ref<Enemy> enemy;
    Ref<EnemyController> kit;
};

TEST_F(Shooters, EachMoveDealsItsShareAndOnlySomeKnockBack) {
    struct Case {
        std::string_view variant;
        bool isSkill;
        // The hero stands at 0, so the distance is also the enemy's x. Hits are multiples of the
        // enemy's damage: 2.f / 3 means two thirds of it in total.
        float distance, hits;
        bool knocksBack = false;
    };
    for (const Case& c : {Case{"E7.1", false, 3, 1},
                          {"E7.1", true, 3.2f, 2},
                          {"E7.2", true, 1.5f, 3},
                          {"E7.2", true, 2.5f, 0},
                          {"E8.1", true, 4, 4},
                          {"E8.2", true, 4, 1, true},
                          {"E9.1", true, 4, 2.f / 3},
                          {"E9.2", true, 4, 2, true},
                          {"E9.2", false, 6, 0},
                          {"E15.1", false, 3, 1.f / 3},
                          {"E15.2", true, 4, 2},
                          {"E16.1", false, 1.3f, 2},
                          {"E16.2", false, 1.8f, 1},
                          {"E16.2", true, 3, 2},
                          {"E17.1", false, 4, 3},
                          {"E17.1", true, 4, 3},
                          {"E17.2", true, 5, 2}}) {
        SCOPED_TRACE(fmt::format("{} {} from {}", c.variant, c.isSkill ? "skill" : "attack", c.distance));
        // Starts the damage count afresh for each case. The hero is also put back at 0, because a
        // case that knocks back leaves him elsewhere.
        MakeTough(Hero());
        Hero().object.SetX(0);
        Place(c.variant, c.distance);
        c.isSkill ? kit->PlaySkillAnim(0) : kit->PlayNormalAttack();
        game.Wait(5);
        EXPECT_NEAR(Hits(), c.hits, 0.01f);
        // The enemy stands on the positive side, so a push away from it ends at a negative x.
        EXPECT_EQ(Hero().object.Position().x < -0.5f, c.knocksBack);
        enemy->Dead();
    }
}

TEST_F(Shooters, TheArchersShellOpensForAWhileAndAStunJamsItOpen) {
    Place("E7.1", 4);
    const auto shoot = [&] {
        kit->PlayNormalAttack();
        ASSERT_TRUE(game.WaitFor([&] { return enemy->object.Get<E7_PlayAnimation>().isOpenArmor; }, 2));
    };
    EXPECT_NEAR(Prod(), 1, 0.01f);
    shoot();
    // The shell is still open 2.8 seconds after it was seen to open, and shut one second later,
    // which places the closing between 2.8 and 3.8 seconds.
    game.Wait(2.8f);
    EXPECT_NEAR(Prod(), 10, 0.01f);
    game.Wait(1);
    EXPECT_NEAR(Prod(), 1, 0.01f);

    shoot();
    enemy->Stun(0.5f);
    // Longer than the 3.8 seconds by which an undisturbed shell has shut, so a full blow of 10
    // afterwards shows that the stun kept it open.
    game.Wait(5);
    EXPECT_NEAR(Prod(), 10, 0.01f);
    EXPECT_EQ(kit->skeleAnim->CurrentName(kit->topTrack), "mix_Idle");

    // The jam must not carry over to the next archer spawned from the same variant.
    enemy->Dead();
    game.Wait(3);
    Place("E7.1", 4);
    EXPECT_NEAR(Prod(), 1, 0.01f);
}

TEST_F(Shooters, TheArcherShutsHisShellAgainstHisOwnBlast) {
    Place("E7.2", 4);
    kit->PlayNormalAttack();
    game.Wait(1.4f);
    kit->PlaySkillAnim(0);
    game.Wait(2);
    // A loss of 9% of full health. Going by the E7.1 archer's shell, an open one would let through
    // ten times as much as a shut one.
    EXPECT_NEAR(enemy->GetCurPercentHealth(), 0.91f, 0.001f);
}

TEST_F(Shooters, ARocketOutlivesItsShooter) {
    Place("E7.1", 3.2f);
    kit->PlaySkillAnim(0);
    WaitForShot<E7_TenLua>();
    enemy->Dead();
    game.Wait(2);
    // The same 2 hits as in the table of moves, although the shooter died while the rocket was in
    // the air.
    EXPECT_NEAR(Hits(), 2, 0.01f);
}

TEST_F(Shooters, ShotsThatMeetNothingGoBackToThePool) {
    Place("E7.1", 0);
    EnemyObjPooler& pool = *EnemyObjPooler::ins;
    const Vec2 aloft{0, Resolution::Ins->groundY + 8};
    // From this height the rocket's path ends in the air, and the other two fly level.
    pool.GetObject<E7_TenLua>(EnemyObjType::E7_TenLua, aloft).OnInstance(*enemy);
    pool.GetObject<E7_TenLua>(EnemyObjType::E7_TenLua, aloft).OnInstanceStraight(*enemy, {1, 0});
    pool.GetObject<E13_MagicBall>(EnemyObjType::E13_MagicBall, aloft).OnAttack({-1, 0});

    game.Wait(1.5f);
    // The rocket whose path ends in the air is already gone, which leaves the two level shots.
    // They need the longer wait below.
    EXPECT_EQ(Flying<EnemyProjectile>(), 2);
    game.Wait(6);
    EXPECT_EQ(Flying<EnemyProjectile>(), 0);
}

TEST_F(Shooters, MovesAimedAtADecoyHurtNobodyEvenWhenItVanishes) {
    Hero().object.SetX(-7);
    for (const std::string_view variant : {"E7.2", "E15.1", "E16.1", "E17.1"}) {
        Place(variant, 4);
        Object& decoy = Instantiate("decoy", {}, {2.5f, Resolution::Ins->groundY});
        enemy->ai->p = decoy;
        kit->PlaySkillAnim(0);
        game.Wait(1.4f);
        // The target disappears 1.4 seconds into the skill, so the rest of the move has to cope
        // without it.
        decoy.Destroy();
        game.Wait(4);
        EXPECT_EQ(Hits(), 0) << variant;
        EXPECT_EQ(Flying<EnemyHazard>(), 0) << variant;
    }
}

TEST_F(Shooters, TheDrakeBurnsWhoStandsBehindItButTheSawRobotDoesNot) {
    // The harmless robot comes first because the hero's damage is not reset between the two, and a
    // burn from the drake would spoil a later check for zero.
    for (const auto& [variant, burns] : {std::pair{"E16.1", false}, {"E15.1", true}}) {
        Hero().object.SetX(0);
        Place(variant, 2);
        kit->PlaySkillAnim(0);
        // The enemy turned towards 0 when it was placed at 2, so moving the hero to 2.5 after the
        // skill has begun puts him just behind it.
        Hero().object.SetX(2.5f);
        game.Wait(4);
        EXPECT_EQ(Hits() > 0, burns) << variant;
    }
}

TEST_F(Shooters, AStunCutsTheGunRobotsBurstShortButAFlinchDoesNot) {
    Place("E17.1", 4);
    for (const auto& [state, bullets] : {std::pair{DamageState::None, 3.f}, {DamageState::Stun, 1.f}}) {
        MakeTough(Hero());
        kit->PlayNormalAttack();
        WaitForShot<E17_Missle>();
        // The blow lands once the first bullet is out. A flinch leaves all 3 hits, while a stun
        // leaves the 1 already fired.
        enemy->TakenDamage(1, 1, EffectType::None, false, state, 0.5f);
        game.Wait(2);
        EXPECT_NEAR(Hits(), bullets, 0.01f);
    }
}

TEST_F(Shooters, AHeroWhoKeepsRunningEscapesTheDivingRockets) {
    Hero().object.SetX(-8);
    Place("E17.1", -4);
    kit->PlaySkillAnim(0);
    WaitForShot<E17_Rocket>();
    // The hero stands still at first and starts running 0.7 seconds after a rocket appears. In the
    // table of moves, the same skill deals 3 hits to a hero who stays put.
    game.Wait(0.7f);
    game.Press("Right");
    EXPECT_TRUE(game.WaitFor([] { return Flying<EnemyHazard>() == 0; }, 4));
    EXPECT_EQ(Hits(), 0);
}

}  // namespace
}  // namespace ember
