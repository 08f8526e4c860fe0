/*
 * Checks a hero whose spear depends on how long its button is held and whose camouflage turns grey
 * health back into health. The tests drive him through buttons, and some set his grey health or an
 * enemy's last point of health directly to reach a state at once. Positions matter as much as
 * damage here, since the spear drags what it catches and E carries him through the enemy.
 */
#include "heroes/pyke/pyke.h"
#include "heroes/pyke/pyke_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

class Pyke : public KitTest<HeroType::Pykel> {
protected:
    // Inside this namespace plain `Pyke` means the test class, so the hero's component has to be
    // named in full.
    static ember::Pyke& Body() { return Hero().object.Get<ember::Pyke>(); }
    static Pyke_PlayAnimation& Kit() { return Hero().object.Get<Pyke_PlayAnimation>(); }
    static float EnemyX(const Enemy& enemy) { return enemy.object.Position().x; }

    /// Holds Q for that long, lets go, and waits for the spear to come back.
    void Throw(float holdSeconds) {
        game.Press("Q");
        game.Wait(holdSeconds);
        game.Release("Q");
        game.Wait(1.5f);
    }

    /// Hits him until one is not dodged, and says how many were.
    int HitUntilOneLands() {
        int dodged = 0;
        // The step also counts the hit that lands, hence the 1 taken off below. Two dodges and
        // then a hit make three rounds: `dodged` ends at 3 and 2 is returned. The loop ends only
        // when health changes, so it needs a hero who can be hurt.
        for (float before = Hero().status.curHealth; Hero().status.curHealth == before; ++dodged) Hit(100);
        return dodged - 1;
    }
};

TEST_F(Pyke, TheComboStrikesThreeTimes) {
    Enemy& enemy = Dummy(1);
    Combo();
    EXPECT_HITS(enemy, 3);
}

TEST_F(Pyke, TheSpearReachesFartherTheLongerQIsHeld) {
    struct Case {
        float hold, reaches, fallsShort;
    };
    // A short hold still throws three; a second or more throws seven.
    for (const Case& c : {Case{0.2f, 2.8f, 3.4f}, Case{0.5f, 3.3f, 3.9f}, Case{2, 6.7f, 7.5f}}) {
        SCOPED_TRACE(c.hold);
        // The farther dummy stands 0.6 beyond the distance in the table: for a hold of 0.2 s the
        // two are at 2.8 and 4.
        Enemy &within = Dummy(c.reaches), &beyond = Dummy(c.fallsShort + 0.6f);
        ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::Q); }, 10));
        Throw(c.hold);
        EXPECT_HITS(within, Factor(Skill::Q));
        EXPECT_HITS(beyond, 0);
        // Both are hidden before the next round, or its longer throw would meet them as well.
        within.object.Hide();
        beyond.object.Hide();
    }
}

TEST_F(Pyke, TheSpearComesBackAsSoonWhereverHeStands) {
    std::vector<double> throws;
    for (const float from : {0.f, 3.f}) {
        Hero().WarpTo(from);
        Enemy& enemy = Dummy(from + 2.9f);
        ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::Q); }, 10));
        const double thrown = GameTime();
        game.Tap("Q");
        // The enemy starts at from + 2.9, so a shift of just 0.01 marks the moment when the spear
        // begins to pull. The time to that moment must not depend on where he stands.
        ASSERT_TRUE(game.WaitFor([&] { return EnemyX(enemy) < from + 2.89f; }, 2));
        throws.push_back(GameTime() - thrown);
        enemy.object.Hide();
    }
    EXPECT_NEAR(throws[0], throws[1], 0.02);
}

TEST_F(Pyke, TheSpearDragsTheLivingASixthOfTheWayBackAndLeavesTheFallen) {
    Enemy &survivor = Dummy(3), &victim = Dummy(5);
    victim.status.curHealth = 1;
    Throw(2);
    // Caught 3 away, the survivor is pulled by 3 / 6 = 0.5 and ends at 2.5. The victim was hit
    // too, but must stay near 5.
    EXPECT_NEAR(EnemyX(survivor), 3 - 3.f / 6, 0.05f);
    EXPECT_TRUE(victim.isDeath);
    EXPECT_GT(EnemyX(victim), 4.9f);
}

TEST_F(Pyke, HeWalksSlowlyWhileChargingAndTheWalkDoesNotEndTheCharge) {
    game.Press("Q");
    game.Wait(0.3f);
    // Longer than a turn of the walk's loop, and shorter than the longest hold.
    const float walked = Walk("Right", 1.5f);
    EXPECT_NEAR(walked, 1.5f * Hero().status.moveSpeed * Pyke_PlayAnimation::speedOnQ, 0.1f);
    EXPECT_TRUE(Kit().isStartQ);
    game.Release("Q");
    Finish();
}

TEST_F(Pyke, AStunInTheWindUpCancelsTheHold) {
    Enemy& enemy = Dummy(1);
    game.Press("Q");
    // One step lets the wind-up begin before the stun arrives. The button stays down until the end
    // of the test, so the hold has to be cancelled by the stun and not by a release.
    game.Step();
    Hit(1, DamageState::Stun, 0.2f);
    EXPECT_FALSE(Kit().isStartQ);
    game.Wait(0.4f);
    Combo();
    EXPECT_HITS(enemy, 3);
    game.Release("Q");
}

TEST_F(Pyke, HitsOutsideWLeaveHalfAsGreyHealth) {
    EXPECT_FLOAT_EQ(CostOfAHit(), 100);
    EXPECT_FLOAT_EQ(Body().curMauAo, 50);
}

TEST_F(Pyke, AWholeWTurnsHalfTheGreyHealthBackInTenSteps) {
    // Makes room below full health for the 40 points that are to come back.
    Hero().status.curHealth -= 100;
    Body().curMauAo = 80;
    const float before = Hero().status.curHealth;
    Use("W", 0.3f);
    ASSERT_TRUE(Kit().isOnSkill2);
    // The first step comes as the camouflage begins, the next half a second later.
    game.Wait(0.6f);
    // Half of 80 is 40, which in ten steps makes 4 a step. By now, 0.9 s after the press, two
    // steps have come: 8 points.
    EXPECT_NEAR(Hero().status.curHealth - before, 2 * 4, 0.01f);
    Finish();
    EXPECT_NEAR(Hero().status.curHealth - before, 40, 0.01f);
    EXPECT_FLOAT_EQ(Body().curMauAo, 0);
    EXPECT_FALSE(IsReady(Skill::W));
}

TEST_F(Pyke, InWHeDodgesMostHitsAndTheOneThatLandsEndsIt) {
    Use("W", 0.5f);
    const float before = Hero().status.curHealth;
    Body().curMauAo = 30;
    int dodged = 0, landed = 0;
    // Ten camouflages' worth of hits, each begun anew.
    for (int round = 0; round < 10; ++round) {
        dodged += HitUntilOneLands();
        ++landed;
        EXPECT_FALSE(Kit().isOnSkill2);
        EXPECT_FLOAT_EQ(Body().curMauAo, 0);
        // Started through the driver and not by the button, so that the next round need not wait
        // for W to cool down.
        Kit().PlaySkill2();
        game.Wait(0.5f);
    }
    EXPECT_NEAR(before - Hero().status.curHealth, 100 * landed, 1);
    // With ten hits landed, more than 40 must have been dodged, which is over four in five.
    EXPECT_GT(dodged, 4 * landed);
}

TEST_F(Pyke, ASecondPressOfWEndsItAndStartsItsCoolDown) {
    Use("W", 0.6f);
    ASSERT_TRUE(Kit().isOnSkill2);
    Use("W", 0.1f);
    EXPECT_FALSE(Kit().isOnSkill2);
    EXPECT_FALSE(IsReady(Skill::W));
    Finish();
}

TEST_F(Pyke, EDashesBehindASerpentThatBitesAndStuns) {
    Enemy& enemy = Dummy(2);
    Use("E", 0.45f);
    EXPECT_GT(X(), 1);
    EXPECT_HITS(enemy, Factor(Skill::E));
    EXPECT_TRUE(enemy.status.isStun);
    game.Wait(2.6f);
    EXPECT_FALSE(enemy.status.isStun);
}

TEST_F(Pyke, RIsFreeAgainWhenItsStrikeKills) {
    Enemy &near = Dummy(1.5f), &far = Dummy(4);
    Use("R", 1);
    EXPECT_HITS(near, Factor(Skill::R));
    EXPECT_HITS(far, 0);
    EXPECT_FALSE(IsReady(Skill::R));

    ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::R); }, 30));
    // Set only after the first strike has been counted, since counting makes the enemy tough
    // again. The first R must not kill, to show that the cool-down is otherwise kept.
    near.status.curHealth = 1;
    Use("R", 1);
    EXPECT_TRUE(near.isDeath);
    EXPECT_TRUE(IsReady(Skill::R));
}

TEST_F(Pyke, HisDeathLeavesTheSpearsCatchWhereItIs) {
    Enemy& enemy = Dummy(3);
    game.Press("Q");
    game.Wait(0.4f);
    game.Release("Q");
    game.Wait(0.25f);
    Kill();
    game.Wait(1.5f);
    // A finished pull would have brought the enemy to 2.5, so even a small shift shows that the
    // spear went on after his death.
    EXPECT_NEAR(EnemyX(enemy), 3, 0.01f);
}

TEST_F(Pyke, HisDeathEndsWAndItsGreyHealth) {
    Body().curMauAo = 80;
    Use("W", 0.6f);
    ASSERT_TRUE(Kit().isOnSkill2);
    // Unseen, he would dodge the blow that fells him.
    Hero().status.curHealth = 0;
    Hero().Dead();
    EXPECT_FALSE(Kit().isOnSkill2);
    EXPECT_FLOAT_EQ(Body().curMauAo, 0);
}

}  // namespace
}  // namespace ember
