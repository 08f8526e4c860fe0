/*
 * Hits the hero with chosen damage states and reads the health lost, the position and the
 * animation. Buffs, guards and immunities are kept under a name or for a time, and several tests
 * overlap them to see that ending one leaves the others in force. The reaction tests place their
 * checks just before or after a stun, push or throw runs out. Damage adds up over a test, so later
 * expectations include the earlier hits.
 */
#include "battle/hero/skill_object.h"
#include "hero_test.h"

namespace ember {
namespace {

using HeroDamage = HeroTest;

TEST_F(HeroDamage, AHitIsReducedThenMeetsTheShieldWholeOrNotAtAll) {
    EnterArena();
    Status& status = Hero().status;
    Hero().decreaseDamage.Set("test", 0.25f);

    // The reduction leaves 75 of each 100. The first hit fits into the shield of 80 and leaves 5;
    // the second exceeds those 5, so the shield is lost and the full 75, not 70, reaches the
    // health.
    status.shieldHP = 80;
    Hit(100);
    EXPECT_EQ(std::pair(status.shieldHP, DamageTaken(Hero())), std::pair(5.f, 0.f));
    Hit(100);
    EXPECT_EQ(std::pair(status.shieldHP, DamageTaken(Hero())), std::pair(0.f, 75.f));

    status.isImmortal.Set("test");
    Hit(100, DamageState::Stun, 1);
    EXPECT_EQ(DamageTaken(Hero()), 75);
    EXPECT_FALSE(status.isStun);
}

TEST_F(HeroDamage, OverlappingBuffsEachRemoveTheirOwnShare) {
    EnterArena();
    Status& status = Hero().status;
    const float damage = status.damage, speed = status.moveSpeed;
    Hero().Buff(status.damage, 1.5f, 2);
    status.damage.Set("mode", 2);
    // Setting the same name again does not double it. With the buff and the halving below, damage
    // is 1.5 * 2 * 0.5 = 1.5 times the base, and 3 times once the halving ends.
    status.damage.Set("mode", 2);
    Hit(1, DamageState::AbateDamage, 1, 0.5f);
    Hit(1, DamageState::AbateSpeed, 2, 0.5f);
    Hit(1, DamageState::AbateSpeed, 1, 0.25f);
    EXPECT_FLOAT_EQ(status.damage, damage * 1.5f);
    EXPECT_FLOAT_EQ(status.moveSpeed, speed * 0.75f);

    game.Wait(1.1f);
    EXPECT_FLOAT_EQ(status.damage, damage * 3);
    EXPECT_FLOAT_EQ(status.moveSpeed, speed * 0.5f);

    status.damage.Clear("mode");
    game.Wait(1);
    // Compared exactly: taking the factors away must bring back the base value without a rounding
    // remainder.
    EXPECT_EQ(status.damage, damage);
    EXPECT_EQ(status.moveSpeed, speed);
}

TEST_F(HeroDamage, OverlappingGuardsEachTakeBackOnlyTheirOwn) {
    EnterArena();
    Player& hero = Hero();
    hero.decreaseDamage.Set("guard", 0.5f);
    hero.decreaseDamage.Set("meditation", 0.5f);
    hero.status.isImmortal.Set("dash");
    hero.status.isImmortal.Set("blink");
    // Set twice but cleared once below, so a name counts as held or not, however often it was set.
    hero.status.isImmortal.Set("blink");

    hero.status.isImmortal.Clear("dash");
    Hit(100);
    EXPECT_EQ(DamageTaken(hero), 0) << "one immunity ended the other";
    hero.status.isImmortal.Clear("blink");
    // Two halvings let 25 of 100 through. With one guard cleared the next hit adds 50, with both
    // cleared 100, giving the totals 75 and 175.
    Hit(100);
    EXPECT_EQ(DamageTaken(hero), 25);

    hero.decreaseDamage.Clear("guard");
    Hit(100);
    EXPECT_EQ(DamageTaken(hero), 75);
    hero.decreaseDamage.Clear("meditation");
    Hit(100);
    EXPECT_EQ(DamageTaken(hero), 175);
}

TEST_F(HeroDamage, AStunLastsFromItsLatestStartAndCutsTheCombo) {
    EnterArena();
    game.Tap("A");
    game.Tap("A");
    Hit(1, DamageState::Stun, 2);
    game.Wait(1);
    // The second stun begins at 1 s and so lasts until 3 s. The walk ends at 2.8 s, well after the
    // first stun alone would have let the hero go.
    Hit(1, DamageState::Stun, 2);
    EXPECT_EQ(Walk("Right", 1.8f), 0);
    EXPECT_EQ(Playing(), "stun");

    game.Wait(0.3f);
    game.Tap("A");
    // A single press after the stun must open a new combo; "attack2" would mean that an earlier
    // press still counted.
    EXPECT_FALSE(game.WaitFor([] { return Playing() == "attack2"; }, 1)) << "the press before the stun was kept";
    EXPECT_GT(Walk("Right", 0.3f), 0.5f);
}

TEST_F(HeroDamage, AKnockBackPushesOnlyAHeroWhoIsNotBusy) {
    EnterArena();
    Hit(1, DamageState::KnockBack, 0.5f, -2);
    game.Wait(0.6f);
    EXPECT_NEAR(X(), -2, 0.01f);

    game.Tap("Up");
    Hit(1, DamageState::KnockBack, 0.5f, -2);
    game.Wait(1);
    EXPECT_NEAR(X(), -2, 0.01f);
    // The hit in mid-jump costs its 1 health as the first did; only the push is refused.
    EXPECT_EQ(DamageTaken(Hero()), 2);
}

TEST_F(HeroDamage, AHeroThrownInMidJumpLandsAndCanJumpAgain) {
    EnterArena();
    game.Tap("Up");
    game.Wait(0.25f);
    Hit(1, DamageState::ThrownAway, 0.9f);
    game.Wait(0.5f);
    EXPECT_NEAR(Hero().object.Position().y, Resolution::Ins->camSize.y - 1.5f, 0.01f);
    game.Wait(1.2f);
    EXPECT_NEAR(Height(), 0, 0.05f);

    // A second jump shows that the throw did not leave the hero marked as still in the air.
    game.Tap("Up");
    EXPECT_TRUE(game.WaitFor([] { return Height() > 1.9f; }, 0.5f));
}

TEST_F(HeroDamage, NoReactionThatEndsRaisesTheDead) {
    for (const DamageState state : {DamageState::Stun, DamageState::KnockBack, DamageState::ThrownAway}) {
        SCOPED_TRACE(static_cast<int>(state));
        EnterArena();
        Hit(1, state, 0.6f, 1);
        game.Wait(0.2f);
        Kill();
        Hero().AddHealth(100);
        // The reaction would have ended 0.6 s after the hit. The wait runs well past that, so an
        // ending that restored the input or the idle pose would show, and so would health given to
        // the dead.
        game.Wait(1.5f);
        EXPECT_EQ(Playing(), "die");
        EXPECT_FALSE(Hero().input->Enabled());
        EXPECT_EQ(Hero().status.curHealth, 0);
        EXPECT_NEAR(Height(), 0, 0.05f);
    }
}

TEST_F(HeroDamage, AProjectileRollsItsSkillAndStopsAtTheFirstEnemyUnlessItPierces) {
    EnterArena();
    Hero().status.crit = 1;
    Hero().status.critDamage = 0.5f;
    Hero().input->Flip();
    const Enemy &near = Dummy(-3), &far = Dummy(-5);
    // With crit at 1 the blow is sure to be critical, and critDamage of 0.5 makes that 1.5 times
    // the skill's damage.
    const float hit = Hero().status.damage * Hero().infor.percentDamageSkill1 * 1.5f;

    for (const bool pierces : {false, true}) {
        const auto build = [&](Object& object) {
            AddSkillObject<Projectile>(object, Shape::Circle(0.1f), AttackType::Q).pierces = pierces;
        };
        Instantiate("missile", build, Hero().GetHitPoint()).Get<Projectile>().OnInstance(Hero());
        game.Wait(1);
    }
    // The plain missile stops at the near dummy and the piercing one passes through it, so the
    // near one takes two hits and the far one takes one.
    EXPECT_NEAR(DamageTaken(near), 2 * hit, 0.1f);
    EXPECT_NEAR(DamageTaken(far), hit, 0.1f);
}

}  // namespace
}  // namespace ember
