/*
 * Plays one hero's skills in the arena and checks when their damage, stun, mark and guard begin
 * and end. Each test places dummies by their distance from her, taps buttons, lets game time pass
 * and then reads the state. EXPECT_HITS also starts the enemy's count anew, so a second check on
 * the same enemy covers only the time since the first.
 */
#include "heroes/leona/leona_attack.h"
#include "heroes/leona/leona_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

using Leona = KitTest<HeroType::Lena>;
constexpr float kGuardSeconds = Leona_PlayAnimation::timeW;

TEST_F(Leona, QStunsAndMarksAndOnlyTheFirstNormalHitSpendsTheMark) {
    Enemy& enemy = Dummy(2.6f);
    Use("Q", 0.7f);
    EXPECT_HITS(enemy, Factor(Skill::Q));
    EXPECT_TRUE(enemy.status.isStun);
    EXPECT_TRUE(enemy.marks->isHasImprint);

    Combo();
    // The first hit is worth kMarkFactor and the other two 1 each; a mark that all three could use
    // would give 3 * kMarkFactor.
    EXPECT_HITS(enemy, Leona_Attack::kMarkFactor + 2);
    EXPECT_FALSE(enemy.marks->isHasImprint);
}

TEST_F(Leona, WGuardsAndThenBlastsBothSides) {
    Enemy &ahead = Dummy(1.5f), &behind = Dummy(-1.5f), &far = Dummy(4);
    Use("W", kGuardSeconds);
    // The guard takes 30 off a hit of 100. It is measured at the very end of the guard, before the
    // blast, which is why `ahead` has lost nothing yet.
    EXPECT_NEAR(CostOfAHit(), 70, 0.1f);
    EXPECT_FALSE(Hero().status.isUsingSkill);
    EXPECT_HITS(ahead, 0);

    game.Wait(1);
    EXPECT_EQ(CostOfAHit(), 100);
    EXPECT_HITS(ahead, Factor(Skill::W));
    EXPECT_HITS(behind, Factor(Skill::W));
    EXPECT_HITS(far, 0);
    EXPECT_TRUE(behind.marks->isHasImprint);
}

TEST_F(Leona, TheBlastWaitsForTheLandingAndForTheEndOfE) {
    for (const char* move : {"Up", "E"}) {
        SCOPED_TRACE(move);
        ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::W); }, 60));
        game.Tap("W");
        Finish();
        game.Wait(kGuardSeconds - 0.35f);
        // Read again in each round, because the blast of the first round has already raised the
        // count.
        const int sounds = TimesPlayed(AudioType::leo_skill21);
        // The move starts 0.35 s before the wait for kGuardSeconds is up and is watched for 0.45
        // s. In the last 0.1 s the guard is over, so a hit costs the full 100, but the blast is
        // still held back.
        Use(move, 0.45f);
        EXPECT_EQ(CostOfAHit(), 100);
        EXPECT_EQ(TimesPlayed(AudioType::leo_skill21), sounds);
        EXPECT_TRUE(game.WaitFor([] { return Playing() == "skill2_3"; }, 1));
    }
}

TEST_F(Leona, QCutsTheOpeningShortAndRaisesTheGuardAtOnce) {
    game.Tap("W");
    game.Tap("Q");
    EXPECT_EQ(Playing(), "skill1");
    EXPECT_NEAR(CostOfAHit(), 70, 0.1f);
    EXPECT_FALSE(IsReady(Skill::Q));
}

TEST_F(Leona, HeldInPlaceSheRefusesToDashButIsNeverLeftStuck) {
    Hero().SetLockMove(true);
    game.Tap("Q");
    game.Tap("E");
    EXPECT_TRUE(IsReady(Skill::Q) && IsReady(Skill::E));

    game.Tap("W");
    game.Tap("E");
    EXPECT_EQ(Playing(), "idle");
    EXPECT_FALSE(Hero().status.isUsingSkill);
}

TEST_F(Leona, AStunEndsTheOpeningAndEWithoutLeavingTheirFlags) {
    Enemy& enemy = Dummy(-1);
    game.Tap("W");
    Hit(1, DamageState::Stun, 0.2f);
    game.Wait(0.3f);
    Use("E", 0.3f);
    EXPECT_EQ(CostOfAHit(), 100) << "E took over an opening that was long gone";
    Hit(1, DamageState::Stun, 0.2f);

    ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::W); }, 60));
    EXPECT_HITS(enemy, 0);
    // E has moved her, and the blast has to find the dummy at -1 within its reach.
    Hero().WarpTo(0);
    Use("W", kGuardSeconds + 1);
    EXPECT_HITS(enemy, Factor(Skill::W)) << "the blast waits for an E that was cut";
}

TEST_F(Leona, ASwapEndsTheGuardWithoutABlast) {
    Enemy& enemy = Dummy(1);
    Use("W", 1);
    SwapOutAndIn();
    EXPECT_EQ(CostOfAHit(), 100);
    EXPECT_HITS(enemy, 0);
}

TEST_F(Leona, EStrikesThreeTimesOnHerWayThroughAndLeavesTheComboAsItWas) {
    Enemy& enemy = Dummy(1.8f);
    game.Tap("E");
    Finish();
    EXPECT_HITS(enemy, 3 * Factor(Skill::E));
    EXPECT_GT(X(), enemy.object.Position().x);

    Hero().WarpTo(0.3f);
    Combo();
    EXPECT_HITS(enemy, Leona_Attack::kMarkFactor + 2);
}

TEST_F(Leona, RFallsOnTheNearestEnemyAfterAWarning) {
    // -4 is nearer than 4.5, so she has to pick the enemy at her back; the one at -5 shows that
    // the blow covers an area.
    Enemy &nearest = Dummy(-4), &beside = Dummy(-5), &other = Dummy(4.5f);
    Use("R", 0.35f);
    EXPECT_HITS(nearest, 0);
    game.Wait(2.5f);
    EXPECT_HITS(nearest, Factor(Skill::R));
    EXPECT_HITS(beside, Factor(Skill::R));
    EXPECT_HITS(other, 0);
    EXPECT_TRUE(nearest.status.isStun && nearest.marks->isHasImprint);
}

}  // namespace
}  // namespace ember
