/*
 * Checks Jhin's magazine of shots and his four skills by firing at rows of dummies. The count of
 * shots left steers the plain attack: it picks the animation of the next shot, makes the last one
 * stronger, blocks firing at zero and is refilled by the reload. Several tests cut an action with
 * a stun or a throw and then look for what it might leave behind. Shots and grenades fly on after
 * the animation, so the hits are read after an extra wait.
 */
#include "engine/render/line_renderer.h"
#include "heroes/jhin/jhin_grenade.h"
#include "heroes/jhin/jhin_play_animation.h"
#include "heroes/jhin/jhin_shots.h"
#include "heroes/jhin/jhin_trap.h"
#include "kit_test.h"

namespace ember {
namespace {

// What the fourth shot counts in plain hits; a full magazine into one enemy is therefore 3 +
// kLast.
constexpr float kLast = Jhin_Bullet::kLastShotFactor;

class Jhin : public KitTest<HeroType::KraJin> {
protected:
    static Jhin_PlayAnimation& Driver() { return Hero().object.Get<Jhin_PlayAnimation>(); }
    // Starts at kMagazine, falls with the shots and returns to kMagazine when the reload is done.
    static int ShotsLeft() { return Driver().normalAttackCount; }

    /// Presses the attack button and waits for the shot's "call", so that a press now would chain.
    void Shot() { Use("A", 0.3f); }
    /// The whole magazine, one press at a time.
    void EmptyTheMagazine() {
        // Finish comes after the loop and not inside it, because each press has to fall early
        // enough to chain on the shot before.
        for (int shot = 0; shot < Jhin_PlayAnimation::kMagazine; ++shot) Shot();
        Finish();
    }
};

TEST_F(Jhin, FourShotsStopAtTheFirstEnemyTheLastHarderThenTheMagazineIsEmpty) {
    Enemy &first = Dummy(3), &second = Dummy(4);
    EmptyTheMagazine();
    // The last bullet may still be in flight when its animation ends.
    game.Wait(0.3f);
    EXPECT_HITS(first, 3 + kLast);
    EXPECT_HITS(second, 0);
    EXPECT_EQ(ShotsLeft(), 0);
    EXPECT_EQ(TimesPlayed(AudioType::jhin_atk4), 1);
    EXPECT_EQ(TimesPlayed(AudioType::jhin_thaydan1), 1);

    Use("A", 0.4f);
    EXPECT_HITS(first, 0) << "the empty magazine fired";
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(Jhin, ShotsFindAnEnemyWhoStandsRightUponHim) {
    Enemy& enemy = Dummy(0.6f);
    EmptyTheMagazine();
    game.Wait(0.3f);
    EXPECT_HITS(enemy, 3 + kLast);
}

TEST_F(Jhin, WhileHeReloadsHeWalksAndCastsAndThenHeShootsAgain) {
    Enemy& enemy = Dummy(3);
    EmptyTheMagazine();
    EXPECT_LT(Walk("Left", 0.3f), 0);
    // The walk turned him left, away from the enemy, so he is turned back before he casts and
    // shoots.
    Hero().input->Face(1);
    Use("Q", 0.1f);
    EXPECT_FALSE(IsReady(Skill::Q));
    Finish();
    // The limit is one whole reload counted from here, although it has been running since the last
    // shot.
    ASSERT_TRUE(
        game.WaitFor([] { return ShotsLeft() == Jhin_PlayAnimation::kMagazine; }, Jhin_PlayAnimation::timeReload));
    // Drops whatever Q dealt, so that the next check sees the single shot alone.
    TakeHits(enemy);
    Use("A", 0.4f);
    EXPECT_HITS(enemy, 1);
}

TEST_F(Jhin, ABrokenChainResumesWithTheShotWhereItStopped) {
    Enemy& enemy = Dummy(3);
    for (int shot = 0; shot < 3; ++shot) {
        Shot();
        // Ending each shot breaks the chain. The count of spent shots has to survive that, so the
        // next press gives attack4.
        Finish();
    }
    EXPECT_HITS(enemy, 3);
    game.Tap("A");
    EXPECT_EQ(Playing(), "attack4");
    Finish();
    game.Wait(0.3f);
    EXPECT_HITS(enemy, kLast);
}

// A fourth shot cut before it ended used to leave the magazine empty for the rest of the fight.
TEST_F(Jhin, AFourthShotCutShortStillReloads) {
    // Each entry pairs a name for the failure message with the action that interrupts him.
    const std::array<std::pair<const char*, std::function<void()>>, 2> cuts{{
        {"stun", [] { Hero().Stun(0.1f); }},
        {"throw", [] { Hero().ThrownAway(0.2f); }},
    }};
    Enemy& enemy = Dummy(3);
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        // Refilled by hand, so that both passes start from a full magazine.
        Driver().normalAttackCount = Jhin_PlayAnimation::kMagazine;
        for (int shot = 0; shot < 3; ++shot) Shot();
        Finish();
        game.Tap("A");
        ASSERT_EQ(Playing(), "attack4");
        cut();
        // The extra 3 allow for the time that the stun or throw itself takes.
        ASSERT_TRUE(game.WaitFor([] { return ShotsLeft() == Jhin_PlayAnimation::kMagazine; },
                                 Jhin_PlayAnimation::timeReload + 3));
        // He may still be held by the cut when the magazine is full, and a press during that time
        // would be lost.
        ASSERT_TRUE(game.WaitFor([] { return !Hero().status.isUsingSkill; }, 3));
        TakeHits(enemy);
        Use("A", 0.4f);
        EXPECT_HITS(enemy, 1);
        Finish();
    }
}

// A critical hit used to deal (1 + critDamage) x damage in place of the skill's factor, less than a plain hit of W.
TEST_F(Jhin, ACriticalHitMultipliesTheFactorOfEachShot) {
    // A chance of 1 makes every hit critical, so the result does not depend on luck. With a
    // critDamage of 0.5, say, a factor of 2 would come to 2 x 1.5 = 3.
    Hero().status.crit = 1;
    const float crit = 1 + Hero().status.critDamage;
    Enemy& enemy = Dummy(3);
    EmptyTheMagazine();
    game.Wait(0.3f);
    EXPECT_HITS(enemy, (3 + kLast) * crit);
    Use("W", 1.2f);
    EXPECT_HITS(enemy, Factor(Skill::W) * crit);
}

TEST_F(Jhin, QSkipsToTheNearestEnemyItHasNotHitFourAtMost) {
    std::vector<Ref<Enemy>> row;
    for (const float x : {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}) row.emplace_back(Dummy(x));
    Use("Q", 3);
    const float q = Factor(Skill::Q);
    // Three full hits, a fourth multiplied by its own factor, and nothing for the fifth enemy
    // because the grenade is spent by then.
    const std::array<float, 5> expected{q, q, q, q * Jhin_LuuDan::kFourthHitFactor, 0};
    for (size_t i = 0; i < row.size(); ++i) EXPECT_HITS(*row[i], expected[i]) << "enemy " << i;
}

TEST_F(Jhin, QThrownWithNobodyInRangeVanishes) {
    Enemy& far = Dummy(Jhin_LuuDan::rangeQ + 2);
    Use("Q", 2);
    EXPECT_HITS(far, 0);
    // The missing burst sound shows that the grenade vanished and did not go off out of reach.
    EXPECT_EQ(AudioManager::instance->TimesPlayed("jhin_burst"), 0);
}

TEST_F(Jhin, WPiercesEveryEnemyOnItsLine) {
    std::vector<Ref<Enemy>> row{Dummy(2), Dummy(5), Dummy(9)};
    Use("W", 1.2f);
    for (const Ref<Enemy>& enemy : row) EXPECT_HITS(*enemy, Factor(Skill::W));
}

// A W cut while it took aim used to leave its laser drawn.
TEST_F(Jhin, WCutWhileItAimsHidesItsLaser) {
    Use("W", 0.3f);
    // Proves that the laser was drawn at all; without this, the check after the stun could pass
    // for nothing.
    ASSERT_TRUE(Driver().line->object.IsActive());
    Hero().Stun(0.1f);
    EXPECT_FALSE(Driver().line->object.IsActive());
}

TEST_F(Jhin, ETrapBloomsUnderTheFirstEnemyAndHitsEachOnce) {
    Enemy& onIt = Dummy(2.6f);
    Use("E", 2.5f);
    // Exactly one factor over the whole wait: standing on the bloom brings no second hit.
    EXPECT_HITS(onIt, Factor(Skill::E));
}

TEST_F(Jhin, AnUntouchedTrapBloomsByItselfInTime) {
    // Close enough to be caught by the bloom but too far to set it off, so the first check finds
    // nothing.
    Enemy& beside = Dummy(3.9f);
    Use("E", 2);
    EXPECT_HITS(beside, 0);
    game.Wait(Jhin_Skill3::kArmedSeconds);
    EXPECT_HITS(beside, Factor(Skill::E));
}

TEST_F(Jhin, RFallsInFourBurstsWhileNothingCanHurtHim) {
    std::vector<Ref<Enemy>> row;
    // Fourteen enemies from 1 to 7.5, half a unit apart, so that a burst finds someone wherever it
    // falls along the row.
    for (float x = 1; x < 8; x += 0.5f) row.emplace_back(Dummy(x));
    Use("R", 0.3f);
    EXPECT_EQ(CostOfAHit(), 0);
    Finish();
    game.Wait(0.5f);
    EXPECT_GT(CostOfAHit(), 0);
    EXPECT_EQ(TimesPlayed(AudioType::jhin_skill4), 4);
    float hits = 0;
    int struck = 0;
    for (const Ref<Enemy>& enemy : row) {
        const float taken = TakeHits(*enemy);
        hits += taken;
        // Adds 1 for an enemy that took anything, however many bursts reached it.
        struck += taken > 0;
    }
    EXPECT_GE(struck, 8) << "the bursts fall apart, along the field";
    // std::remainder measures from the nearest whole number, so 11.998 gives -0.002, where fmod
    // would give 0.998 and fail.
    EXPECT_NEAR(std::remainder(hits / Factor(Skill::R), 1.f), 0, 0.01f) << "whole hits, rounding either way";
}

}  // namespace
}  // namespace ember
