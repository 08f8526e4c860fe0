/*
 * Checks a hero who shoots: whom his bolts, blasts and barrage reach, and how his skills go on
 * through turns, stuns, death and a swap. Dummies stand in line at growing distances, so the hits
 * on each tell whether a shot was spent on the first or went through. Damage is counted in plain
 * hits, where a skill's hit is worth its Factor and the bolt that follows a skill is worth 1.
 */
#include "battle/fighter/contacts.h"
#include "heroes/lucian/lucian_get_input.h"
#include "heroes/lucian/lucian_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

using Driver = Lucian_PlayerPlayAnimation;

class Lucian : public KitTest<HeroType::Lucy> {
protected:
    static bool IsUlt() { return Hero().object.Get<Driver>().IsUlt(); }
    /// What the first enemy in line takes from a whole barrage and its follow-up.
    static float Barrage() {
        // The division is cut to whole intervals, and 1 is added for the shot at the start. With 1
        // s of barrage and 0.3 s between shots, 3.33 becomes 3 and the result is 4 shots, at 0,
        // 0.3, 0.6 and 0.9 s.
        const int shots = static_cast<int>(Driver::timeInUlt / Driver::betweenShootUlt) + 1;
        return static_cast<float>(shots) * Factor(Skill::R) + 1;
    }
};

TEST_F(Lucian, EachHitOfTheComboIsABoltSpentOnTheFirstEnemy) {
    Enemy &first = Dummy(3), &second = Dummy(4);
    game.Tap("A");
    game.Wait(0.15f);
    EXPECT_EQ(TimesPlayed(AudioType::luci_atk1), 1) << "the first bolt leaves within 0.15 s";
    game.Tap("A");
    game.Tap("A");
    Finish();
    EXPECT_HITS(first, 3);
    EXPECT_HITS(second, 0);
}

TEST_F(Lucian, ABoltHitsASummonedObjectAndFliesOn) {
    // The summon is an IEnemy but no Enemy, so it counts the hit without using up the bolt, and
    // the dummy behind it still takes a whole hit.
    const Summon& summon = AddSummon(2);
    Enemy& enemy = Dummy(4);
    Use("A", 0.6f);
    EXPECT_EQ(summon.hits, 1);
    EXPECT_HITS(enemy, 1);
}

TEST_F(Lucian, QLungesAndItsBlastPiercesWhatIsCloseThenTheFollowUpHitsTheFirst) {
    Enemy &first = Dummy(1.6f), &second = Dummy(2.4f), &far = Dummy(6);
    game.Tap("Q");
    EXPECT_FALSE(IsReady(Skill::Q));
    Finish();
    EXPECT_GT(X(), 0.4f);
    // Both close enemies take the blast, but the follow-up is spent on the first, so only that one
    // has the extra 1.
    EXPECT_HITS(first, Factor(Skill::Q) + 1);
    EXPECT_HITS(second, Factor(Skill::Q));
    EXPECT_HITS(far, 0);
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(Lucian, WBurstsOnTheFirstEnemyAndHitsAllInTheBurstOnce) {
    Enemy &first = Dummy(3), &beside = Dummy(3.6f), &far = Dummy(7);
    game.Tap("W");
    EXPECT_FALSE(IsReady(Skill::W));
    game.Wait(1.5f);
    EXPECT_HITS(first, Factor(Skill::W) + 1);
    EXPECT_HITS(beside, Factor(Skill::W));
    EXPECT_HITS(far, 0);
    EXPECT_EQ(TimesPlayed(AudioType::luci_skill2), 1);
}

TEST_F(Lucian, AWThatMeetsNoEnemyBurstsByItselfAndHitsWhoWalksIn) {
    game.Tap("W");
    game.Wait(1.1f);
    const float burst = X() + 0.5f + 5;  // From the muzzle, a second at its speed.
    // Placed only after the burst has opened, so the damage comes from standing in it and not from
    // the shot itself.
    Enemy& late = Dummy(burst);
    game.Wait(0.2f);
    EXPECT_HITS(late, Factor(Skill::W));
    game.Wait(1);
    Enemy& later = Dummy(burst);
    game.Wait(0.2f);
    EXPECT_HITS(later, 0) << "the burst has faded";
}

TEST_F(Lucian, EDashesAheadAndTheFollowUpTakesATurnAskedForOnTheWay) {
    Enemy& behind = Dummy(-3);
    game.Tap("E");
    EXPECT_FALSE(IsReady(Skill::E));
    game.Wait(0.2f);
    // The button is held for 0.1 s in the middle of the dash. It must not bend the dash, which
    // still ends beyond 2, but it decides the way he faces afterwards, and so the bolt reaches the
    // enemy at -3.
    game.Press("Left");
    game.Wait(0.1f);
    game.Release("Left");
    Finish();
    game.Wait(0.5f);  // For the bolt to cross the field.
    EXPECT_GT(X(), 2);
    EXPECT_LT(Hero().Facing(), 0);
    EXPECT_HITS(behind, 1);
}

TEST_F(Lucian, HeldInPlaceHeRefusesEForFree) {
    Hero().SetLockMove(true);
    game.Tap("E");
    EXPECT_TRUE(IsReady(Skill::E));
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(Lucian, RFiresItsWholeBarrageThenTheFollowUp) {
    Enemy &first = Dummy(3), &second = Dummy(4);
    game.Tap("R");
    EXPECT_TRUE(IsUlt());
    Finish();
    EXPECT_FALSE(IsUlt());
    EXPECT_HITS(first, Barrage());
    EXPECT_HITS(second, 0);
}

TEST_F(Lucian, DuringRAMoveButtonTurnsHimThatWayAndHeStepsBackFromIt) {
    const float step = Lucian_GetInput::kUltStepShare * Hero().status.moveSpeed;
    game.Tap("R");
    // Walk gives the signed distance: with Right held he faces right and moves left, by half a
    // second of `step`.
    EXPECT_NEAR(Walk("Right", 0.5f), -step * 0.5f, 0.05f);
    EXPECT_GT(Hero().Facing(), 0);
    EXPECT_NEAR(Walk("Left", 0.5f), step * 0.5f, 0.05f);
    EXPECT_LT(Hero().Facing(), 0);
    const float x = X();
    game.Wait(0.3f);
    EXPECT_EQ(X(), x);
}

TEST_F(Lucian, AStunDoesNotStopTheBarrageAndHeTakesItUpAgain) {
    Enemy& enemy = Dummy(3);
    Use("R", 0.5f);
    Hit(1, DamageState::Stun, 0.4f);
    game.Wait(0.5f);
    EXPECT_TRUE(IsUlt());
    EXPECT_EQ(Playing(), "skill4_move");
    Finish();
    // The stun falls inside the barrage, yet the full count is expected: it must cost him no shot.
    EXPECT_HITS(enemy, Barrage());
}

TEST_F(Lucian, HisDeathEndsTheBarrage) {
    Enemy& enemy = Dummy(3);
    const Driver& lucian = Hero().object.Get<Driver>();
    Use("R", 0.5f);
    Kill();
    EXPECT_FALSE(lucian.IsUlt());
    EXPECT_EQ(Playing(), "die");
    game.Wait(0.7f);
    // Called only to start the count anew. The 0.7 s before it let shots already in flight arrive,
    // so that what follows would have to come from a barrage that still runs.
    TakeHits(enemy);
    game.Wait(Driver::timeInUlt);
    EXPECT_HITS(enemy, 0);
}

TEST_F(Lucian, LeavingAfterAStunInTheBarrageEndsItAndHeWalksForwardAgain) {
    Player& lucian = Hero();
    Use("R", 0.3f);
    Hit(1, DamageState::Stun, 0.2f);
    game.Wait(0.3f);
    // Plays the steps of a swap by hand, without a partner taking the field: he leaves, is hidden
    // for a moment, enters and returns. A barrage that outlived this would make him step backwards
    // in the walk below.
    lucian.Leave();
    lucian.object.Hide();
    game.Wait(0.1f);
    lucian.Enter({0, Resolution::Ins->groundY});
    lucian.driver->Return();
    EXPECT_FALSE(IsUlt());
    EXPECT_GT(Walk("Right", 0.3f), 0);
}

}  // namespace
}  // namespace ember
