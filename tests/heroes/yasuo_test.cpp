/*
 * Drives the hero through his buttons and checks the state that ties his skills together. Stabs
 * that hit raise qCount to two, which sets isThrown and turns the next Q, or a Q slash at the end
 * of a dash, into one that knocks up and empties the count. During a dash isE is set, and a Q
 * pressed then waits in isEQ. R in turn needs enemies in the air. EXPECT_HITS counts afresh after
 * each check, in plain hits of his base damage.
 */
#include "battle/enemy/enemy_projectile.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "engine/render/camera.h"
#include "heroes/yasuo/yasuo_play_animation.h"
#include "kit_test.h"

namespace ember {
namespace {

class Yasuo : public KitTest<HeroType::Hasagi> {
protected:
    // His sword's bonus would make some hits critical; without it, damage counts in plain hits.
    Yasuo() { Hero().status.crit = -kYasuoSword.chance; }

    static Yasuo_PlayAnimation& Kit() { return static_cast<Yasuo_PlayAnimation&>(*Hero().driver); }

    void WhenReady(Skill skill) {
        ASSERT_TRUE(game.WaitFor([=] { return IsReady(skill); }, 30));
    }
    void Stab() {
        WhenReady(Skill::Q);
        Use("Q", 0);
        Finish();
    }
    // Zero damage, so that the hits counted afterwards are R's alone.
    static void KnockUp(Enemy& enemy) { enemy.TakenDamage(0, 1, EffectType::None, false, DamageState::ThrownAway, 1); }
    static float Top() { return Resolution::Ins->cam->VisibleArea().max.y; }
};

TEST_F(Yasuo, TheComboLandsWithinASeventhOfASecondAndDealsQsDamageWithoutStacks) {
    Enemy& enemy = Dummy(1);
    game.Tap("A");
    game.Wait(0.15f);
    EXPECT_HITS(enemy, Factor(Skill::Q));
    Combo();
    EXPECT_HITS(enemy, 2 * Factor(Skill::Q));
    EXPECT_EQ(Kit().qCount, 0);
}

TEST_F(Yasuo, AStabGainsOneStackOnlyIfItHitsAndTheThirdQSendsATornadoThatKnocksUpAllItPasses) {
    Stab();
    EXPECT_EQ(Kit().qCount, 0) << "a stab at nothing";
    Enemy &first = Dummy(1.2f), &second = Dummy(1.4f), &far = Dummy(6);
    Stab();
    EXPECT_EQ(Kit().qCount, 1) << "two enemies hit, one stack";
    EXPECT_HITS(first, Factor(Skill::Q));
    EXPECT_HITS(second, Factor(Skill::Q));
    EXPECT_FALSE(Kit().isThrown);
    Stab();
    EXPECT_EQ(Kit().qCount, 2);
    EXPECT_TRUE(Kit().isThrown);
    EXPECT_TRUE(Kit().gale->IsActive());
    // The hits of this stab are not checked; they are cleared so that the first enemy can show the
    // tornado alone further down.
    TakeHits(first), TakeHits(second);

    WhenReady(Skill::Q);
    Use("Q", 0.9f);
    EXPECT_EQ(Kit().qCount, 0);
    EXPECT_TRUE(far.isThrownAway);
    // The tornado deals R's factor. It leaves the blade before the blade lands, and one in the air cannot be cut.
    EXPECT_HITS(far, Factor(Skill::R));
    EXPECT_HITS(first, Factor(Skill::R));
    Finish();
    EXPECT_FALSE(Kit().isThrown);
    EXPECT_FALSE(Kit().gale->IsActive());
}

TEST_F(Yasuo, HisSwordCutsCriticallyMoreOftenAndDeeper) {
    Status& status = Hero().status;
    // The sword adds its own chance: at 0.2 this sets 0.8, and the sum of 1 makes the critical hit
    // certain.
    status.crit = 1 - kYasuoSword.chance;
    Enemy& enemy = Dummy(1);
    game.Tap("A");
    game.Wait(0.15f);
    // The bonuses add up: a critDamage of 0.5 and a sword factor of 0.25 give 1.75 times Q's
    // factor, not 1.5 * 1.25 = 1.875.
    EXPECT_HITS(enemy, Factor(Skill::Q) * (1 + status.critDamage + kYasuoSword.factor));
}

TEST_F(Yasuo, EDashesThreeUnitsThroughEnemiesAndStopsInsideTheField) {
    Enemy& enemy = Dummy(1.5f);
    const float from = X();
    Use("E", 0.3f);
    EXPECT_NEAR(X() - from, Yasuo_PlayAnimation::distanceE, 0.05f);
    EXPECT_HITS(enemy, Factor(Skill::E));
    EXPECT_FALSE(Kit().isE);
    EXPECT_FALSE(Hero().anim->skeleAnim->afterImage);

    WhenReady(Skill::E);
    // One unit from the border the dash has no room for its full length, and must stop kEdge short
    // of it.
    Hero().WarpTo(Resolution::Ins->maxSizeX - 1);
    Use("E", 0.3f);
    EXPECT_NEAR(X(), Resolution::Ins->maxSizeX - Yasuo_PlayAnimation::kEdge, 0.01f);
}

TEST_F(Yasuo, QDuringTheDashIsKeptForItsEndOnlyIfReadyAndCostsNothingUntilTheSlash) {
    // The dash ends near 3, half a unit short of this enemy, which both the dash and the slash
    // must still reach.
    Enemy& enemy = Dummy(3.5f);
    Use("E", 0.05f);
    Use("Q", 0.05f);
    EXPECT_TRUE(IsReady(Skill::Q));
    EXPECT_TRUE(Kit().isEQ);
    game.Wait(0.15f);
    EXPECT_EQ(Playing(), "skill3_2");
    EXPECT_FALSE(IsReady(Skill::Q));
    Finish();
    EXPECT_HITS(enemy, Factor(Skill::E) + Factor(Skill::Q));
    EXPECT_EQ(Kit().qCount, 1) << "the slash gains a stack";

    // With Q cooling down, Q in the dash is not kept.
    WhenReady(Skill::E);
    // The check below means something only if E comes back before Q does.
    ASSERT_FALSE(IsReady(Skill::Q));
    Use("E", 0.05f);
    Use("Q", 0.3f);
    EXPECT_NE(Playing(), "skill3_2");
}

TEST_F(Yasuo, TheSlashWithTwoStacksKnocksUpAndSpendsThem) {
    Dummy(1.2f);
    Stab();
    Stab();
    ASSERT_TRUE(Kit().isThrown);
    Enemy& enemy = Dummy(X() + 3.5f);
    WhenReady(Skill::Q);
    Use("E", 0.05f);
    Use("Q", 0.3f);
    EXPECT_TRUE(enemy.isThrownAway);
    EXPECT_EQ(Kit().qCount, 0);
    Finish();
    EXPECT_FALSE(Kit().isThrown);
}

TEST_F(Yasuo, ACutDashLeavesNothingOnAndQStabsAfterwards) {
    Use("E", 0.1f);
    ASSERT_TRUE(Kit().isE);
    Use("Q", 0);
    Hit(0, DamageState::Stun, 0.5f);
    game.Step();
    EXPECT_FALSE(Kit().isE);
    EXPECT_FALSE(Kit().isEQ);
    EXPECT_FALSE(Hero().anim->skeleAnim->afterImage);
    EXPECT_FALSE(Kit().skill3_1Box->object.Get<Collider>().Enabled());
    EXPECT_NE(Playing(), "skill3_1");
    game.Wait(1);
    Use("Q", 0.05f);
    // With isE stuck, this press would be kept for the end of a dash that never comes.
    EXPECT_EQ(Playing(), "skill1_1");
}

TEST_F(Yasuo, RIsRefusedForFreeWhileNoEnemyIsInTheAir) {
    // Close by and on the ground, so R is refused for want of an airborne enemy and not for reach.
    Dummy(1);
    Use("R", 0.2f);
    EXPECT_TRUE(IsReady(Skill::R));
    EXPECT_NE(Playing(), "skill4");
}

TEST_F(Yasuo, RGathersTheAirborneHighOverTheMiddleOfTheirGroupAndCutsThemWithHimBeneath) {
    Enemy &left = Dummy(2), &right = Dummy(5), &grounded = Dummy(-3);
    KnockUp(left);
    KnockUp(right);
    game.Wait(0.1f);
    Use("R", 0);
    EXPECT_FALSE(IsReady(Skill::R));
    // (2 + 5) / 2 = 3.5; the one at -3 stands on the ground and must not pull the middle over.
    EXPECT_NEAR(X(), 3.5f, 0.01f);
    for (const Enemy* enemy : {&left, &right}) {
        const Vec2 at = enemy->object.Position();
        EXPECT_GE(at.x, 2.5f - 0.01f);
        EXPECT_LE(at.x, 3.5f + 0.01f);
        EXPECT_GE(at.y, Top() - Yasuo_PlayAnimation::kHeldLow - 0.01f);
        EXPECT_LE(at.y, Top() - Yasuo_PlayAnimation::kHeldHigh + 0.01f);
    }
    game.Wait(0.8f);
    for (const Enemy* enemy : {&left, &right}) {
        // 3 is the middle of the band from 2.5 to 3.5 in which they were gathered.
        EXPECT_LT(std::abs(enemy->object.Position().x - 3), 1.6f) << "the juggle drew it back";
        EXPECT_GT(enemy->object.Position().y, Top() - Yasuo_PlayAnimation::kHeldLow - 1);
    }
    Finish();
    // Four cuts of his plain damage: R's own factor is not applied.
    EXPECT_HITS(left, 4);
    EXPECT_HITS(right, 4);
    EXPECT_HITS(grounded, 0);
}

TEST_F(Yasuo, TheWindWallDestroysEnemyShots) {
    Templates::Add(EnemyObjType::E17_Bi, [](Object& object) { object.Add<EnemyProjectile>(Shape::Circle(0.2f)); });
    Enemy& caster = Dummy(8, "MB1");
    Use("W", 0.5f);
    const float health = Hero().status.curHealth;
    auto& shot =
        EnemyObjPooler::ins->GetObject<EnemyProjectile>(EnemyObjType::E17_Bi, Hero().hitPoint->Position() + Vec2(5, 0));
    shot.SetCaster(caster, 2);
    shot.Fly({-10, 0});
    game.Wait(1);
    // A shot could also vanish by striking him, so his health is checked as well.
    EXPECT_FALSE(shot.object.IsActive());
    EXPECT_EQ(Hero().status.curHealth, health);
}

}  // namespace
}  // namespace ember
