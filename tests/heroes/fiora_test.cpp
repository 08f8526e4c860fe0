/*
 * Drives Fiora's kit through simulated key presses and compares hits, cool-downs, animation names
 * and health with the constants of the kit classes. The tests place dummies at chosen x positions,
 * use skills and then read the outcome. Much of it turns on E: a first slash opens a second one
 * for a limited time, so FirstSlash is the usual opening step and the rest must happen inside that
 * window. Hit checks count from the previous check of the same enemy, so their order within a test
 * matters.
 */
#include "battle/enemy/enemy_marks.h"
#include "battle/fighter/contacts.h"
#include "heroes/fiora/fiora_attack.h"
#include "heroes/fiora/fiora_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

class Fiora : public KitTest<HeroType::Fio> {
protected:
    static Fiora_PlayAnimation& Kit() { return Hero().object.Get<Fiora_PlayAnimation>(); }
    static float Remaining(Skill skill) { return CountDownSkill::Ins->Of(skill).remaining; }
    // Current speed over base speed: 1 means not slowed, and a slow that takes a share s off reads
    // as 1 - s.
    static float SpeedShare(const Enemy& enemy) { return enemy.status.moveSpeed / enemy.status.moveSpeed.Base(); }
    static float Health() { return Hero().status.curHealth; }
    // Half health gives a later heal room to show and a known value to measure it from.
    static void Wound() { Hero().status.curHealth = Hero().status.maxHealth / 2; }

    void AwaitReady(Skill skill) {
        // The 60 is an upper limit, since the wait ends as soon as the skill is ready. A failed
        // ASSERT leaves this helper but not the test that called it, which runs on with the
        // failure recorded.
        ASSERT_TRUE(game.WaitFor([=] { return IsReady(skill); }, 60));
    }

    /// The first slash, to its end: the second is open from here.
    void FirstSlash() {
        game.Tap("E");
        Finish();
        ASSERT_TRUE(Kit().IsSecondSlashOpen());
    }

    /// Casts R and waits until she has landed and the circle is down.
    void Round() {
        game.Tap("R");
        // The landing animation is awaited by name first, so that Finish waits for the end of the
        // landing and not of an earlier stage of R.
        ASSERT_TRUE(game.WaitFor([] { return Playing() == "skill4_6"; }, 4));
        Finish();
    }
};

TEST_F(Fiora, QDealsHerPlainDamageAndIsReadySoonerWhenItHits) {
    // At 2 the enemy stands ahead and the lunge hits; at -3 it stands behind her and the lunge
    // misses.
    for (const float x : {2.f, -3.f}) {
        SCOPED_TRACE(x);
        // The second pass has to sit out the cool-down that the first one started.
        AwaitReady(Skill::Q);
        // The lunge has moved her, so place and facing are reset to give x the same meaning in
        // both passes.
        Hero().WarpTo(0);
        Hero().input->Face(1);
        Enemy& enemy = Dummy(x);
        game.Tap("Q");
        EXPECT_TRUE(IsReady(Skill::Q)) << "the cool-down starts at the end of the lunge";
        Finish();
        const bool hit = x > 0;
        EXPECT_HITS(enemy, hit ? 1 : 0);
        // A hit leaves the short refund time on the clock and a miss the full cool-down; index 0
        // is Q's.
        EXPECT_NEAR(Remaining(Skill::Q), hit ? Fiora_PlayAnimation::kQRefundSeconds : Hero().infor.CoolDown(0), 0.05f);
        // Out of the way, or it could still be struck in the next pass.
        enemy.object.Hide();
    }
}

TEST_F(Fiora, QIsFreeWhenRefusedButNotWhenCutShort) {
    // With movement locked the cast is refused: she stays idle and Q stays ready.
    Hero().SetLockMove(true);
    game.Tap("Q");
    game.Step();
    EXPECT_EQ(Playing(), "idle");
    EXPECT_TRUE(IsReady(Skill::Q));

    Hero().SetLockMove(false);
    Use("Q", 0.1f);
    // The lunge has begun but not ended. Its cool-down normally starts at the end, so the cut has
    // to start it instead.
    Hit(1, DamageState::Stun, 0.2f);
    EXPECT_FALSE(IsReady(Skill::Q));
}

TEST_F(Fiora, HerSwordSpendsAMarkForMoreDamageAndALittleHealth) {
    Enemy& enemy = Dummy(1.2f);
    enemy.marks->AddFioraImprint();
    Wound();
    const float before = Health();
    Combo();
    // The combo lands three blows: one spends the mark and counts kMarkFactor, the other two count
    // 1 each.
    EXPECT_HITS(enemy, Fiora_Attack::kMarkFactor + 2);
    EXPECT_FALSE(enemy.marks->isHasImprint);
    // The heal is a share of her maximum health, whatever she has lost.
    EXPECT_FLOAT_EQ(Health() - before, Fiora_Attack::kMarkHeal * Hero().status.maxHealth);
}

TEST_F(Fiora, HerPassiveMarksOnlyThoseNearHerAndStartsAgainAfterASwap) {
    Enemy &near = Dummy(3), &far = Dummy(-5.5f);
    // Reads the live flag at each call, so the same lambda serves before and after the swap.
    const auto marked = [&] { return near.marks->isHasImprint; };
    ASSERT_TRUE(game.WaitFor(marked, 90));
    EXPECT_FALSE(far.marks->isHasImprint);

    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    // Long enough for a passive that still ran to mark the near enemy again, so the check below
    // covers the stop as well as the clearing.
    game.Wait(20);
    EXPECT_FALSE(marked()) << "the swap cleared the marks, and she has stopped looking for more";
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    EXPECT_TRUE(game.WaitFor(marked, 90));
    EXPECT_FALSE(far.marks->isHasImprint);
}

TEST_F(Fiora, WTurnsEveryBlowUntilItsAnswerAndEndsItsShieldWhenCut) {
    Enemy& enemy = Dummy(1.5f);
    Use("W", 0.3f);
    // While the parry is up a blow costs nothing; once it has ended, with its one answering hit
    // dealt, the same blow costs 100.
    EXPECT_EQ(CostOfAHit(), 0);
    Finish();
    EXPECT_HITS(enemy, 1);
    EXPECT_EQ(CostOfAHit(), 100);

    // A second slash cuts the parry short.
    AwaitReady(Skill::W);
    // E can break into the parry here because its second slash is already open. W and the second
    // press must follow before that window lapses.
    FirstSlash();
    Use("W", 0.3f);
    Use("E", 0.05f);
    EXPECT_EQ(Playing(), "skill3_2");
    EXPECT_EQ(CostOfAHit(), 100);
    EXPECT_FALSE(Kit().fxSkill2->IsActive());
}

TEST_F(Fiora, ESlowsThroughARowThenCutsTwiceAsDeepAndOnlyThenCoolsDown) {
    // Both stand within reach of the slash, but the plain attack used later reaches just the
    // first.
    Enemy &first = Dummy(1.5f), &second = Dummy(3.5f);
    FirstSlash();
    EXPECT_HITS(first, 1);
    EXPECT_HITS(second, 1);
    EXPECT_FLOAT_EQ(SpeedShare(second), 1 - Fiora_Skill3::kSlowShare);
    // E still counts as ready because the second slash has yet to be taken.
    EXPECT_TRUE(IsReady(Skill::E));

    Use("A", 0.1f);
    Use("E", 0.6f) /* taken in the middle of the combo */;
    // The 1 is the plain blow that landed before the slash cut the combo; the second enemy took
    // the slash alone.
    EXPECT_HITS(first, 1 + Fiora_Skill3::kSecondFactor);
    EXPECT_HITS(second, Fiora_Skill3::kSecondFactor);
    EXPECT_FALSE(IsReady(Skill::E));
    // The cool-down runs from the second press, so after the 0.6 spent in Use it stands 0.6 below
    // its full length.
    EXPECT_NEAR(Remaining(Skill::E), Hero().infor.CoolDown(2) - 0.6f, 0.05f);
}

TEST_F(Fiora, ASecondSlashThatIsNotTakenCostsTheCoolDownAsItLapses) {
    Use("E", 0.2f);
    Hit(1, DamageState::Stun, 0.2f);
    EXPECT_FALSE(IsReady(Skill::E)) << "a first slash that was cut after its throw";

    AwaitReady(Skill::E);
    FirstSlash();
    // Stops 0.1 before the window closes; the 0.2 below then ends 0.1 after it, which brackets the
    // moment of the lapse.
    game.Wait(Fiora_PlayAnimation::kSecondSlashSeconds - 0.1f);
    EXPECT_TRUE(IsReady(Skill::E));
    game.Wait(0.2f);
    EXPECT_FALSE(Kit().IsSecondSlashOpen());
    EXPECT_FALSE(IsReady(Skill::E));
}

TEST_F(Fiora, ASwapWithTheSecondSlashOpenChargesHerAndNotHerPartner) {
    FirstSlash();
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    // The window runs out while the partner is on the field, which is when a charge to the wrong
    // hero would show.
    game.Wait(Fiora_PlayAnimation::kSecondSlashSeconds);
    EXPECT_TRUE(IsReady(Skill::E)) << "the partner's E";
    game.Wait(5);
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    EXPECT_FALSE(Kit().IsSecondSlashOpen());
    // Her own E is still cooling when she returns, so the lapse was charged to her while she was
    // away.
    EXPECT_FALSE(IsReady(Skill::E));
}

TEST_F(Fiora, ASecondSlashLeavesNothingOfWhatItCutsShortRunning) {
    FirstSlash();
    Use("Q", 0.15f);
    game.Tap("E");
    Finish();
    EXPECT_LT(X(), 2.5f) << "she slid on with the lunge";
    EXPECT_FALSE(IsReady(Skill::Q));

    AwaitReady(Skill::E);
    FirstSlash();
    game.Tap("Up");
    // The attack has to start in the air, so the test waits until the jump allows one and then
    // confirms that it is an air attack.
    ASSERT_TRUE(game.WaitFor([] { return Hero().status.isCanAttackInJump; }, 1));
    Use("A", 0.05f);
    ASSERT_TRUE(Hero().status.isAttackOnJump);
    game.Tap("E");
    EXPECT_EQ(Playing(), "skill3_2");
    Finish();
    ASSERT_TRUE(game.WaitFor([] { return Hero().status.isGrounded; }, 2)) << "she floats";
    EXPECT_NEAR(Height(), 0, 0.05f);
    // Walk gives the signed distance covered: below 0 means that she answers the stick and moves
    // left again.
    EXPECT_LT(Walk("Left", 0.2f), 0);
}

TEST_F(Fiora, ASecondSlashThatCutsAJumpBeforeItRisesLeavesHerStandingOnTheGround) {
    FirstSlash();
    game.Tap("Up");
    // In jump1 she has not left the ground yet, so no landing will follow to clear the jump state;
    // the slash that cuts it has to.
    ASSERT_EQ(Playing(), "jump1");
    game.Tap("E");
    EXPECT_EQ(Playing(), "skill3_2");
    Finish();
    EXPECT_TRUE(Hero().status.isGrounded);
    EXPECT_FALSE(Hero().status.isJump) << "she jumps still, and will never land from it";
}

TEST_F(Fiora, RCostsNothingWithNobodyInView) {
    Dummy(30);
    game.Tap("R");
    // One frame is enough for a cast that was accepted to show in the animation.
    game.Step();
    EXPECT_EQ(Playing(), "idle");
    EXPECT_TRUE(IsReady(Skill::R));
}

TEST_F(Fiora, RStrikesEachEnemyInViewTwiceAndComesBackToACircleThatHealsOnlyHer) {
    Enemy &ahead = Dummy(3), &behind = Dummy(-4), &unseen = Dummy(30);
    Wound();
    Round();
    EXPECT_HITS(ahead, 2 * Factor(Skill::R));
    EXPECT_HITS(behind, 2 * Factor(Skill::R));
    EXPECT_HITS(unseen, 0);
    EXPECT_NEAR(X(), 0, 0.01f);
    EXPECT_FALSE(Kit().IsUlt());
    const float healed = Health() - Hero().status.maxHealth / 2;
    // A lower bound, because the circle may have healed more than one share by the time Round
    // returns. The base is the half health that Wound left.
    EXPECT_GE(healed, Fiora_Skill4::kHealShare * Hero().status.maxHealth);

    // Whatever else stands in it, it heals her only while she does.
    const auto build = [](Object& object) {
        // Carries the player's tag and layer, so a circle that went by these alone would take it
        // for her and go on healing.
        object.tag = Tags::PLAYER;
        object.Add<Collider>(Collider::Trigger, Shape::Box({0.5f, 1.4f}, {0, 0.7f}), Layers::kPlayer);
    };
    Instantiate("turret", build, {0, Resolution::Ins->groundY});
    Hero().WarpTo(4);
    // Lets the circle notice that she has left before the health to compare with is read.
    game.Step();
    const float outside = Health();
    game.Wait(1.5f);
    EXPECT_EQ(Health(), outside);
}

TEST_F(Fiora, RSkipsTheFallenAndEndsWithHer) {
    Enemy &staying = Dummy(3), &leaving = Dummy(-3);
    game.Tap("R");
    ASSERT_TRUE(game.WaitFor([] { return Hero().object.Get<Skeleton>().afterImage; }, 1));
    // Removed once R is under way, so R meets a target that no longer exists. The reference must
    // not be used after this.
    leaving.object.Destroy();
    // Round taps R again during the running cast; the exact two strikes below show that the extra
    // tap adds none.
    Round();
    EXPECT_HITS(staying, 2 * Factor(Skill::R));

    AwaitReady(Skill::R);
    game.Tap("R");
    ASSERT_TRUE(game.WaitFor([] { return Hero().object.Get<Skeleton>().afterImage; }, 1));
    // Clears the strikes dealt so far, so that the 0 below counts what comes after her death.
    TakeHits(staying);
    Kill();
    game.Wait(1);
    EXPECT_HITS(staying, 0);
    EXPECT_FALSE(Kit().IsUlt());
}

TEST_F(Fiora, ASecondSlashCutsHerLandingWithoutLeavingHerInR) {
    Dummy(3);
    // The second slash is opened before R and has to stay open until she lands, hence the short
    // limit on the wait.
    FirstSlash();
    game.Tap("R");
    ASSERT_TRUE(game.WaitFor([] { return Playing() == "skill4_6"; }, 2.5f));
    game.Tap("E");
    EXPECT_EQ(Playing(), "skill3_2");
    EXPECT_FALSE(Kit().IsUlt());
    Finish();
    game.Tap("Up");
    ASSERT_TRUE(game.WaitFor([] { return Playing() == "jump3"; }, 2)) << "her landing is her own again";
}

}  // namespace
}  // namespace ember
