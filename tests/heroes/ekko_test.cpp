/*
 * Tests a kit whose skills act late or in two steps: Q flies out and back, W's field arms after a
 * delay, E opens a window for a second press, and R returns him to a shadow that follows his path.
 * The helpers bring the game to an open window or an armed field. Waits are built from the kit's
 * own constants, so checks fall shortly before or after a change. The ring that stores the
 * shadow's steps is tested by itself, without a game.
 */
#include "heroes/ekko/ekko_play_animation.h"
#include "heroes/ekko/ekko_skills.h"
#include "kit_test.h"

namespace ember {
namespace {

class Ekko : public KitTest<HeroType::Ekoon> {
protected:
    static Ekko_PlayAnimation& Driver() { return Hero().object.Get<Ekko_PlayAnimation>(); }
    static float SpeedShare(const Enemy& enemy) { return enemy.status.moveSpeed / enemy.status.moveSpeed.Base(); }
    // Needs a shadow to exist: after R there is none until R is ready again.
    static float ShadowX() { return Driver().Shadow()->object.Position().x; }

    /// The first dash, to its end: the recast window is open.
    void Dash() {
        game.Tap("E");
        Finish();
        ASSERT_TRUE(Driver().IsOnE());
    }

    /// W's field, armed about four units ahead of him.
    void LayField() {
        game.Tap("W");
        // Covers the field's appearing and arming, with 1.3 s more for the cast, so callers start
        // with a field that already acts.
        game.Wait(Ekko_Skill2::appearSeconds + Ekko_Skill2::armSeconds + 1.3f);
    }
};

TEST_F(Ekko, QStrikesEachEnemyOnceOutAndOnceBackAndReturnsToHim) {
    Enemy &passed = Dummy(2), &under = Dummy(3.5f), &behind = Dummy(-2);
    Use("Q", 1);
    EXPECT_HITS(passed, Factor(Skill::Q));
    EXPECT_HITS(under, Factor(Skill::Q)) << "it lingers over this one, and strikes it only once";
    // Outlasts the pause at the far end and the way back. The hits of the way out were taken
    // above, so these are new.
    game.Wait(Ekko_Skill1::delayTime + 0.5f);
    EXPECT_HITS(passed, Factor(Skill::Q));
    EXPECT_HITS(under, Factor(Skill::Q));
    EXPECT_HITS(behind, 0);
    // One stack for each pass, and one short of the burst.
    EXPECT_EQ(passed.marks->imprint, 2);
    EXPECT_EQ(TimesPlayed(AudioType::eko_skill12), 1);
}

TEST_F(Ekko, TheComboStacksHisMarkAndItsThirdStackBursts) {
    Enemy& enemy = Dummy(1.2f);
    Combo();
    game.Wait(0.5f);
    // Three plain hits, and the burst of the third stack on top. The burst uses the stacks up,
    // which leaves 0.
    EXPECT_HITS(enemy, 3 + Ekko_Attack::kMarkShare);
    EXPECT_EQ(enemy.marks->imprint, 0);
}

TEST_F(Ekko, QDuringTheFirstDashIsThrownAtOnceWithoutStoppingHim) {
    game.Tap("E");
    game.Wait(0.1f);
    game.Tap("Q");
    // Still the dash's animation, although Q's sound has played: the throw did not interrupt it.
    EXPECT_EQ(Playing(), "skill3_1");
    EXPECT_EQ(TimesPlayed(AudioType::eko_skill11), 1);
    EXPECT_FALSE(IsReady(Skill::Q));
}

TEST_F(Ekko, AStunInTheDashLeavesQItsOwnCast) {
    game.Tap("E");
    game.Wait(0.1f);
    Hit(1, DamageState::Stun, 0.2f);
    game.Wait(0.3f);
    // If the stunned dash still counted as running, the Q below would be thrown at once instead of
    // getting its own animation.
    EXPECT_FALSE(Driver().IsOnFirstE());
    game.Tap("Q");
    EXPECT_EQ(Playing(), "skill1");
    EXPECT_EQ(TimesPlayed(AudioType::eko_skill11), 0) << "thrown before the cast came to it";
}

TEST_F(Ekko, ERecastBlinksOntoTheNearestEnemyAndCostsTheCoolDownAtOnce) {
    // From about 3 the enemies are 2.5 and 6 away, but from his start at 0 the one at -3 would be
    // nearer. Distance is therefore measured from where the dash left him.
    Enemy &nearest = Dummy(5.5f), &other = Dummy(-3);  // He has dashed to about 3.
    Dash();
    EXPECT_TRUE(IsReady(Skill::E));
    game.Tap("E");
    EXPECT_FALSE(IsReady(Skill::E));
    Finish();
    EXPECT_NEAR(X(), nearest.object.Position().x, 0.51f);
    EXPECT_HITS(nearest, Factor(Skill::E));
    EXPECT_HITS(other, 0);
}

TEST_F(Ekko, AnUnusedRecastCostsTheCoolDownWhenItsWindowCloses) {
    Dash();
    game.Wait(Ekko_PlayAnimation::timeOnE - 0.2f);
    EXPECT_TRUE(IsReady(Skill::E));
    // Only 0.2 of the window was left, so this ends just past it.
    game.Wait(0.3f);
    EXPECT_FALSE(IsReady(Skill::E));
    EXPECT_FALSE(Driver().IsOnE());
}

TEST_F(Ekko, TheRecastCutsTheFirstTwoHitsButWaitsForOtherSkills) {
    for (const auto& [button, wait, isTaken] :
         {std::tuple{"A", 0.05f, true}, {"A", 0.35f, true}, {"W", 0.05f, false}}) {
        SCOPED_TRACE(testing::Message() << button << " " << wait);
        // Each round spends E and one spends W, so both must be ready again before the next.
        ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::E) && IsReady(Skill::W); }, 30));
        Dash();
        // An extra tap ahead of the one in Use, so that after 0.35 s the second hit is playing.
        if (wait > 0.3f) game.Tap("A");
        Use(button, wait);
        game.Tap("E");
        EXPECT_EQ(Playing() == "skill3_2", isTaken) << Playing();
        Finish();
    }
}

TEST_F(Ekko, ARecastInAnAirAttackLetsHimFallAgain) {
    Enemy& enemy = Dummy(2);
    Dash();
    Use("Up", 0.35f);
    ASSERT_GT(Height(), 0.5f);
    Use("A", 0.05f);
    game.Tap("E");
    ASSERT_TRUE(game.WaitFor([] { return Hero().status.isGrounded && !Hero().status.isUsingSkill; }, 3));
    EXPECT_NEAR(Height(), 0, 0.05f);
    // A lower bound, since the air attack may have landed as well before it was cut.
    EXPECT_GT(TakeHits(enemy), Factor(Skill::E) - 0.01f);
    // Checked apart from the height: he could reach the ground with a wrong gravity too, and would
    // keep it for his next jump.
    EXPECT_EQ(Hero().anim->rb->GravityScale(), kHeroGravity);
}

TEST_F(Ekko, HeldInPlaceHeNeitherDashesNorRewindsAndKeepsBoth) {
    Hero().SetLockMove(true);
    game.Tap("E");
    game.Tap("R");
    EXPECT_EQ(Playing(), "idle");
    EXPECT_TRUE(IsReady(Skill::E) && IsReady(Skill::R));
}

TEST_F(Ekko, WSlowsWhoEntersItsFieldAndHisStepStunsThemOnceAndShieldsHim) {
    Enemy &inside = Dummy(4), &outside = Dummy(8);
    LayField();
    EXPECT_FLOAT_EQ(SpeedShare(inside), 1 - Ekko_Skill2::slowShare);
    EXPECT_FLOAT_EQ(SpeedShare(outside), 1);
    EXPECT_FALSE(inside.status.isStun);

    // Placed inside at a stroke, so that the stun and the shield come from his entering and not
    // from the cast.
    Hero().WarpTo(4);
    game.Wait(0.1f);
    EXPECT_TRUE(inside.status.isStun);
    EXPECT_FALSE(outside.status.isStun);
    EXPECT_NEAR(Hero().status.shieldHP, Ekko_PlayAnimation::kShieldShare * Hero().status.maxHealth, 0.01f);
    EXPECT_EQ(CostOfAHit(), 0);

    // Lets the first stun run out, then goes out and in again, so a stun seen now could only be a
    // second one.
    game.Wait(Ekko_Skill2::stunSeconds + 0.2f);
    Hero().WarpTo(0);
    game.Wait(0.1f);
    Hero().WarpTo(4);
    game.Wait(0.1f);
    EXPECT_FALSE(inside.status.isStun) << "the field stuns once";
    game.Wait(Ekko_PlayAnimation::timeOnW);
    EXPECT_EQ(Hero().status.shieldHP, 0);
    // With the shield gone a hit costs health again; while it stood, the same hit cost 0.
    EXPECT_EQ(CostOfAHit(), 100);
}

TEST_F(Ekko, HisPartnerInTheFieldStunsNobody) {
    Enemy& inside = Dummy(4);
    LayField();
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    ASSERT_EQ(Hero().infor.heroType, HeroType::MasterYin);
    // The field outlives the swap, but the partner's step into it must bring neither stun nor
    // shield.
    Hero().WarpTo(4);
    game.Wait(0.2f);
    EXPECT_FALSE(inside.status.isStun);
    EXPECT_EQ(Hero().status.shieldHP, 0);
}

TEST_F(Ekko, RTakesHimBackToHisShadowUntouchableAndHealsInABlast) {
    Enemy &there = Dummy(0.5f), &here = Dummy(5.5f);
    Status& status = Hero().status;
    status.curHealth = status.maxHealth / 2;
    Walk("Right", 1);
    ASSERT_GT(X(), 3);
    // He has walked more than 3 units while the shadow, which trails him in time, is still near
    // the start.
    EXPECT_LT(ShadowX(), 1);
    game.Tap("R");
    game.Wait(0.2f);
    EXPECT_EQ(CostOfAHit(), 0);
    Finish();
    EXPECT_NEAR(X(), 0, 1);
    // From half health to 0.6: the heal is a tenth of the maximum.
    EXPECT_NEAR(Hero().GetCurPercentHealth(), 0.6f, 0.001f);
    // The blast is where he arrives, near 0, and not where he left from.
    EXPECT_HITS(there, Factor(Skill::R));
    EXPECT_HITS(here, 0);
    EXPECT_EQ(Driver().Shadow(), nullptr);

    ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::R); }, 30));
    ASSERT_NE(Driver().Shadow(), nullptr) << "a new shadow comes with R's readiness";
    EXPECT_NEAR(ShadowX(), X(), 0.01f);
}

TEST_F(Ekko, HisShadowWalksHisPathAfterHimAndAgainAfterASwap) {
    for (const bool isAfterASwap : {false, true}) {
        SCOPED_TRACE(isAfterASwap);
        if (isAfterASwap) SwapOutAndIn();
        const float from = X();
        Walk("Right", 0.5f);
        // The walk is over before the shadow's delay has passed, so it has not moved yet.
        EXPECT_NEAR(ShadowX(), from, 0.01f);
        game.Wait(Ekko_PlayAnimation::timeDelay + 1);
        EXPECT_NEAR(ShadowX(), X(), 0.05f);
    }
}

// The ring wraps, then grows while wrapped, and still hands the steps back oldest first.
TEST(EkkoReplay, KeepsItsStepsInOrderAcrossTheWrapAndAsItGrows) {
    // Steps are numbered in the order they go in. After 0 to 2 go in and 0 and 1 come out, 3 and 4
    // wrap round behind 2; then 5 to 7 outgrow the three slots, and 2 to 7 must come out in order.
    Replay replay(3);
    double next = 0, expected = 0;
    const auto push = [&](int count) {
        for (int i = 0; i < count; ++i) replay.PushBack({.time = next++});
    };
    const auto pop = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_FALSE(replay.Empty());
            EXPECT_EQ(replay.Front().time, expected++);
            replay.PopFront();
        }
    };
    push(3);
    pop(2);
    push(2);  // Wrapped: its oldest step sits at the ring's end.
    push(3);  // Full while wrapped, so it grows.
    EXPECT_EQ(replay.Size(), 6);
    pop(6);
    EXPECT_TRUE(replay.Empty());
    // Clear is tried on a ring that holds a step, since the pops have just emptied it.
    push(1);
    replay.Clear();
    EXPECT_TRUE(replay.Empty());
}

TEST_F(Ekko, ASwapClosesTheRecastAndTheShieldOnHisOwnCoolDown) {
    LayField();
    Hero().WarpTo(4);
    game.Wait(0.1f);
    ASSERT_GT(Hero().status.shieldHP, 0);
    // A dash pressed while the step into the field is still playing might not be taken.
    ASSERT_TRUE(game.WaitFor([] { return !Hero().status.isUsingSkill; }, 1));
    Dash();
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    EXPECT_TRUE(IsReady(Skill::E)) << "his partner's E is untouched";
    // Past the end of the recast window: if it were still running, its close would now charge the
    // partner's E.
    game.Wait(Ekko_PlayAnimation::timeOnE + 1);
    EXPECT_TRUE(IsReady(Skill::E));

    game.Wait(5);
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    // The checks below are about him, so he must be the one who is back.
    ASSERT_EQ(Hero().infor.heroType, HeroType::Ekoon);
    EXPECT_FALSE(Driver().IsOnE());
    EXPECT_FALSE(IsReady(Skill::E));
    EXPECT_EQ(Hero().status.shieldHP, 0);
}

}  // namespace
}  // namespace ember
