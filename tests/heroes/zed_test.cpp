/*
 * Exercises the hero's star, spin, shadow and marking strike, both played through and cut short. W
 * sends a shadow that repeats Q and E until it fades or a second W swaps the two; only then does W
 * cool down, so IsReady(Skill::W) stays true while the shadow stands. R holds isOnUlt while it
 * runs and leaves marks that burst later for half the damage taken. A stun or his death has to
 * clear that state, so that later casts play and no strike follows.
 */
#include "heroes/zed/zed_play_animation.h"
#include "heroes/zed/zed_shadow.h"
#include "kit_test.h"

namespace ember {
namespace {

class Zed : public KitTest<HeroType::Zeld> {
protected:
    static Zed_PlayAnimation& Kit() { return Hero().object.Get<Zed_PlayAnimation>(); }
    static float ShadowX() { return Kit().Shadow()->object.Position().x; }

    void AwaitReady(Skill skill) {
        ASSERT_TRUE(game.WaitFor([skill] { return IsReady(skill); }, 60));
    }

    /// Casts W and waits for the shadow to stand.
    void SendShadow() {
        game.Tap("W");
        ASSERT_TRUE(game.WaitFor([] { return Kit().IsHasShadow(); }, 1));
        game.Wait(0.4f);
    }

    /// What the enemy has lost since this was last asked, in plain hits, when it is kept at a share of its health.
    static float TakeHitsAt(Enemy& enemy, float share) {
        const float hits = (enemy.status.maxHealth * share - enemy.status.curHealth) / Hero().status.damage.Base();
        // Refilling to the same share keeps the next attack on the same side of the threshold.
        // With 1000 health, a share of 0.3 and 10 damage, a drop to 270 reads as 3 hits and goes
        // back to 300.
        enemy.status.curHealth = enemy.status.maxHealth * share;
        return hits;
    }
};

TEST_F(Zed, HisComboCutsDeeperFromThirtyPercentDownButHisSpinNever) {
    // 0.3 itself still counts as low. At 0.31 the third cut must also start above 0.3, so the
    // dummy needs enough health for two cuts to cost it less than a hundredth.
    for (const auto& [share, factor] : {std::pair{0.3f, Zed_Attack::kLowHealthFactor}, {0.31f, 1.f}}) {
        SCOPED_TRACE(share);
        Enemy& enemy = Dummy(1.2f);
        TakeHitsAt(enemy, share);
        Combo();
        EXPECT_NEAR(TakeHitsAt(enemy, share), 3 * factor, 0.01f);
        AwaitReady(Skill::E);
        Use("E", 0.6f);
        EXPECT_NEAR(TakeHitsAt(enemy, share), Factor(Skill::E), 0.01f);
        enemy.object.Hide();
    }
    for (const AudioType sound : {AudioType::zed_atk1, AudioType::zed_atk2, AudioType::zed_atk3}) {
        EXPECT_EQ(TimesPlayed(sound), 2);
    }
}

TEST_F(Zed, QThrowsAStarThroughEveryEnemyAhead) {
    Enemy &near = Dummy(2), &far = Dummy(5), &behind = Dummy(-2);
    Use("Q", 1);
    EXPECT_HITS(near, Factor(Skill::Q));
    EXPECT_HITS(far, Factor(Skill::Q));
    EXPECT_HITS(behind, 0);
    EXPECT_EQ(TimesPlayed(AudioType::zed_skill1), 1);
}

TEST_F(Zed, TheShadowCopiesQAndEAndTradesPlacesAtTheSecondPress) {
    SendShadow();
    EXPECT_NEAR(ShadowX() - X(), Zed_PlayAnimation::distanceOfShadow, 0.05f);
    EXPECT_TRUE(IsReady(Skill::W)) << "W cools down only once its shadow is gone";

    // Between them only his star passes; beyond the shadow, both.
    Enemy &between = Dummy(X() + 1), &beyond = Dummy(ShadowX() + 1.5f);
    Use("Q", 1);
    EXPECT_HITS(between, Factor(Skill::Q));
    EXPECT_HITS(beyond, 2 * Factor(Skill::Q));

    // Each spins within its own reach.
    Use("E", 0.8f);
    EXPECT_HITS(between, Factor(Skill::E));
    EXPECT_HITS(beyond, Factor(Skill::E));

    const float to = ShadowX();
    // Taken before the trade, after which IsHasShadow() is false and the fading shadow is followed
    // through this pointer.
    Zed_ShadowPlayAnimation* shadow = Kit().Shadow();
    Use("W", 0.05f);
    EXPECT_NEAR(X(), to, 0.01f);
    EXPECT_FALSE(Kit().IsHasShadow());
    EXPECT_TRUE(shadow->isQuit);
    EXPECT_FALSE(IsReady(Skill::W));
    game.Wait(0.5f);
    EXPECT_FALSE(shadow->object.IsActive());
}

TEST_F(Zed, TheShadowFadesAfterItsTimeAndOnlyThenWCoolsDown) {
    SendShadow();
    // SendShadow has already waited 0.4 s beside the standing shadow, so this check falls 0.3 s
    // before wExistTime is up, and the next one 0.3 s after it.
    game.Wait(Zed_PlayAnimation::wExistTime - 0.7f);
    EXPECT_TRUE(Kit().isOnW);
    EXPECT_TRUE(IsReady(Skill::W));
    game.Wait(0.6f);
    EXPECT_FALSE(Kit().isOnW);
    EXPECT_FALSE(Kit().IsHasShadow());
    EXPECT_FALSE(IsReady(Skill::W));
}

TEST_F(Zed, WCutBeforeItsShadowCameCanBeCastAgainAndAPressThenTradesNothing) {
    game.Tap("W");
    Hit(1, DamageState::Stun, 0.2f);
    game.Wait(0.5f);
    EXPECT_FALSE(Kit().isOnW);
    EXPECT_FALSE(Kit().IsHasShadow());
    EXPECT_TRUE(IsReady(Skill::W));
    SendShadow();

    // A second press before the shadow stands trades nothing, but costs the cool-down.
    AwaitReady(Skill::W);
    // W reads as ready while the shadow stands, so the wait above returns at once; this one lets
    // the shadow fade, and the next sits out the cool-down that starts then.
    game.Wait(Zed_PlayAnimation::wExistTime);
    AwaitReady(Skill::W);
    const float from = X();
    game.Tap("W");
    game.Tap("W");
    EXPECT_FALSE(IsReady(Skill::W));
    game.Wait(0.3f);
    EXPECT_NEAR(X(), from, 0.01f);
}

TEST_F(Zed, RMarksThoseInReachStrikesAndEachMarkBurstsForHalfOfAllItTook) {
    Enemy &near = Dummy(2.5f), &far = Dummy(4.5f);
    Use("R", 0.25f);
    EXPECT_TRUE(Kit().isOnUlt);
    ASSERT_TRUE(game.WaitFor([&] { return near.marks->isHasZedMark; }, 1));
    EXPECT_FALSE(far.marks->isHasZedMark);
    Finish();
    EXPECT_FALSE(Kit().isOnUlt);
    EXPECT_FALSE(Kit().isUlt);
    // DamageTaken leaves the count running, so the strike is still part of the total below.
    EXPECT_NEAR(DamageTaken(near), Factor(Skill::R) * Hero().status.damage.Base(), 1);

    game.Wait(Zed_Mark::kSeconds);
    EXPECT_FALSE(near.marks->isHasZedMark);
    // The strike and then half of it: a factor of 4 would give 4 + 2 = 6 plain hits.
    EXPECT_HITS(near, 1.5f * Factor(Skill::R));
    EXPECT_HITS(far, 0);
    EXPECT_EQ(TimesPlayed(AudioType::zed_nodameskill4), 1);
}

TEST_F(Zed, DuringRALivingShadowStillThrowsAndSpins) {
    SendShadow();
    Enemy& beyond = Dummy(ShadowX() + 1.5f);
    Use("R", 0.3f);
    ASSERT_TRUE(Kit().isOnUlt);
    Use("Q", 0.05f);
    EXPECT_FALSE(IsReady(Skill::Q));
    EXPECT_TRUE(Kit().isOnUlt) << "R runs on";
    Finish();
    game.Wait(0.5f);
    // One star, the shadow's; were he to throw as well, it would be two.
    EXPECT_HITS(beyond, Factor(Skill::Q));
}

// A stun, death or swap cuts R and ends it for good: nothing stays held, and the next R plays through.
TEST_F(Zed, RCutAtAnyStepLeavesQEAndTheNextRFree) {
    for (const float cutAt : {0.05f, 0.2f, 0.3f, 0.4f}) {
        SCOPED_TRACE(cutAt);
        AwaitReady(Skill::R);
        Use("R", cutAt);
        Hit(1, DamageState::Stun, 0.2f);
        game.Wait(0.4f);
        EXPECT_FALSE(Kit().isOnUlt);
        EXPECT_FALSE(Kit().isUlt);
        AwaitReady(Skill::Q);
        Use("Q", 0.05f);
        EXPECT_EQ(Playing(), "skill1");
        Finish();
    }
    Enemy& enemy = Dummy(2.5f);
    AwaitReady(Skill::R);
    Use("R", 0.1f);
    Finish();
    // Read before the mark bursts, which would add another half.
    EXPECT_HITS(enemy, Factor(Skill::R));
}

TEST_F(Zed, DeathEndsHisShadowsAndHisSkills) {
    SendShadow();
    Zed_ShadowPlayAnimation* shadow = Kit().Shadow();
    Enemy& enemy = Dummy(2.5f);
    Use("R", 0.3f);
    Kill();
    EXPECT_TRUE(shadow->isQuit);
    EXPECT_FALSE(Kit().IsHasShadow());
    EXPECT_FALSE(Kit().isOnUlt);
    // Long enough for the shadow to fade and for a strike still pending to land.
    game.Wait(1.5f);
    EXPECT_FALSE(shadow->object.IsActive());
    EXPECT_HITS(enemy, 0) << "no strike after his death";
}

TEST_F(Zed, HisShadowGoesWhenHeIsSwappedOut) {
    SendShadow();
    Zed_ShadowPlayAnimation* shadow = Kit().Shadow();
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    game.Wait(1);
    EXPECT_FALSE(shadow->object.IsActive());
}

}  // namespace
}  // namespace ember
