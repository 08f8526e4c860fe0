/*
 * Plays Ire's skills against dummies and checks target choice, marks, cool-downs and the effects
 * that must end when a skill is cut. Marks tie the skills together: E's thread and R's opening put
 * them on enemies, and Q prefers marked ones, spends the mark and is then ready again at once. E
 * takes two casts, with the first blade waiting for the second; the expected hits follow from the
 * fact that a blade stands 2.5 ahead of where she casts.
 */
#include "battle/enemy/enemy_marks.h"
#include "heroes/ire/ire_play_animation.h"
#include "heroes/ire/ire_skill_objects.h"
#include "kit_test.h"

namespace ember {
namespace {

class Ire : public KitTest<HeroType::Ineria> {
protected:
    static Ire_PlayAnimation& Kit() { return Hero().object.Get<Ire_PlayAnimation>(); }

    /// Casts Q and waits for her to be free again.
    void Dash() {
        game.Tap("Q");
        Finish();
    }

    void ReadyQ() {
        // Shortens the wait through the cool-down manager, so that tests which dash several times
        // need not sit out Q's full time.
        CountDownSkill::Ins->AbateTimeSkill1(0);
        ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::Q); }, 1));
    }

    void AwaitReady(Skill skill) {
        ASSERT_TRUE(game.WaitFor([=] { return IsReady(skill); }, 30));
    }

    /// An E cast at `x`, facing right: its blade stands 2.5 ahead.
    void Blade(float x) {
        // Place is set before the cast because the blade's position follows from hers: casts at 0
        // and 3 give blades at 2.5 and 5.5.
        Hero().WarpTo(x);
        game.Tap("E");
        Finish();
    }
};

TEST_F(Ire, QPicksMarkedEnemiesAheadThenAnyAheadThenMarkedBehind) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, bool>> enemies;  // Where each stands, and whether it is marked.
        // An index into enemies. It is 1 in each case, so a choice that just took the first enemy
        // spawned would fail them all.
        size_t target;
    };
    // Side decides first, then the mark, then the distance. In the third case the marked enemy at
    // -1 is both nearer and marked, yet the plain one at 4 wins because it is ahead.
    const std::vector<Case> cases{
        {"one at her very x is ahead", {{-1, false}, {0, false}}, 1},
        {"a marked one ahead before a nearer unmarked one", {{1, false}, {3, true}}, 1},
        {"an unmarked one ahead before a marked one behind", {{-1, true}, {4, false}}, 1},
        {"the nearest behind when none is ahead or marked", {{-4, false}, {-2, false}}, 1},
        {"a marked one behind before a nearer unmarked one", {{-1, false}, {-5, true}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Enemy*> enemies;
        for (const auto& [x, isMarked] : c.enemies) {
            enemies.push_back(&Dummy(x));
            if (isMarked) enemies.back()->marks->AddIreImprint();
        }
        // Asks the kit directly, without a dash, so nobody moves and no mark is spent.
        EXPECT_EQ(Kit().ChooseTarget().Get(), enemies[c.target]);
        // Hidden enemies no longer count as targets for the next case.
        for (Enemy* enemy : enemies) enemy->object.Hide();
    }
}

TEST_F(Ire, QIsFreeAfterAMarkOrAKillAndCostsItsCoolDownOtherwise) {
    Enemy& marked = Dummy(3);
    marked.marks->AddIreImprint();
    Dash();
    EXPECT_NEAR(X(), 3, 0.05f);
    EXPECT_HITS(marked, Factor(Skill::Q));
    EXPECT_FALSE(marked.marks->isHasIreDauAn) << "the dash spends the mark";
    EXPECT_TRUE(IsReady(Skill::Q));

    // She now stands at the enemy's own x, which counts as ahead, so the second dash strikes the
    // same enemy, this time without a mark.
    Dash();
    EXPECT_HITS(marked, Factor(Skill::Q));
    EXPECT_FALSE(IsReady(Skill::Q)) << "an unmarked enemy that survives";
    // Leaves the frail enemy as the one target of the next dash.
    marked.object.Hide();

    ReadyQ();
    Enemy& frail = Spawn("E1", 5);
    // With 1 health left, Q's hit is sure to kill.
    frail.status.curHealth = 1;
    Dash();
    EXPECT_TRUE(frail.isDeath);
    EXPECT_TRUE(IsReady(Skill::Q)) << "a kill";
}

TEST_F(Ire, QOnAnEmptyFieldDashesAheadWithinTheField) {
    Dash();
    EXPECT_NEAR(X(), Ire_PlayAnimation::kEmptyDash, 0.05f);
    EXPECT_FALSE(IsReady(Skill::Q));

    ReadyQ();
    const float edge = Resolution::Ins->maxSizeX;
    // Leaves 1 of room, so the dash has to stop at the border of the field.
    Hero().WarpTo(edge - 1);
    game.Tap("Q");
    // Checked on each frame, because a look at the end alone would miss an overshoot that is
    // corrected afterwards.
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        ASSERT_LE(X(), edge);
    }
}

TEST_F(Ire, QIsImmuneOnTheWayAndOwesItsCoolDownWhenCutShort) {
    Dummy(5);
    game.Tap("Q");
    // The stage in which she travels; the immunity belongs to it.
    ASSERT_TRUE(game.WaitFor([] { return Playing() == "skill1_2"; }, 1));
    EXPECT_TRUE(Hero().GetImmotalStatus());
    Hero().Stun(0.2f);
    // No frame passes between the stun and this check, so the cut itself has to take the immunity
    // away.
    EXPECT_FALSE(Hero().GetImmotalStatus());
    EXPECT_FALSE(IsReady(Skill::Q));
}

TEST_F(Ire, WGuardTakesNineTenthsOffAndIsGoneOnceCutShortThenItsWaveHitsOnce) {
    Enemy& enemy = Dummy(2);
    game.Tap("W");
    ASSERT_TRUE(game.WaitFor([] { return Playing() == "skill2_2"; }, 1));
    // The same blow costs 100 without the guard, so 10 is what is left after nine tenths are taken
    // off.
    EXPECT_NEAR(CostOfAHit(), 10, 0.01f);
    Finish();
    EXPECT_NEAR(CostOfAHit(), 100, 0.01f);
    // The wave travels on after the cast has ended and needs this time to pass the enemy at 2.
    game.Wait(1.5f);
    EXPECT_HITS(enemy, Factor(Skill::W)) << "the wave passes it once";

    AwaitReady(Skill::W);
    game.Tap("W");
    ASSERT_TRUE(game.WaitFor([] { return Playing() == "skill2_2"; }, 1));
    Hero().Stun(0.1f);
    EXPECT_NEAR(CostOfAHit(), 100, 0.01f) << "the guard outlived the stun";
}

TEST_F(Ire, TwoBladesMakeAThreadAsLongAsTheirDistanceThatStunsAndMarks) {
    // The thread will run from 2.5 to 5.5: 4 lies on it and 7.5 lies past its end.
    Enemy &inside = Dummy(4), &beyond = Dummy(7.5f);
    Blade(0);
    ASSERT_TRUE(Kit().IsSecondCastOpen());
    EXPECT_TRUE(IsReady(Skill::E)) << "the first cast costs nothing";
    Blade(3);
    ASSERT_FALSE(Kit().IsSecondCastOpen());
    EXPECT_FALSE(IsReady(Skill::E));
    game.Wait(0.5f);
    EXPECT_HITS(inside, Factor(Skill::E));
    EXPECT_TRUE(inside.status.isStun);
    EXPECT_TRUE(inside.marks->isHasIreDauAn);
    EXPECT_HITS(beyond, 0);
}

TEST_F(Ire, ALoneBladeVanishesHarmlessAndLeavesENeitherSpentNorOpen) {
    // Stands exactly where the lone blade will be, so even a hit by the blade itself would show. A
    // later thread drawn from the lost blade would start here too.
    Enemy& enemy = Dummy(2.5f);
    Blade(0);
    // The 0.1 steps just past the end of the window, whose length is read from the kit.
    game.Wait(Kit().timeWaitSkill3 + 0.1f);
    EXPECT_FALSE(Kit().IsSecondCastOpen());
    EXPECT_TRUE(IsReady(Skill::E));
    EXPECT_HITS(enemy, 0);

    // A cast after the window is a first one again, and its thread starts from its own blade, not the lost one.
    Blade(4);
    EXPECT_TRUE(IsReady(Skill::E));
    Blade(6);
    game.Wait(0.5f);
    EXPECT_HITS(enemy, 0) << "the thread runs from 6.5 to 8.5";
}

TEST_F(Ire, ASwapHidesTheWaitingBladeAndClosesTheSecondCast) {
    // The lost blade stood at 2.5 and the new one stands at 5.5, so a thread between them would
    // cross this enemy.
    Enemy& enemy = Dummy(4);
    Blade(0);
    SwapOutAndIn();
    EXPECT_FALSE(Kit().IsSecondCastOpen());
    EXPECT_TRUE(IsReady(Skill::E));
    Hero().WarpTo(3);
    Blade(3);
    ASSERT_TRUE(Kit().IsSecondCastOpen()) << "a new first cast";
    game.Wait(0.5f);
    EXPECT_HITS(enemy, 0);
}

TEST_F(Ire, RMarksWhatItsOpeningStrikesThenWeakensWhatStandsInsideUntilItGoes) {
    Enemy &inside = Dummy(1.5f), &outside = Dummy(6);
    // Damage over base damage: 1 means not weakened.
    const auto share = [](const Enemy& enemy) { return enemy.status.damage / enemy.status.damage.Base(); };
    game.Tap("R");
    game.Wait(0.6f);
    EXPECT_HITS(inside, Factor(Skill::R));
    EXPECT_TRUE(inside.marks->isHasIreDauAn);
    EXPECT_FLOAT_EQ(share(inside), 1 - Ire_Ult::kAbate);
    EXPECT_FLOAT_EQ(share(outside), 1);
    EXPECT_HITS(outside, 0);

    // Moved in after the opening has struck, which separates the lasting weakness from the single
    // strike.
    outside.object.SetX(1);
    // Two frames let the field notice the move and then change the enemy's damage.
    game.Step();
    game.Step();
    EXPECT_FLOAT_EQ(share(outside), 1 - Ire_Ult::kAbate) << "it came in later";
    EXPECT_HITS(outside, 0) << "only the opening strikes";

    inside.object.SetX(6);
    game.Step();
    game.Step();
    EXPECT_FLOAT_EQ(share(inside), 1) << "it left";
    // Waits out the whole life of the field counted from here, although part of it has already
    // passed.
    game.Wait(Ire_Ult::kOpening + 5 + Ire_Ult::kClosing);
    EXPECT_FLOAT_EQ(share(outside), 1) << "the field is gone";
}

TEST_F(Ire, SheHoversThroughAStunAndFallsOnlyInDeath) {
    Hero().Stun(0.5f);
    // The stun has an animation of its own; "die" is expected only after Kill.
    EXPECT_EQ(Playing(), "reel");
    game.Wait(0.6f);
    Kill();
    EXPECT_EQ(Playing(), "die");
}

TEST_F(Ire, RWeakensABossToo) {
    Enemy& boss = Dummy(1.5f, "B1");
    game.Tap("R");
    game.Wait(0.6f);
    EXPECT_FLOAT_EQ(boss.status.damage / boss.status.damage.Base(), 1 - Ire_Ult::kAbate);
}

}  // namespace
}  // namespace ember
