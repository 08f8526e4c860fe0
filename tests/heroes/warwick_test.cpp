/*
 * Plays the hero with simulated taps and waits, then reads what the dummies lost, what he healed
 * and which animation runs. Damage is counted in plain hits of his base damage, and EXPECT_HITS
 * starts its count afresh after each check. The waits place a check before, inside or after a
 * phase of a skill, so a changed skill timing can fail a test whose damage is still right.
 */
#include "heroes/warwick/warwick_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

class Warwick : public KitTest<HeroType::Dgowick> {
protected:
    static Warwick_PlayAnimation& Driver() { return static_cast<Warwick_PlayAnimation&>(*Hero().driver); }
    static float Damage() { return Hero().status.damage.Base(); }

    /// Leaves room to heal, and returns what is left.
    static float Wound() {
        Hero().status.curHealth = Hero().status.maxHealth / 2;
        return Hero().status.curHealth;
    }
    static float Healed(float from) { return Hero().status.curHealth - from; }

    /// How far a Q carries him, from the middle of the field.
    float QTravel() {
        Hero().WarpTo(-4);
        const float from = X();
        Use("Q", 0.6f);
        return X() - from;
    }

    void EnterClawMode() {
        Use("W", 0.8f);
        ASSERT_TRUE(Driver().IsClawMode());
    }
};

TEST_F(Warwick, QBitesEachEnemyOnceAndHealsAnEighthOfTheBite) {
    Enemy &first = Dummy(1.8f), &second = Dummy(2.6f);
    const float health = Wound();
    Use("Q", 0.7f);
    EXPECT_HITS(first, Factor(Skill::Q));
    EXPECT_HITS(second, Factor(Skill::Q));
    // Both bites heal: at 100 damage, a factor of 1 and a share of 0.125, two bites give 25, and
    // 12.5 would mean that one enemy was left out.
    EXPECT_NEAR(Healed(health), 2 * Damage() * Factor(Skill::Q) * Warwick_Skill1::kHealShare, 0.01f);
}

TEST_F(Warwick, OnlyTheComboHitAfterTheThirdSwingHeals) {
    Enemy& enemy = Dummy(1.2f);
    const float health = Wound();
    Combo();
    EXPECT_HITS(enemy, 3);
    EXPECT_NEAR(Healed(health), Damage() * Warwick_Attack::kHealShare, 0.01f);
}

TEST_F(Warwick, ClawModeRaisesSpeedAndDamageOnceHoweverOftenItIsCastAndThenRunsOut) {
    const Status& status = Hero().status;
    const float addDmg = Driver().addDmg, addSpeed = Driver().addSpeed;
    EnterClawMode();
    game.Wait(1);
    Driver().PlaySkill2();  // Once more, past its cool-down.
    game.Wait(0.8f);
    // One bonus, not two: with an addDmg of 0.2 the damage is 1.2 times its base, where stacked
    // casts would give 1.4 or 1.44.
    EXPECT_FLOAT_EQ(status.damage, status.damage.Base() * (1 + addDmg));
    EXPECT_FLOAT_EQ(status.moveSpeed, status.moveSpeed.Base() * (1 + addSpeed));
    // With T for timeOnSkill2, this reaches T - 0.2 s after the second cast but about T + 1.6 s
    // after the first, so only a restarted timer keeps the mode on.
    game.Wait(Driver().timeOnSkill2 - 1);
    EXPECT_TRUE(Driver().IsClawMode()) << "the second cast restarted the timer";
    game.Tap("A");
    EXPECT_EQ(Playing(), "attack2_1");
    Finish();
    EXPECT_EQ(Hero().anim->skeleAnim->CurrentName(EntityPlayAnimation::topTrack), "mix_Metal_Claw");

    game.Wait(Driver().timeOnSkill2);
    EXPECT_FALSE(Driver().IsClawMode());
    EXPECT_EQ(status.damage, status.damage.Base());
    EXPECT_EQ(status.moveSpeed, status.moveSpeed.Base());
    game.Tap("A");
    EXPECT_EQ(Playing(), "attack1");
}

TEST_F(Warwick, InClawModeQKeepsMostOfTheModesSpeed) {
    const float plain = QTravel();
    EnterClawMode();
    CountDownSkill::Ins->AbateTimeSkill1(0);
    const float claw = QTravel();
    EXPECT_EQ(Playing(), "idle");
    const float addSpeed = Driver().addSpeed;
    // For an addSpeed of 0.5 the ratio is 1.5 / 1.4, about 1.07: the mode lengthens Q, but by far
    // less than the half it adds to his speed.
    EXPECT_NEAR(claw / plain, (1 + addSpeed) / (0.9f + addSpeed), 0.03f);
}

TEST_F(Warwick, EHalvesHisHurtUntilTheWaveKnocksBothSidesBack) {
    Enemy &ahead = Dummy(1.5f), &behind = Dummy(-1.5f), &far = Dummy(4);
    Use("E", 0.3f);
    EXPECT_NEAR(CostOfAHit(), 50, 0.1f);
    game.Wait(0.8f);
    EXPECT_FALSE(Hero().status.isUsingSkill) << "he acts while the wave gathers";
    EXPECT_NEAR(CostOfAHit(), 50, 0.1f);
    EXPECT_HITS(ahead, 0);

    game.Wait(0.9f);
    EXPECT_EQ(CostOfAHit(), 100);
    EXPECT_HITS(ahead, Factor(Skill::E));
    EXPECT_HITS(behind, Factor(Skill::E));
    EXPECT_HITS(far, 0);
    EXPECT_GT(ahead.object.Position().x, 1.5f);
    EXPECT_LT(behind.object.Position().x, -1.5f);
}

TEST_F(Warwick, TheGuardEndsOnTimeEvenWhenHeIsTooBusyToHowl) {
    Dummy(4);
    Use("E", 1.3f);
    game.Tap("Q");
    game.Wait(0.3f);
    // Q was tapped 1.3 s after E and this is 1.6 s after it, so the guard must end by its own time
    // and not by the howl that would otherwise follow.
    EXPECT_EQ(CostOfAHit(), 100);
    EXPECT_NE(Playing(), "skill3_2");
}

TEST_F(Warwick, AStunClosesQsBiteAndEndsTheGuardAndItsWave) {
    struct Case {
        Skill skill;
        const char* button;
        float cutAt;
    };
    for (const Case cut : {Case{Skill::Q, "Q", 0.1f}, Case{Skill::E, "E", 0.2f}, Case{Skill::E, "E", 1}}) {
        SCOPED_TRACE(testing::Message() << cut.button << " cut at " << cut.cutAt);
        ASSERT_TRUE(game.WaitFor([&] { return IsReady(cut.skill); }, 20));
        Hero().WarpTo(0);
        game.Tap(cut.button);
        game.Wait(cut.cutAt);
        Hero().Stun(0.1f);
        game.Wait(0.2f);
        EXPECT_EQ(CostOfAHit(), 100);
        // Placed only after the stun, so a bite left open or a wave still pending is all that
        // could hurt it. After the late E the wait below ends at 2.7 s, past the 2 s by which an
        // uncut wave has struck.
        Enemy& enemy = Dummy(X() + 0.8f);
        game.Wait(1.5f);
        EXPECT_HITS(enemy, 0);
        enemy.object.Hide();
    }
}

TEST_F(Warwick, RDragsWhatItMeetsUntouchedToTheEdgeAndThenDrainsIt) {
    Hero().WarpTo(Resolution::Ins->maxSizeX - 3);
    const float start = X() + 1.2f;
    Enemy& enemy = Dummy(start);
    const float health = Wound();
    Use("R", 0.3f);
    EXPECT_TRUE(Hero().GetImmotalStatus());
    EXPECT_TRUE(enemy.status.isStun);
    EXPECT_HITS(enemy, 0);

    game.Wait(0.25f);
    EXPECT_NEAR(X(), Resolution::Ins->maxSizeX, 0.01f);
    EXPECT_NEAR(enemy.object.Position().x, X(), 0.3f) << "dragged along, and kept in the field";
    EXPECT_GT(enemy.object.Position().x, start + 1);
    EXPECT_FALSE(Hero().GetImmotalStatus());
    game.Wait(1.6f);
    // Eight parts of 0.2 / 1.5 make 1.067 times R's factor; one part fewer would give 0.933 and
    // fail.
    const float drained = Factor(Skill::R) * 8 * (0.2f / 1.5f);
    EXPECT_HITS(enemy, drained);
    EXPECT_NEAR(Healed(health), Damage() * drained * Warwick_Skill4::kHealShare, 0.05f);
    EXPECT_FALSE(enemy.status.isStun) << "stunned 1.8 s";
}

TEST_F(Warwick, GrabbedEnemiesComeThroughASwapADeathOrTheEndOfTheFightWhole) {
    const std::array<std::function<void()>, 3> cuts{[] {
                                                        Hero().Leave();
                                                        Hero().object.Hide();
                                                    },
                                                    [] { Hero().Dead(); }, [] { Hero().object.Destroy(); }};
    for (int cut = 0; cut < std::ssize(cuts); ++cut) {
        SCOPED_TRACE(cut);
        // The last cut destroys the hero, and the others leave him hidden or dead, so each pass
        // needs a new arena.
        EnterArena(HeroType::Dgowick, HeroType::MasterYin);
        MakeTough(Hero());
        Enemy& enemy = Dummy(1.2f);
        Object& hero = Hero().object;
        Use("R", 0.25f);
        // Without a grab to undo, the checks below would pass and prove nothing.
        ASSERT_TRUE(Driver().skill4_Box->Grabbed() == std::vector<Enemy*>{&enemy});
        cuts[cut]();
        game.Wait(0.5f);
        ASSERT_FALSE(enemy.object.IsDestroyed());
        EXPECT_TRUE(enemy.object.IsActive());
        // An enemy still attached to him would be hidden or destroyed together with him.
        EXPECT_FALSE(IsInside(enemy.object, hero));
        const float x = enemy.object.Position().x;
        game.Wait(1);
        EXPECT_FLOAT_EQ(enemy.object.Position().x, x);
        EXPECT_FLOAT_EQ(DamageTaken(enemy), 0) << "the drain was cut";
    }
}

}  // namespace
}  // namespace ember
