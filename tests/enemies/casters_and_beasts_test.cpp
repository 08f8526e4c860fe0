/*
 * Drives single enemy moves and pooled projectiles against a hero too tough to die. Puppet spawns
 * an enemy whose brain is held, so a test starts each move itself, while Take launches a
 * projectile with no enemy behind it. OnField and Appears then find what a move has left among the
 * active roots of the world. Damage to the hero adds up over a test, so later checks count what
 * earlier moves did.
 */
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/screen/resolution.h"
#include "enemies/e10/e10_boom.h"
#include "enemies/e11/e11_spells.h"
#include "enemies/e13/e13_spells.h"
#include "enemies/e14/e14_scrythe.h"
#include "enemies/enemy_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// What is particular to the bomber, the two casters, the charger and the reaper. The hero stands at 0.
class KitTest : public GameTest {
protected:
    KitTest() {
        EnterArena();
        MakeTough(Hero());
    }

    /// One that moves only when told to.
    static EnemyController& Puppet(std::string_view variant, float x) {
        Enemy& enemy = SpawnVariant(variant, x);
        MakeTough(enemy);
        enemy.ai->Hold(BrainHold::Roster, true);
        return enemy.object.Get<EnemyController>();
    }

    /// As an enemy who faces left would launch it.
    template <class T>
    static T& Take(EnemyObjType key, float x, float height) {
        return EnemyObjPooler::ins->GetObject<T>(key, {x, Resolution::Ins->groundY + height});
    }

    template <class T>
    static T* OnField() {
        for (const Object* root : World::Current().Roots()) {
            if (root->IsActive() && root->Find<T>()) return root->Find<T>();
        }
        // Null when no active root carries a T. With several on the field, the first in root order
        // is returned.
        return nullptr;
    }

    template <class T>
    bool Appears(float seconds) {
        return game.WaitFor([] { return OnField<T>() != nullptr; }, seconds);
    }

    bool Plays(const EnemyController& kit, std::string_view animation, float seconds) {
        return game.WaitFor([&] { return kit.IsPlaying(animation); }, seconds);
    }
};

using Bomber = KitTest;
using LaserCaster = KitTest;
using ThunderCaster = KitTest;
using Charger = KitTest;
using Reaper = KitTest;

TEST_F(Bomber, ABombSpentOnTheHeroHitsOnceAndNeverExplodesAgain) {
    Take<E10_Boom>(EnemyObjType::E10_Boom, 4, 0.4f).OnInstance(50, false);
    ASSERT_TRUE(Appears<Enemy_Exp>(3));
    // Time for the first explosion to leave, since Appears would otherwise find that one again.
    game.Wait(1);
    EXPECT_FALSE(Appears<Enemy_Exp>(5));
    EXPECT_EQ(DamageTaken(Hero()), 50);
}

TEST_F(Bomber, ABigBombBouncesOnceAndARollingOneWaitsAtTheWallForItsFuse) {
    auto& bomb = Take<E10_Boom>(EnemyObjType::E10_Boom, -1, 1.5f);
    bomb.OnThrowBoom(true, 50, false);
    int bounces = 0;
    game.afterStep = [&, wasFalling = false]() mutable {
        // A bounce is a step that ends rising when the step before it ended falling, so wasFalling
        // must be updated after the count.
        bounces += wasFalling && bomb.r2->Velocity().y > 0;
        wasFalling = bomb.r2->Velocity().y < 0;
    };
    ASSERT_TRUE(Appears<Enemy_Exp>(3));
    EXPECT_EQ(bounces, 1);
    // The hook watches the first bomb, and the pool may hand the same object out again for the
    // second.
    game.afterStep = [] {};
    game.Wait(1);

    const float wall = -Resolution::Ins->maxSizeX;
    Take<E10_Boom>(EnemyObjType::E10_Boom, wall + 3, 0.4f).OnInstance(50, false);
    // This bomb starts left of the hero and rolls away from him, so only its fuse can set it off,
    // between 4.5 and 5.1 seconds after launch.
    EXPECT_FALSE(Appears<Enemy_Exp>(4.5f));
    ASSERT_TRUE(Appears<Enemy_Exp>(0.6f));
    EXPECT_NEAR(OnField<Enemy_Exp>()->object.Position().x, wall, 0.1f);
}

TEST_F(LaserCaster, TheBeamTicksTwiceASecondThroughPlainHitsAndEndsWithAStun) {
    auto& kit = Puppet("E11.1", 3);
    const float tick = kit.entity->status.damage;
    kit.PlayNormalAttack();
    game.Wait(0.9f);
    // A plain hit in the middle of the beam must not cost it the second tick.
    kit.entity->TakenDamage(1, 1, EffectType::None);
    game.Wait(2);
    EXPECT_EQ(DamageTaken(Hero()), 2 * tick);

    kit.PlayNormalAttack();
    game.Wait(0.9f);
    kit.entity->Stun(1);
    game.Wait(2);
    // Two ticks from the first beam and one from the second, which the stun cut short.
    EXPECT_EQ(DamageTaken(Hero()), 3 * tick);
    EXPECT_FALSE(kit.object.FindChild("line")->IsActive());
}

TEST_F(LaserCaster, WeakeningPatchesAreOneFactorBesideARunningBuff) {
    Stat& damage = Hero().status.damage;
    const float base = damage;
    Hero().Buff(damage, 2, 1);
    for (const float x : {-0.2f, 0.2f}) Take<E11_MagicGround>(EnemyObjType::GiamDamageGround, x, 0).Spread(2);

    game.Wait(0.5f);
    // Two patches overlap under the hero but count once, and the buff multiplies with them: a base
    // of 10 gives 14, not 9.8. When the buff runs out it gives 7.
    EXPECT_FLOAT_EQ(damage, base * 2 * 0.7f);
    game.Wait(0.7f);
    EXPECT_FLOAT_EQ(damage, base * 0.7f);
    Hero().object.SetX(3);
    game.Wait(0.1f);
    EXPECT_EQ(damage, base) << "after stepping out";
    Hero().object.SetX(0);
    // Long enough for the patches to end while he stands on them, so the factor must also go
    // without his stepping out.
    game.Wait(2);
    EXPECT_EQ(damage, base) << "after they have gone from under him";
}

TEST_F(LaserCaster, TheEnergyBallOutlivesItsCasterAndShovesTheHeroAway) {
    auto& kit = Puppet("E11.2", 4);
    // Read before the caster is killed, because the ball has to keep this damage after its death.
    const float hit = 2 * kit.entity->status.damage;
    kit.PlaySkillAnim(0);
    ASSERT_TRUE(Appears<E11_UltSkill>(2));
    kit.enemyInfor->NormalDamage(kEndlessHealth);
    ASSERT_TRUE(game.WaitFor([] { return DamageTaken(Hero()) > 0; }, 2));
    EXPECT_EQ(DamageTaken(Hero()), hit);
    game.Wait(0.4f);
    EXPECT_LT(Hero().object.Position().x, -0.45f);
}

TEST_F(ThunderCaster, TheRayHurtsOnlyAfterItsMarkAndCanBeSteppedOutOf) {
    auto& kit = Puppet("E13.1", 4);
    // The round in which he steps aside must come first: damage is not reset, and the second round
    // also expects none before the ray strikes.
    for (const bool stepsAside : {true, false}) {
        kit.PlaySkillAnim(0);
        ASSERT_TRUE(Appears<E13_LightRay>(1));
        game.Wait(0.6f);
        EXPECT_EQ(DamageTaken(Hero()), 0);
        if (stepsAside) Hero().object.Move({-1, 0});
        game.Wait(2);
        EXPECT_EQ(DamageTaken(Hero()) == 0, stepsAside);
    }
}

TEST_F(ThunderCaster, AStunTakesOnlyTheCastersOwnBallOffTheField) {
    auto &first = Puppet("E13.2", 4), &second = Puppet("E13.2", -4);
    first.PlaySkillAnim(0);
    ASSERT_TRUE(Appears<E13_MagicBall>(1));
    const E13_MagicBall& ball = *OnField<E13_MagicBall>();
    ASSERT_TRUE(game.WaitFor([&] { return !ball.object.IsActive(); }, 8));

    second.PlaySkillAnim(0);
    game.Wait(1.2f);
    // The pool has handed the spent ball to the second caster. The first one launched this same
    // object earlier, yet its stun must leave the ball alone.
    ASSERT_EQ(OnField<E13_MagicBall>(), &ball);
    first.entity->Stun(1);
    EXPECT_TRUE(ball.object.IsActive());
    second.entity->Stun(1);
    EXPECT_FALSE(ball.object.IsActive());
}

TEST_F(Charger, AStunnedRamIsHarmlessToTouch) {
    auto& kit = Puppet("E12.1", 3);
    kit.PlayNormalAttack();
    ASSERT_TRUE(Plays(kit, "charge1", 1));
    game.Wait(0.1f);
    kit.entity->Stun(1);
    // Puts the hero right by the ram, where touching it would hurt if the charge were still live.
    Hero().object.SetX(2.6f);
    game.Wait(2);
    EXPECT_EQ(DamageTaken(Hero()), 0);
}

TEST_F(Charger, FlameHopsStayOnTheFieldAndSpareTheHeroWhileItChasesADecoy) {
    const float edge = Resolution::Ins->maxSizeX;
    auto& kit = Puppet("E12.1", edge - 0.5f);
    Object& decoy = Instantiate("decoy");
    kit.enemyInfor->ai->p = decoy;
    game.afterStep = [&] {
        // The decoy is moved onto the charger after each step, so the chase gives it no reason to
        // leave the edge where a hop could carry it off the field.
        decoy.SetPosition(kit.object.Position());
        EXPECT_LE(std::abs(kit.object.Position().x), edge);
    };
    kit.PlaySkillAnim(0);
    // The hops keep it from idling for 7 seconds, and it must be back to idle by 9.5.
    EXPECT_FALSE(Plays(kit, "idle", 7));
    EXPECT_TRUE(Plays(kit, "idle", 2.5f));
    EXPECT_EQ(DamageTaken(Hero()), 0);
}

TEST_F(Reaper, ALongApproachStaysBusyAndEndsWithinReachOfASword) {
    auto& kit = Puppet("E14.1", 8);
    kit.PlayNormalAttack();
    // It stays marked as busy for the whole walk from 8, not just for the blow at the end.
    EXPECT_FALSE(game.WaitFor([&] { return !kit.entity->status.isUsingSkill; }, 3));
    ASSERT_TRUE(Plays(kit, "attack1", 2));
    EXPECT_NEAR(kit.object.Position().x, 0.8f, 0.41f);
    game.Tap("A");
    game.Wait(0.4f);
    EXPECT_GT(DamageTaken(*kit.entity), 0);
}

TEST_F(Reaper, AScytheThatMissesComesBackToItsHand) {
    auto& kit = Puppet("E14.2", 8);
    kit.PlaySkillAnim(0);
    ASSERT_TRUE(Appears<E14_Scrythe>(1));
    // Kept by reference, because OnField skips the scythe once it is inactive, and its last
    // position is still needed.
    const Object& scythe = OnField<E14_Scrythe>()->object;
    game.Wait(1);
    EXPECT_LT(scythe.Position().x, 3.5f);
    game.Wait(1.2f);
    EXPECT_FALSE(scythe.IsActive());
    EXPECT_LT(glm::distance(scythe.Position(), kit.object.Position()), 1);
}

}  // namespace
}  // namespace ember
