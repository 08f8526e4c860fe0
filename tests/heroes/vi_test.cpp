/*
 * Checks a hero with a chargeable dash, a mode that strengthens her punches, and slams that hit a
 * fixed number of times. Besides damage, the tests read animation names, time scales and effects,
 * because these show the stage a skill has reached and whether an interruption left something
 * running. Stuns, swaps, death and a movement lock cut into the skills, and afterwards her damage
 * and her state must be as they were.
 */
#include "heroes/vi/vi_input.h"
#include "heroes/vi/vi_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

using Driver = Vi_PlayAnimation;

class Vi : public KitTest<HeroType::Viih> {
protected:
    static Driver& Anim() { return Hero().object.Get<Driver>(); }
    static float TimeScale() { return Hero().anim->skeleAnim->Current(EntityPlayAnimation::mainTrack)->timeScale; }
    static std::string_view Overlay() { return Hero().anim->skeleAnim->CurrentName(EntityPlayAnimation::topTrack); }

    void AwaitReady(Skill skill) {
        // A failed ASSERT_TRUE leaves only this helper, so the test that called it still runs on.
        ASSERT_TRUE(game.WaitFor([=] { return IsReady(skill); }, 30));
    }
    void Await(std::string_view animation) {
        // On failure the message names the animation that was playing instead.
        ASSERT_TRUE(game.WaitFor([=] { return Playing() == animation; }, 3)) << Playing();
    }
};

TEST_F(Vi, EachPunchOfTheComboHitsOnceAndTheFirstLandsAtOnce) {
    Enemy& enemy = Dummy(1.2f);
    Use("A", 0.12f);
    EXPECT_HITS(enemy, 1);
    game.Tap("A");
    game.Tap("A");
    Finish();
    // Checking the first punch started the count anew, so only the second and the third are left:
    // 2.
    EXPECT_HITS(enemy, 2);
    EXPECT_EQ(TimesPlayed(AudioType::vi_atk3), 1);
}

// The longer Q is held, the slower its flight plays and the farther it carries her; held past the limit, it lets go
// by itself. Each enemy on the way is hit once.
TEST_F(Vi, QFliesFartherTheLongerItIsCharged) {
    Enemy& enemy = Dummy(1.6f);
    float lastFlight = 0;
    for (const auto& [held, timeScale] : {std::pair{0.3f, 6.f}, {0.7f, 3.f}, {0.95f, 2.f}, {2.f, 1.2f}}) {
        SCOPED_TRACE(held);
        AwaitReady(Skill::Q);
        // Every flight starts from 0, so X() at its end is its length and can be compared with the
        // flight before.
        Hero().WarpTo(0);
        game.Press("Q");
        game.Wait(held);
        EXPECT_FALSE(IsReady(Skill::Q));
        // A hold shorter than timeInQ is still charging here; a longer one has let go by itself,
        // and the release below then changes nothing.
        EXPECT_EQ(Anim().IsCharging(), held < Driver::timeInQ);
        game.Release("Q");
        Await("skill1_4");
        EXPECT_FLOAT_EQ(TimeScale(), timeScale);
        Finish();
        EXPECT_HITS(enemy, Factor(Skill::Q));
        EXPECT_GT(X(), lastFlight);
        lastFlight = X();
    }
}

TEST_F(Vi, WhileChargingSheOnlyWalksSlowlyAndTurns) {
    game.Press("Q");
    game.Wait(0.3f);
    const float speed = Hero().status.moveSpeed;
    game.Press("Right");
    game.Wait(0.5f);
    EXPECT_EQ(Overlay(), "skill1_walk");
    game.Release("Right");
    // Lets the released button take effect before the position and the overlay are read.
    game.Step();
    EXPECT_NEAR(X(), 0.5f * speed * Vi_Input::speedOnQ, 0.05f);
    EXPECT_EQ(Overlay(), "");

    EXPECT_LT(Walk("Left", 0.2f), 0);
    EXPECT_EQ(Hero().Facing(), -1);
    // All of this happens in one charge, so the waits must stay below timeInQ; they already add up
    // to 0.3 + 0.5 + 0.2 = 1 s. The other buttons must neither start a skill nor end the charge.
    for (const char* button : {"A", "W", "E", "R", "Up"}) game.Tap(button);
    EXPECT_TRUE(IsReady(Skill::W) && IsReady(Skill::E) && IsReady(Skill::R));
    EXPECT_EQ(Playing(), "skill1_2");
    EXPECT_NEAR(Height(), 0, 0.1f);
    EXPECT_TRUE(Anim().IsCharging());
}

// Letting go of both at once is one movement of the hand, and throws the punch.
TEST_F(Vi, QLetGoTogetherWithAMoveButtonStillDashes) {
    game.Press("Q");
    game.Press("Right");
    game.Wait(0.3f);
    game.Release("Right");
    game.Release("Q");
    game.Step();
    EXPECT_EQ(Playing(), "skill1_3");
}

TEST_F(Vi, HeldInPlaceQIsRefusedForFreeAndRCostsItsCoolDownAlone) {
    Hero().SetLockMove(true);
    game.Tap("Q");
    EXPECT_TRUE(IsReady(Skill::Q));
    game.Tap("R");
    // Unlike Q, R is paid for although she cannot leap, and she must fall back to idle without
    // being left in the skill.
    EXPECT_FALSE(IsReady(Skill::R));
    EXPECT_TRUE(IsReady(Skill::Q));
    EXPECT_EQ(Playing(), "idle");
    EXPECT_FALSE(Hero().status.isUsingSkill);
}

TEST_F(Vi, AStunCutsTheChargeWithoutADashAndLeavesNothingOn) {
    Enemy& enemy = Dummy(1.4f);
    game.Press("Q");
    game.Press("Right");
    game.Wait(0.4f);
    Hit(1, DamageState::Stun, 0.3f);
    // The buttons are let go only after the stun, so a release that still threw the punch would
    // show up as a hit.
    game.Release("Right");
    game.Release("Q");
    game.Wait(1);
    EXPECT_HITS(enemy, 0);
    EXPECT_FALSE(Anim().IsCharging());
    EXPECT_FALSE(Anim().qFx->IsActive());
    EXPECT_EQ(Overlay(), "");
    EXPECT_FALSE(IsReady(Skill::Q));
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(Vi, WStrengthensAndHurriesThePunchesAndEndsOnTheBenchTakingBackExactlyItsShare) {
    Player& vi = Hero();
    // A second bonus that doubles her damage and outlasts the test, so that W is seen to take back
    // its own share and nothing else. With a base of 100 and a W factor of 0.5, damage goes from
    // 200 to 300 and back to 200.
    vi.Buff(vi.status.damage, 2, 60);
    const float damage = vi.status.damage;
    const auto lunge = [&] {
        const float from = X();
        game.Tap("A");
        Finish();
        return X() - from;
    };
    // Measured before W, as the measure for the longer lunge that W gives.
    const float plainLunge = lunge();

    Use("W", 0.1f);
    EXPECT_FLOAT_EQ(vi.status.damage, damage * (1 + Factor(Skill::W)));
    EXPECT_TRUE(Anim().wFx->IsActive());
    EXPECT_FALSE(vi.status.isUsingSkill);
    game.Tap("A");
    EXPECT_FLOAT_EQ(TimeScale(), Driver::kWFirstPunchTimeScale);
    Finish();
    EXPECT_GT(lunge(), plainLunge * 1.2f);

    // Placed from where she stands now, because the lunges have carried her forward.
    Enemy& enemy = Dummy(X() + 1.2f);
    Combo();
    // Three punches, each doubled by the bonus and raised by W, counted against the base damage.
    EXPECT_HITS(enemy, 3 * 2 * (1 + Factor(Skill::W)));

    SwapOutAndIn();
    EXPECT_EQ(vi.status.damage, damage);
    EXPECT_FALSE(Anim().IsOnW());
    EXPECT_FALSE(Anim().wFx->IsActive());
}

TEST_F(Vi, HerFallEndsW) {
    Use("W", 0.5f);
    Kill();
    game.Step();
    EXPECT_FALSE(Anim().wFx->IsActive());
    EXPECT_EQ(Hero().status.damage, Hero().status.damage.Base());
}

TEST_F(Vi, EHitsOnceThoughTheEnemyStaysInItAndRHitsOncePerSlam) {
    Enemy& enemy = Dummy(1.2f);
    game.Tap("E");
    Finish();
    EXPECT_HITS(enemy, Factor(Skill::E));

    game.Tap("R");
    Finish();
    // The three slams are also heard one by one: one plays JumpSFX and two play vi_skill4.
    EXPECT_HITS(enemy, 3 * Factor(Skill::R));
    EXPECT_EQ(TimesPlayed(AudioType::JumpSFX), 1);
    EXPECT_EQ(TimesPlayed(AudioType::vi_skill4), 2);
}

TEST_F(Vi, AStunInTheLeapClosesItsSlams) {
    Enemy& enemy = Dummy(1.2f);
    Use("R", 0.3f);
    // The first slam has landed by 0.3 s. Counting it here starts the count anew, so the 0 below
    // stands for the slams that the stun must prevent.
    EXPECT_HITS(enemy, Factor(Skill::R));
    Hit(1, DamageState::Stun, 0.2f);
    game.Wait(1.5f);
    EXPECT_HITS(enemy, 0);
    EXPECT_EQ(Playing(), "idle");
}

}  // namespace
}  // namespace ember
