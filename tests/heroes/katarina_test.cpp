/*
 * Follows Katarina's daggers from throw to pickup, along with the skills that depend on them. Q
 * and W leave a dagger on the ground, E prefers to blink to one, and touching one starts a spin
 * that shortens E's cool-down. When she is busy with R or in the air, the dagger is taken at once
 * but the spin waits, and the tests watch the driver's flags for this. Most start with LayADagger,
 * and DaggerX may be read only while a dagger exists.
 */
#include "battle/fighter/contacts.h"
#include "core/pools/player_composite_type.h"
#include "heroes/katarina/katarina_knife.h"
#include "heroes/katarina/katarina_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

using Kata = Katarina_PlayAnimation;

class Katarina : public KitTest<HeroType::Kataria> {
protected:
    // static_cast makes no check at run time, so this holds only while the current hero is the one
    // this fixture is made for.
    static Kata& Driver() { return static_cast<Kata&>(*Hero().driver); }
    static float Remaining(Skill skill) { return CountDownSkill::Ins->Of(skill).remaining; }
    // NearestKnife's result is used without a check, so there has to be a dagger.
    static float DaggerX() { return Driver().NearestKnife()->object.Position().x; }

    /// Throws Q into an enemy at 2, who stays there, and waits for the dagger to lie on the ground beyond it.
    Enemy& LayADagger() {
        Enemy& target = Dummy(2);
        game.Tap("Q");
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_TRUE(game.WaitFor([] { return Driver().KnivesOnTheGround() == 1; }, 3));
        // Later hit counts on this enemy leave out Q's own hit: the pickup test expects
        // kPickupFactor alone.
        MakeTough(target);
        return target;
    }

    void WaitForTheIdle() {
        // The animation's name is not enough, because a spin still flagged as playing would hold
        // her.
        ASSERT_TRUE(game.WaitFor([] { return Playing() == "idle" && !Driver().isPlayPassive; }, 6)) << Playing();
    }
};

TEST_F(Katarina, QPiercesAShortRowAndFallsAtTheFirstGap) {
    struct Row {
        std::vector<float> xs;
        std::vector<float> hits;  // In Q's hits.
    };
    // In the first row gaps of 1 and 1.5 are crossed, and the fourth enemy is spared by the limit
    // of three. In the second the gap of 4 ends the flight after one hit.
    for (const Row& row : {Row{{2, 3, 4.5f, 5.5f}, {1, 1, 1, 0}},  // Three at most.
                           Row{{2, 6}, {1, 0}},                    // The next is too far ahead.
                           Row{{2, 2.6f}, {1, 1}}}) {
        SCOPED_TRACE(testing::Message() << row.xs.size() << " enemies, the last at " << row.xs.back());
        // A fresh arena for each row removes the last row's enemies and dagger. The new hero needs
        // her critical chance set to 0 again, or a lucky hit would upset the counts.
        EnterArena(HeroType::Kataria);
        Hero().status.crit = 0;
        std::vector<Ref<Enemy>> enemies;
        for (const float x : row.xs) enemies.emplace_back(Dummy(x));
        Use("Q", 2);
        for (size_t i = 0; i < enemies.size(); ++i) EXPECT_HITS(*enemies[i], row.hits[i] * Factor(Skill::Q)) << i;
        // However many enemies it pierced, one throw leaves one dagger.
        EXPECT_EQ(Driver().KnivesOnTheGround(), 1);
    }
}

TEST_F(Katarina, ADaggerThatFliesOnAfterAHitStillComesToAnEnd) {
    Enemy &first = Dummy(2), &next = Dummy(4);
    // Taken directly instead of through the Q key, so that the test holds the very dagger and can
    // watch its checkCount.
    auto& knife = Cast<Katarina_Knife>(PlayerCompositeType::Kata_Q_Missle, Hero(), {1, -1});
    knife.OnPlayQ(Driver(), 1);
    // Turns false once the dagger has been given back, which is how its end is seen below.
    const Lease<Katarina_Knife> flying = knife;
    ASSERT_TRUE(game.WaitFor([&] { return knife.checkCount == 1; }, 1));
    next.object.SetX(-8);  // It walks away; the dagger flies on toward where it was.
    game.Wait(knife.timeOnPassive + 0.1f);
    EXPECT_FALSE(flying);
    EXPECT_HITS(first, Factor(Skill::Q));
}

TEST_F(Katarina, WRainsAheadThroughStackedEnemiesAndTheTossedDaggerLandsBesideHer) {
    Enemy &one = Dummy(2.6f), &other = Dummy(2.6f), &behind = Dummy(-2);
    Use("W", 1);
    // The number of hits in the rain is not fixed, so the first enemy's total is taken and the one
    // stacked on it must match.
    const float hits = TakeHits(one);
    EXPECT_GE(hits, Factor(Skill::W) - 0.01f);
    EXPECT_HITS(other, hits);
    EXPECT_HITS(behind, 0);

    // The tossed dagger is still in the air at this point.
    EXPECT_EQ(Driver().KnivesOnTheGround(), 0);
    ASSERT_TRUE(game.WaitFor([] { return Driver().KnivesOnTheGround() == 1; }, 4));
    EXPECT_NEAR(DaggerX(), X(), 0.5f);
}

TEST_F(Katarina, EBlinksToTheNearestDaggerForAWideSpinAndASoonerE) {
    LayADagger();
    const float dagger = DaggerX();
    // 0.3 inside the wide range, so a hit here shows that the dagger's spin was used.
    Enemy& wide = Dummy(dagger + Kata::skill3_2Range - 0.3f);
    Use("E", 1);
    EXPECT_NEAR(X(), dagger, 0.01f);
    EXPECT_EQ(Driver().KnivesOnTheGround(), 0);
    EXPECT_HITS(wide, Factor(Skill::E));
    // One second is the cut for taking the dagger and the other is the time spent in Use: a full
    // 10, say, would read 8.
    EXPECT_NEAR(Remaining(Skill::E), CountDownSkill::Ins->Of(Skill::E).full - 1 - 1, 0.05f);
}

TEST_F(Katarina, WithoutADaggerEBlinksToTheNearestEnemyForANarrowSpin) {
    // 0.3 outside the narrow range, the counterpart of the wide case.
    Enemy &near = Dummy(4), &beyond = Dummy(4 + Kata::skill3_1Range + 0.3f);
    Use("E", 1);
    EXPECT_NEAR(X(), 4, 0.01f);
    EXPECT_HITS(near, Factor(Skill::E));
    EXPECT_HITS(beyond, 0);
}

TEST_F(Katarina, EWithNowhereToGoCostsNothing) {
    game.Tap("E");
    EXPECT_TRUE(IsReady(Skill::E));
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(Katarina, WalkingOverHerDaggerSpinsAndCutsE) {
    Enemy& target = LayADagger();
    // Starts E's cool-down without casting it, so that there is something for the pickup to cut.
    CountDownSkill::Ins->SetUseSkill(Skill::E);
    const float before = Remaining(Skill::E);
    Hero().WarpTo(DaggerX() - 0.6f);
    Walk("Right", 0.5f);
    EXPECT_EQ(Driver().KnivesOnTheGround(), 0);
    // One second for the pickup and half a second for the walk.
    EXPECT_NEAR(Remaining(Skill::E), before - 1 - 0.5f, 0.05f);
    EXPECT_HITS(target, Kata::kPickupFactor);
    WaitForTheIdle();
}

TEST_F(Katarina, OnlySheTakesHerDaggersAndNotATurretOrHerPartner) {
    LayADagger();
    const auto build = [](Object& object) {
        // Looks like a player by tag, layer and collider, so the pickup has to tell her apart by
        // something else.
        object.tag = Tags::PLAYER;
        object.Add<Collider>(Collider::Solid, Shape::Box({0.5f, 1.4f}, {0, 0.7f}), Layers::kPlayer);
    };
    Instantiate("turret", build, {DaggerX(), Resolution::Ins->groundY});
    game.Wait(0.5f);
    EXPECT_EQ(Driver().KnivesOnTheGround(), 1);
}

TEST_F(Katarina, AWPressedWhileASpinHoldsHerIsThrownWhenTheSpinEnds) {
    for (const bool pickup : {false, true}) {
        SCOPED_TRACE(pickup ? "the pickup spin" : "E's spin");
        // Both are needed again in the second pass, after the first has spent them.
        ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::W) && IsReady(Skill::E); }, 20));
        Hero().WarpTo(0);
        Hero().input->Face(1);
        if (pickup) {
            LayADagger();
            game.Tap("A");  // The attack holds her, and the pickup cuts it.
            Hero().WarpTo(DaggerX());
            game.Step();
        } else {
            Dummy(3);
            Use("E", 0.25f);
        }
        ASSERT_TRUE(Driver().isPlayPassive);
        game.Tap("W");
        // W is charged at the press, although the throw waits for the end of the spin.
        EXPECT_FALSE(IsReady(Skill::W));
        EXPECT_TRUE(game.WaitFor([] { return Playing() == "skill2"; }, 1));
        WaitForTheIdle();
        // Moves the enemies of this pass far off, so that they cannot draw skills in the next one.
        for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) enemy->object.SetX(-30);
    }
}

TEST_F(Katarina, RStrikesEighteenTimesThroughAStunAndStartsItsCoolDownAtTheEnd) {
    Enemy &inReach = Dummy(Kata::ultRange - 0.1f), &beyond = Dummy(Kata::ultRange + 0.5f);
    game.Tap("R");
    game.Wait(0.5f);
    Hit(1, DamageState::Stun, 1);
    EXPECT_EQ(Playing(), "skill4");
    // R is still marked ready while it runs, since its cool-down starts when it ends.
    EXPECT_TRUE(IsReady(Skill::R));
    game.Wait(Kata::timeUlt);
    EXPECT_EQ(Playing(), "idle");
    EXPECT_FALSE(IsReady(Skill::R));
    // The full eighteen strikes show that the stun in the middle cost none.
    EXPECT_HITS(inReach, 18 * Factor(Skill::R));
    EXPECT_HITS(beyond, 0);
}

TEST_F(Katarina, ASecondPressEndsRAndAThrowCutsItWithoutACoolDown) {
    Enemy& enemy = Dummy(1);
    game.Tap("R");
    game.Tap("R");  // Too early to count.
    game.Wait(0.85f);
    game.Tap("R");
    EXPECT_EQ(Playing(), "idle");
    EXPECT_FALSE(IsReady(Skill::R));
    // Five strikes and not eighteen: the press ended R early, and the cool-down started all the
    // same.
    EXPECT_HITS(enemy, 5 * Factor(Skill::R));

    ASSERT_TRUE(game.WaitFor([] { return IsReady(Skill::R); }, 30));
    game.Tap("R");
    game.Wait(0.5f);
    // Unlike the stun, a throw does break R, and then nothing is charged.
    Hero().ThrownAway(0.2f);
    EXPECT_TRUE(IsReady(Skill::R));
    EXPECT_FALSE(Driver().isUlt);
}

TEST_F(Katarina, ADaggerTakenDuringRIsSpunForOnceRHasEnded) {
    Enemy& target = LayADagger();
    game.Tap("R");
    game.Wait(0.5f);
    Hero().WarpTo(DaggerX());
    game.Wait(0.2f);
    EXPECT_EQ(Driver().KnivesOnTheGround(), 0);
    // The dagger is gone already; this flag remembers the spin that R is holding back.
    EXPECT_TRUE(Driver().isUsingPassiveAfter);
    // Late enough to count as the second press, so R ends here and the waiting spin starts.
    game.Tap("R");
    EXPECT_TRUE(Driver().isPlayPassive);
    TakeHits(target);
    WaitForTheIdle();
    EXPECT_FALSE(Driver().isUsingPassiveAfter);
}

TEST_F(Katarina, ADaggerTakenInMidAirIsSpunForOnceSheHasLanded) {
    LayADagger();
    // Starting 0.75 short with Right held, the jump carries her over the dagger while she is off
    // the ground.
    Hero().WarpTo(DaggerX() - 0.75f);
    game.Press("Right");
    game.Tap("Up");
    ASSERT_TRUE(game.WaitFor([] { return Driver().KnivesOnTheGround() == 0; }, 2));
    game.Release("Right");
    // Taken but not yet spun for: the spin has to wait until she stands again.
    EXPECT_FALSE(Driver().isPlayPassive);
    EXPECT_TRUE(game.WaitFor([] { return Driver().isPlayPassive; }, 2));
    EXPECT_TRUE(Hero().status.isGrounded);
}

}  // namespace
}  // namespace ember
