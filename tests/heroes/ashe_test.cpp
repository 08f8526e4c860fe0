/*
 * Checks an archer's kit by the hits on dummies set at chosen distances, where 1 is a plain arrow
 * and Factor gives a skill's worth. W is followed through her height and through its sound, which
 * plays once for each of three volleys. Other tests cut or hinder a skill by a stun, a swap, a
 * lock or death, and look at what is left of it.
 */
#include "battle/fighter/contacts.h"
#include "heroes/ashe/ashe_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

class Ashe : public KitTest<HeroType::Ashen> {
protected:
    // A ratio to the enemy's own base: 1 is unslowed, 0.5 is half speed.
    static float SpeedShare(const Enemy& enemy) { return enemy.status.moveSpeed / enemy.status.moveSpeed.Base(); }

    /// A hovering W, checked from take-off to landing.
    void ExpectAWholeW() {
        // The count runs through the whole test and an earlier W may have added to it, so only the
        // difference tells.
        const int volleys = TimesPlayed(AudioType::Ashe_Skill2);
        Use("W", 0.5f);
        const float height = Height();
        EXPECT_GT(height, 1.5f);
        game.Wait(0.5f);
        // The same height half a second later means that she hovers and is not merely passing
        // through.
        EXPECT_NEAR(Height(), height, 0.01f);
        Finish();
        EXPECT_NEAR(Height(), 0, 0.05f);
        EXPECT_EQ(TimesPlayed(AudioType::Ashe_Skill2), volleys + 3);
    }
};

TEST_F(Ashe, TheComboPutsFourArrowsIntoTheFirstEnemyAndHalvesItsSpeed) {
    Enemy &first = Dummy(3), &second = Dummy(4);
    Combo();
    EXPECT_HITS(first, 4);
    EXPECT_HITS(second, 0);
    EXPECT_FLOAT_EQ(SpeedShare(first), 0.5f);
}

TEST_F(Ashe, ArrowsFindAnEnemyWhoStandsRightUponHer) {
    Enemy& enemy = Dummy(0.2f);
    Combo();
    EXPECT_HITS(enemy, 4);
}

TEST_F(Ashe, AnArrowHitsASummonedObjectAndFliesOn) {
    const Summon& summon = AddSummon(2);
    Enemy& enemy = Dummy(4);
    Use("A", 0.6f);
    EXPECT_EQ(summon.hits, 1);
    EXPECT_HITS(enemy, 1);
}

TEST_F(Ashe, QMakesArrowsPierceForAWhileEvenThroughAStun) {
    Enemy &first = Dummy(3), &second = Dummy(4);
    game.Tap("Q");
    EXPECT_FALSE(Hero().status.isUsingSkill);
    // The stun is over 0.1 s before she shoots, so the arrow tests Q and not the stun.
    Hit(1, DamageState::Stun, 0.2f);
    game.Wait(0.3f);
    Use("A", 0.45f);
    EXPECT_HITS(first, Factor(Skill::Q));
    EXPECT_HITS(second, Factor(Skill::Q));
    EXPECT_FLOAT_EQ(SpeedShare(second), 0.9f);

    // Q began before the shot above, so a further full duration is sure to outlast it.
    game.Wait(Ashe_PlayAnimation::timeOnQ);
    Use("A", 0.6f);
    EXPECT_HITS(first, 1);
    EXPECT_HITS(second, 0);
}

TEST_F(Ashe, ASwapEndsQ) {
    Enemy& enemy = Dummy(3);
    game.Tap("Q");
    SwapOutAndIn();
    Use("A", 0.6f);
    EXPECT_HITS(enemy, 1);
}

TEST_F(Ashe, WLeapsBackHoversAndShootsDownTheWaySheFaces) {
    // A short step, only to turn her left: ahead is now the negative side, and a leap back leads
    // to positive x.
    Walk("Left", 0.05f);
    Enemy &ahead = Dummy(-2.5f), &behind = Dummy(2.5f);
    ExpectAWholeW();
    EXPECT_GT(X(), 0);
    EXPECT_GE(TakeHits(ahead), 3 * Factor(Skill::W));
    EXPECT_HITS(behind, 0);
}

TEST_F(Ashe, AWThatWasCutInTheAirDoesNotReverseTheNext) {
    // Cut while she is off the ground; the W after it must rise, hover and land as if nothing had
    // happened.
    Use("W", 0.45f);
    Hit(1, DamageState::Stun, 0.2f);
    ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::W); }, 60));
    ExpectAWholeW();
}

TEST_F(Ashe, HerDeathEndsTheVolleys) {
    game.Tap("W");
    // Waits for the first volley only, so that two are still to come when she dies.
    ASSERT_TRUE(game.WaitFor([] { return TimesPlayed(AudioType::Ashe_Skill2) == 1; }, 1));
    Kill();
    game.Wait(1);
    EXPECT_EQ(TimesPlayed(AudioType::Ashe_Skill2), 1);
}

TEST_F(Ashe, HeldInPlaceSheShootsWFromTheGround) {
    Hero().SetLockMove(true);
    Use("W", 1.2f);
    EXPECT_NEAR(Height(), 0, 0.05f);
    EXPECT_EQ(TimesPlayed(AudioType::Ashe_Skill2), 3);
}

TEST_F(Ashe, ERainsSevenArrowsAheadOfHer) {
    std::vector<Ref<Enemy>> row;
    for (float x = 0; x < 4; x += 0.4f) row.emplace_back(Dummy(x));
    Use("E", 2);
    float hits = 0;
    // Which dummy takes which arrow does not matter, so the row is summed.
    for (const Ref<Enemy>& enemy : row) hits += TakeHits(*enemy);
    EXPECT_NEAR(hits, 7 * Factor(Skill::E), 0.01f);
}

TEST_F(Ashe, RBurstsOnTheFirstEnemyAndFreezesAllAroundIt) {
    Enemy &behind = Dummy(-0.8f), &first = Dummy(4), &beside = Dummy(5.5f), &far = Dummy(8);
    Use("R", 1.5f);
    const float factor = Factor(Skill::R);
    // The first enemy takes the arrow and the burst, the one 1.5 further on just the burst. With a
    // factor of 2 that would be 2 + 4 = 6 and 4.
    EXPECT_HITS(first, factor + factor * factor);
    EXPECT_HITS(beside, factor * factor);
    EXPECT_HITS(far, 0);
    EXPECT_HITS(behind, 0);
    EXPECT_TRUE(first.anim->IsFrozen() && beside.anim->IsFrozen());
}

}  // namespace
}  // namespace ember
