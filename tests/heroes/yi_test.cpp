/*
 * Checks the cuts, damage reduction, buffs and cool-downs of the hero by tapping his buttons and
 * sampling at chosen moments. CostOfAHit serves as a probe for his defence: 100 is the unprotected
 * cost, so 5 or 0 shows that a skill shields him. Skills that change his status must put it back
 * however they end, be it by time, a stun, another skill, death or a swap.
 */
#include "heroes/yi/yi_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

class Yi : public KitTest<HeroType::MasterYin> {
protected:
    // The seconds count from the start of the skill2_2 animation and not from the tap, since the
    // half-second rules below are measured from there.
    void Meditate(float seconds) {
        game.Tap("W");
        ASSERT_TRUE(game.WaitFor([] { return Playing() == "skill2_2"; }, 1));
        game.Wait(seconds);
    }
};

TEST_F(Yi, QCutsAllWithinReachFourTimesWhileHeIsUntouchable) {
    Enemy &ahead = Dummy(4), &behind = Dummy(-2), &far = Dummy(8);
    Use("Q", 0.3f);
    EXPECT_EQ(CostOfAHit(), 0);
    Finish();
    EXPECT_EQ(CostOfAHit(), 100);
    EXPECT_HITS(ahead, 4 * Factor(Skill::Q));
    EXPECT_HITS(behind, 4 * Factor(Skill::Q));
    EXPECT_HITS(far, 0);
    EXPECT_GT(X(), 1);
}

TEST_F(Yi, QIsRefusedForFreeWhileHeIsHeldInPlace) {
    Hero().SetLockMove(true);
    game.Tap("Q");
    EXPECT_TRUE(IsReady(Skill::Q));
    EXPECT_EQ(CostOfAHit(), 100);
}

TEST_F(Yi, WHealsTenTimesShrugsOffHitsAndCoolsDownOnlyAfterwards) {
    Status& status = Hero().status;
    status.curHealth = status.maxHealth / 2;
    Meditate(4);
    EXPECT_NEAR(CostOfAHit(), 5, 0.1f);
    EXPECT_TRUE(IsReady(Skill::W));
    Finish();
    // From 0.5 to 0.58 is 0.08 in all, so one of ten heals more or fewer would shift this by about
    // 0.008, well over the tolerance.
    EXPECT_NEAR(Hero().GetCurPercentHealth(), 0.58f, 0.001f);
    EXPECT_EQ(CostOfAHit(), 100);
    EXPECT_FALSE(IsReady(Skill::W));
}

// W again does nothing in the first half-second, while Q or E pressed then are kept and break it off at once after.
TEST_F(Yi, TheMeditationCanBeBrokenOffAfterHalfASecond) {
    for (const auto& [button, isKept, next] :
         {std::tuple{"W", false, "skill2_3"}, {"Q", true, "skill1"}, {"E", true, "skill3"}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::W); }, 60));
        Meditate(0.2f);
        Use(button, 0.1f);
        EXPECT_EQ(Playing(), "skill2_2");
        // 0.2 + 0.1 + 0.25 = 0.55 s, just past the half-second.
        game.Wait(0.25f);
        if (!isKept) {
            EXPECT_EQ(Playing(), "skill2_2");
            game.Tap(button);
        }
        EXPECT_EQ(Playing(), next);
        EXPECT_EQ(Hero().decreaseDamage, 0.f);
        EXPECT_FALSE(IsReady(Skill::W));
        EXPECT_FALSE(AudioManager::instance->IsPlaying("yi_skill2"));
    }
    EXPECT_FALSE(IsReady(Skill::E));
}

TEST_F(Yi, AStunEndsTheReductionAndCostsTheCoolDownOnlyAfterHalfASecond) {
    // The short case comes first because it leaves W ready; after the long one W cools down, and
    // the next Meditate could not start.
    for (const float seconds : {0.2f, 0.8f}) {
        Meditate(seconds);
        Hit(1, DamageState::Stun, 0.2f);
        game.Wait(1);
        EXPECT_EQ(CostOfAHit(), 100);
        EXPECT_EQ(IsReady(Skill::W), seconds < 0.5f);
    }
}

TEST_F(Yi, ECutsFiveTimesAndTheComboAfterItIsPlainAgain) {
    Enemy& enemy = Dummy(1.8f);
    game.Tap("E");
    Finish();
    EXPECT_HITS(enemy, 5 * Factor(Skill::E));
    Combo();
    EXPECT_HITS(enemy, 3);
}

TEST_F(Yi, RRaisesDamageAndSpeedAndBringsOutTheTwins) {
    Enemy& enemy = Dummy(1.8f);
    const float speed = Hero().status.moveSpeed;
    game.Tap("R");
    Finish();
    EXPECT_EQ(Playing(), "idleUlt");
    EXPECT_FLOAT_EQ(Hero().status.moveSpeed, speed * Factor(Skill::R));
    Combo();
    EXPECT_HITS(enemy, 3 * Factor(Skill::R));

    game.Wait(Yi_PlayAnimation::timeInUlt);
    EXPECT_EQ(Playing(), "idle");
    EXPECT_EQ(Hero().status.moveSpeed, speed);
}

TEST_F(Yi, HisDeathEndsRWithoutStandingHimUp) {
    Use("R", 1);
    Kill();
    game.Step();
    EXPECT_FALSE(Hero().object.Get<Yi_PlayAnimation>().embers->IsActive());
    EXPECT_EQ(Hero().status.damage, Hero().status.damage.Base());
    // Ending R must not put an idle animation over his death.
    EXPECT_EQ(Playing(), "die");
}

TEST_F(Yi, RCastTwiceOverAnotherBuffAndEndingOnTheBenchTakesBackExactlyItsShare) {
    Player& yi = Hero();
    const float damage = yi.status.damage;
    Use("R", 1);
    yi.Buff(yi.status.damage, 2, 60);
    yi.driver->PlaySkill4();
    Finish();
    SwapOutAndIn();
    // With 100 damage the other buff alone must leave 200; going back to the value from before R
    // would give 100 and lose that buff.
    EXPECT_EQ(yi.status.damage, 2 * damage);
    EXPECT_EQ(Playing(), "idle");
}

}  // namespace
}  // namespace ember
