/*
 * Checks a hero whose arrows build up a mark, and how her stealth and her ultimate change what
 * those arrows deal. The factors multiply one another and the critical hit, while the mark's burst
 * is added on top, so the expected sums show which bonus applied to what. Other tests follow the
 * enemies' target, her transparency and the mode's end through attacks, swaps, stuns and recasts.
 * Waits are mostly built from the driver's own durations, so they move along when those are
 * changed.
 */
#include "battle/enemy/enemy_ai.h"
#include "battle/enemy/enemy_marks.h"
#include "heroes/vayne/vayne_arrow.h"
#include "heroes/vayne/vayne_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

using Driver = VaynePlayAnimation;
// The burst's worth in plain hits, added once for three arrows on the same enemy.
constexpr float kMark = Vayne_Arrow::markShare;

class Vayne : public KitTest<HeroType::Valkyrie> {
protected:
    static Driver& Vayne_() { return Hero().object.Get<Driver>(); }
    // Compares addresses: it asks whether the enemy is after this very object, which tells the
    // hero from her decoy.
    static bool Targets(const Enemy& enemy, const Object& target) { return enemy.ai->p.Get() == &target; }
    static float Alpha() { return Hero().anim->skeleAnim->color.a; }

    /// Casts R and waits for the hunt to begin.
    void Hunt() {
        // The mode begins during the cast. Waiting for the flag and then for the end of the cast
        // leaves her free to act, with the mode already running.
        game.Tap("R");
        ASSERT_TRUE(game.WaitFor([] { return Vayne_().isOnUlt; }, 2));
        Finish();
    }
};

TEST_F(Vayne, EachHitOfTheComboIsAnArrowOnTheFirstEnemyAndTheThirdBurstsTheMark) {
    Enemy &first = Dummy(3), &second = Dummy(4);
    game.Tap("A");
    game.Wait(0.15f);
    EXPECT_EQ(TimesPlayed(AudioType::vayne_atk1), 1) << "the first arrow leaves within 0.15 s";
    game.Tap("A");
    game.Tap("A");
    Finish();
    // The burst comes a moment after the third arrow, so the count must not be taken at once.
    game.Wait(0.4f);
    EXPECT_HITS(first, 3 + kMark);
    EXPECT_EQ(first.marks->imprint, 0);
    EXPECT_HITS(second, 0);
}

TEST_F(Vayne, AnArrowIsSpentOnOneOfTwoEnemiesWhoStandTogether) {
    Enemy &one = Dummy(3), &other = Dummy(3);
    Use("A", 0.6f);
    // Either of the two may be the one that is hit, so only the sum is certain.
    EXPECT_NEAR(TakeHits(one) + TakeHits(other), 1, 0.01f);
}

TEST_F(Vayne, ACriticalArrowMultipliesItsFactorAndTheStealthsBonus) {
    Hero().status.crit = 1;
    // With a critDamage of 0.5, for example, a critical arrow is worth 1.5 plain hits.
    const float critical = 1 + Hero().status.critDamage;
    Enemy& enemy = Dummy(3);
    Use("A", 0.6f);
    EXPECT_HITS(enemy, critical);
    Use("W", 0.1f);
    Use("Q", 0.8f);
    EXPECT_HITS(enemy, Factor(Skill::Q) * Factor(Skill::W) * critical);
    Use("E", 0.8f);
    game.Wait(0.4f);
    // The attack, Q and E are the three arrows that fill the mark. Its burst is added after the
    // multiplication, so neither the critical hit nor E's factor raises it.
    EXPECT_HITS(enemy, Factor(Skill::E) * critical + kMark);
}

TEST_F(Vayne, QDashesForwardAndShoots) {
    Enemy& enemy = Dummy(5);
    game.Tap("Q");
    EXPECT_FALSE(IsReady(Skill::Q));
    Finish();
    EXPECT_GT(X(), 0.8f);
    EXPECT_HITS(enemy, Factor(Skill::Q));
    EXPECT_EQ(TimesPlayed(AudioType::vayne_skill11), 1);
}

TEST_F(Vayne, QHeldInPlaceDoesNothingAndCostsNoCoolDown) {
    Hero().SetLockMove(true);
    Use("Q", 0.5f);
    EXPECT_TRUE(IsReady(Skill::Q));
    EXPECT_EQ(Playing(), "idle");
    EXPECT_EQ(TimesPlayed(AudioType::vayne_skill11), 0);
}

/// A skill-lock stops the skills of other heroes, but not hers.
class SkillLock : public HeroTest, public testing::WithParamInterface<std::pair<HeroType, bool>> {};

TEST_P(SkillLock, StopsTheSkillsOfThoseWhoHeedIt) {
    const auto [hero, goesThrough] = GetParam();
    EnterArena(hero);
    Hero().SetLockSkill(true);
    game.Tap("E");
    game.Wait(0.1f);
    // The cool-down tells whether the skill was cast: it is running for the hero who ignores the
    // lock, and E is still ready for the one who is stopped.
    EXPECT_EQ(CountDownSkill::Ins->IsCanUseSkill(Skill::E), !goesThrough);
}

INSTANTIATE_TEST_SUITE_P(, SkillLock,
                         testing::Values(std::pair{HeroType::Valkyrie, true}, std::pair{HeroType::MasterYin, false}),
                         [](const auto& info) { return std::string(NameOf(info.param.first)); });

TEST_F(Vayne, WHidesHerBehindADecoyAndHerNextArrowAloneDealsMore) {
    Enemy& enemy = Dummy(3);
    Use("W", 0.1f);
    EXPECT_FALSE(Hero().status.isUsingSkill) << "she may move and attack while W plays";
    EXPECT_FLOAT_EQ(Alpha(), Driver::stealthAlpha);
    EXPECT_FALSE(Targets(enemy, Hero().object)) << "the enemies chase the decoy";

    game.Wait(Driver::timeInW);
    EXPECT_TRUE(Targets(enemy, Hero().object));
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Use("A", 0.6f);
    Use("A", 0.6f);
    // The stealth has run out by itself, yet its bonus waits for the next arrow. The first is
    // worth Factor(Skill::W) and the second 1, so the bonus is used up by a single shot.
    EXPECT_HITS(enemy, Factor(Skill::W) + 1);
}

TEST_F(Vayne, AnAttackEndsTheStealthAtOnce) {
    Enemy& enemy = Dummy(3);
    Use("W", 0.2f);
    game.Tap("A");
    // No time passes between the tap and these checks, so the stealth has to end with the press
    // and not with the arrow.
    EXPECT_TRUE(Targets(enemy, Hero().object));
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FALSE(Vayne_().isOnW);
}

TEST_F(Vayne, AStealthCutByASwapSendsTheEnemiesAfterThePartner) {
    Enemy& enemy = Dummy(3);
    Use("W", 0.2f);
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    // Waits past the moment when the stealth would have ended by itself, because that end must not
    // turn the enemies back to the hero who has left.
    game.Wait(Driver::timeInW);
    ASSERT_EQ(Hero().infor.heroType, HeroType::MasterYin);
    EXPECT_TRUE(Targets(enemy, Hero().object));
}

TEST_F(Vayne, EKnocksTheFirstEnemyBackAndStunsThoseBehind) {
    Enemy &first = Dummy(2), &second = Dummy(4), &third = Dummy(5);
    Use("E", 0.4f);
    EXPECT_GT(first.object.Position().x, 2.5f) << "pushed the way the arrow flies";
    for (Enemy* enemy : {&first, &second, &third}) {
        EXPECT_TRUE(enemy->anim->isStun);
        EXPECT_HITS(*enemy, Factor(Skill::E));
    }
    // Together with the 0.4 s above, this is longer than the arrow's own stun, so the second enemy
    // is free again while the first is still held by the knock-back.
    game.Wait(Vayne_Arrow::stunSeconds);
    EXPECT_TRUE(first.anim->isStun) << "the knock-back holds longer";
    EXPECT_FALSE(second.anim->isStun);
    EXPECT_EQ(TimesPlayed(AudioType::vayne_skill3), 1);
}

TEST_F(Vayne, RRaisesHerDamageAndEndsOnTime) {
    Enemy& enemy = Dummy(4);
    Hunt();
    const float factor = Factor(Skill::R);
    EXPECT_FLOAT_EQ(Hero().status.damage, factor * Hero().status.damage.Base());
    EXPECT_EQ(Playing(), "idle_Ult");
    Use("A", 0.6f);
    // Hits are counted against the base damage, so the raised damage shows up as the factor
    // itself.
    EXPECT_HITS(enemy, factor);
    game.Wait(Driver::timeInUlt);
    EXPECT_FALSE(Vayne_().isOnUlt);
    EXPECT_EQ(Hero().status.damage, Hero().status.damage.Base());
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(Vayne, InRHerShotRepeatsForAsLongAsTheAttackIsPressed) {
    Enemy& enemy = Dummy(4);
    Hunt();
    constexpr int kShots = 5;
    for (int shot = 0; shot < kShots; ++shot) {
        game.Tap("A");
        game.Wait(0.1f);
        EXPECT_TRUE(Vayne_().isDuringNormalAT || Vayne_().isNextNormalAT);
    }
    Finish();
    game.Wait(0.4f);
    // A lower bound, because bursts of the mark can come on top of the arrows.
    EXPECT_GE(TakeHits(enemy), kShots * Factor(Skill::R));
}

TEST_F(Vayne, InRQBlinksWithinTheFieldAndShoots) {
    Enemy& enemy = Dummy(6);
    Hunt();
    const float from = X();
    Use("Q", 0.25f);
    EXPECT_NEAR(X(), from + Driver::blinkDistance, 0.05f);
    Finish();
    EXPECT_HITS(enemy, Factor(Skill::Q) * Factor(Skill::R));
    EXPECT_EQ(TimesPlayed(AudioType::vayne_skill12), 1);

    // Half a unit from the edge, to see that a blink stops at the end of the field. The driver is
    // called directly, as Q was used a moment ago and may still be cooling down.
    Hero().WarpTo(Resolution::Ins->maxSizeX - 0.5f);
    Hero().driver->PlaySkill(Skill::Q);
    Finish();
    EXPECT_LE(X(), Resolution::Ins->maxSizeX);
}

TEST_F(Vayne, ARecastOfRCutShortLeavesTheModesEndWhereItWas) {
    Hunt();
    game.Wait(Driver::timeInUlt / 2);
    Hero().driver->PlaySkill(Skill::R);
    game.Wait(0.2f);
    Hero().Stun(0.1f);
    // Counted from the first cast, a little more than the mode's whole time has now passed. Had
    // the interrupted recast moved the end, the mode would still be on.
    game.Wait(Driver::timeInUlt / 2 + 0.3f);
    EXPECT_FALSE(Vayne_().isOnUlt);
    EXPECT_EQ(Hero().status.damage, Hero().status.damage.Base());
}

TEST_F(Vayne, ACompletedRecastOfRStartsTheModeOver) {
    Hunt();
    game.Wait(Driver::timeInUlt / 2);
    Hero().driver->PlaySkill(Skill::R);
    Finish();
    // The old end lies behind, since half the time had already passed before the recast, but the
    // new one is still about a second away.
    game.Wait(Driver::timeInUlt - 1);
    EXPECT_TRUE(Vayne_().isOnUlt);
    // With a factor of 1.5 the damage must be 1.5 times the base, and not 2.25 times after two
    // casts.
    EXPECT_FLOAT_EQ(Hero().status.damage, Factor(Skill::R) * Hero().status.damage.Base()) << "not stacked";
}

}  // namespace
}  // namespace ember
