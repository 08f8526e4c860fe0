/*
 * Measures what the melee enemies' skills do to a hero who stands still: damage, stuns, warning
 * marks and thrown blades. Puppet spawns an enemy with its brain held, so nothing happens until a
 * test starts a move. Puppets from earlier cases stay on the field, idle. Calling MakeTough on the
 * hero again starts his damage count afresh, which is how cases that share a test are kept apart.
 */
#include "battle/enemy/enemy_projectile.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/screen/resolution.h"
#include "enemies/enemy_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

class MeleeEnemies : public GameTest {
protected:
    MeleeEnemies() {
        EnterArena();
        MakeTough(Hero());
    }

    /// It faces left, and does only what it is told.
    static EnemyController& Puppet(std::string_view name, float x) {
        Enemy& enemy = name.starts_with("MB") ? Spawn(name, x) : SpawnVariant(name, x);
        MakeTough(enemy);
        enemy.ai->Hold(BrainHold::Roster, true);
        return enemy.object.Get<EnemyController>();
    }

    static std::vector<Enemy_Missle*> Missiles() {
        std::vector<Enemy_Missle*> missiles;
        for (Object* root : World::Current().Roots()) {
            // Pooled missiles that are spent stay out of the list, because their root is inactive.
            if (auto* missile = root->Find<Enemy_Missle>(); missile && root->IsActive()) missiles.push_back(missile);
        }
        return missiles;
    }

    bool Throws(EnemyController& kit) {
        kit.PlaySkillAnim(0);
        // Any missile counts, so the field must be empty of them before the throw.
        return game.WaitFor([] { return !Missiles().empty(); }, 2);
    }
};

TEST_F(MeleeEnemies, SkillsDealTheirMultipleAndLeaveTheEnemyStandingOnTheGround) {
    struct Case {
        std::string_view name;
        float distance, factor;
    };
    // The three blades of E3.2 are separate hits, of which two reach one spot.
    for (const auto& [name, distance, factor] : {Case{"E2.1", 3.1f, 2},
                                                 {"E2.2", 3.4f, 2},
                                                 {"E3.1", 2, 2},
                                                 {"E3.2", 2.6f, 2},
                                                 {"E3.2", 3.4f, 1},
                                                 {"E4.1", 3.4f, 2},
                                                 {"E4.2", 3.4f, 1},
                                                 {"MB4", 3.8f, 1},
                                                 {"E5.1", 3.2f, 2},
                                                 {"E6.1", 2.8f, 2}}) {
        SCOPED_TRACE(name);
        EnemyController& kit = Puppet(name, distance);
        MakeTough(Hero());
        // One plain hit of the enemy's damage shows what the hero really loses by it, so the
        // factor below does not depend on how he takes damage.
        Hero().TakenDamage(kit.entity->status.damage, 1, EffectType::None, false, DamageState::None, 0);
        const float oneHit = DamageTaken(Hero());
        // Without this the trial hit would add 1 to each factor.
        MakeTough(Hero());

        kit.PlaySkillAnim(0);
        game.Wait(2.2f);
        EXPECT_NEAR(DamageTaken(Hero()) / oneHit, factor, 0.2f);
        // A skill that moves the enemy must also stop it and set it back on the ground.
        EXPECT_NEAR(kit.rb->Velocity().x, 0, 0.01f);
        EXPECT_NEAR(kit.object.Position().y, Resolution::Ins->groundY, 0.05f);
    }
}

TEST_F(MeleeEnemies, OnlyTheEnemyThatWindsUpMarksTheGroundUnderItUntilItIsCutShort) {
    const auto mark = [](EnemyController& kit) { return kit.object.FindChild("enemies/warnings#mark"); };
    EnemyController& striker = Puppet("E1.1", 1.2f);
    EnemyController& bystander = Puppet("E1.2", 2);
    ASSERT_TRUE(mark(striker) && mark(bystander));

    striker.PlayNormalAttack();
    game.Wait(0.1f);
    EXPECT_TRUE(mark(striker)->IsActive());
    EXPECT_FALSE(mark(bystander)->IsActive());

    // Checked with no step in between, so the mark has to go in the same call that silences the
    // enemy.
    striker.Silent(1);
    EXPECT_FALSE(mark(striker)->IsActive());
    // A flyer's feet are off the ground.
    EXPECT_EQ(mark(Puppet("E14.1", 3)), nullptr);
}

TEST_F(MeleeEnemies, TheSmithsLeapsStunOnlySomeOfTheTime) {
    constexpr int kLeaps = 40;
    for (const auto& [name, chance] : {std::pair{"E4.1", 0.5f}, {"E4.2", 0.2f}}) {
        EnemyController& kit = Puppet(name, 4);
        int stuns = 0;
        for (int i = 0; i < kLeaps; ++i) {
            // Each leap changes the distance, so it is set to 4 again from wherever the hero now
            // stands.
            kit.object.SetX(Hero().object.Position().x + 4);
            kit.PlaySkillAnim(0);
            stuns += game.WaitFor([] { return Hero().object.Get<EntityPlayAnimation>().isStun; }, 1.2f);
            // Lets a stun wear off, or it would be counted for the next leap as well.
            game.Wait(1);
        }
        // The margin is 6.8 leaps: 14 to 26 stuns pass for E4.1, and 2 to 14 for E4.2. One that
        // stuns with none of its leaps, or with all of them, fails.
        EXPECT_NEAR(stuns, chance * kLeaps, 0.17f * kLeaps) << name;
    }
}

TEST_F(MeleeEnemies, AHitBreaksTheDuellistsSkillButNotTheHeadsmans) {
    for (const auto& [name, isBroken] : {std::pair{"E2.1", true}, {"E3.1", false}}) {
        MakeTough(Hero());
        EnemyController& kit = Puppet(name, 2.4f);
        kit.PlaySkillAnim(0);
        game.Wait(0.2f);
        // The same light hit early in the skill cancels E2.1's blow, while E3.1 still lands its
        // own.
        kit.entity->TakenDamage(1, 1, EffectType::None, false, DamageState::None, 0);
        game.Wait(2);
        EXPECT_EQ(DamageTaken(Hero()) == 0, isBroken) << name;
    }
}

TEST_F(MeleeEnemies, ThrownBladesFanForwardAndDownThenStickHarmlessly) {
    const std::pair<std::string_view, std::vector<float>> throwers[]{{"E5.2", {35, 45, 55}},
                                                                     {"E6.2", {30, 35, 40, 45, 50}}};
    for (const auto& [name, angles] : throwers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Throws(Puppet(name, 7)));
        const auto missiles = Missiles();
        ASSERT_EQ(missiles.size(), angles.size());
        // The blades fly left and down, so the velocity is turned round to read as a positive
        // angle. They are matched in order, from the flattest to the steepest.
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(AngleOf(-missiles[i]->r2->Velocity()), angles[i], 0.1f);

        game.Wait(0.7f);
        ASSERT_EQ(Missiles().size(), angles.size());
        // The hero is put on a blade that has stuck, which must not hurt him, and all of them must
        // be gone 0.8 later.
        Hero().object.SetX(missiles[1]->object.Position().x);
        game.Wait(0.8f);
        EXPECT_EQ(DamageTaken(Hero()), 0);
        EXPECT_TRUE(Missiles().empty());
        // Back to the start, so the next thrower finds him at the same distance.
        Hero().object.SetX(0);
    }
}

TEST_F(MeleeEnemies, AKnifeThatHitLivesItsWholeLifeWhenThrownAgain) {
    // The return type is written out because a deduced one would copy the knife, and the test
    // compares addresses.
    const auto throwFrom = [](Vec2 point) -> Enemy_Missle& {
        auto& knife = EnemyObjPooler::ins->GetObject<Enemy_Missle>(EnemyObjType::E6_Knife, point);
        knife.OnInstance(10, false);
        return knife;
    };
    Enemy_Missle& knife = throwFrom(Hero().object.Position() + Vec2(1, 1));
    game.Wait(1);
    ASSERT_GT(DamageTaken(Hero()), 0);

    // The test means something only if the pool returns the same knife. Anything still pending
    // from the first flight would then take it off the field too early.
    ASSERT_EQ(&throwFrom({6, 3}), &knife);
    game.Wait(1.2f);
    EXPECT_TRUE(knife.object.IsActive());
}

}  // namespace
}  // namespace ember
