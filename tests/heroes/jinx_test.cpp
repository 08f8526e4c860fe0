/*
 * Tests JinX's plain shots, the minigun that a held attack turns into, and her four skills. The
 * minigun lowers her damage while it runs, so the tests check both that shots deal the reduced
 * share and that the full value returns after a release or a stun. Rockets and traps outlive their
 * casts; these tests wait for them to land and then count hits or search the object tree. Sounds
 * serve as counters of shots and bursts.
 */
#include "heroes/jinx/jinx_input.h"
#include "heroes/jinx/jinx_play_animation.h"
#include "heroes/jinx/jinx_shots.h"
#include "heroes/jinx/jinx_trap.h"
#include "kit_test.h"

namespace ember {
namespace {

class JinX : public KitTest<HeroType::JinX> {
protected:
    static JinX_PlayAnimation& Driver() { return Hero().object.Get<JinX_PlayAnimation>(); }
    static float SpeedShare(const Enemy& enemy) { return enemy.status.moveSpeed / enemy.status.moveSpeed.Base(); }

    /// Holds the attack button until the minigun has fired for a while.
    void StartMinigun() {
        // The button stays down when this returns, and the caller has to release it.
        game.Press("A");
        ASSERT_TRUE(game.WaitFor([] { return Driver().IsOnAttack4(); }, 1));
        game.Wait(0.5f);
    }

    /// Where the traps that are out lie, nearest first.
    static std::vector<Vec2> Traps() {
        std::vector<Vec2> spots;
        // A std::function because the walk calls itself for the children. An inactive object ends
        // its branch, so a trap that is hidden, or sits under something hidden, is not counted.
        const std::function<void(const Object&)> look = [&](const Object& object) {
            if (!object.IsActive()) return;
            if (object.Find<JinX_Trap>()) spots.push_back(object.Position());
            for (const Object* child : object.Children()) look(*child);
        };
        for (const Object* root : World::Current().Roots()) look(*root);
        // Sorted by x, which is nearest first because she stands to the left of the traps.
        std::ranges::sort(spots, {}, &Vec2::x);
        return spots;
    }
};

TEST_F(JinX, TapsFireThreeSingleShotsThatStopInTheFirstEnemy) {
    Enemy &first = Dummy(3), &second = Dummy(4);
    Combo();
    EXPECT_HITS(first, 3);
    EXPECT_HITS(second, 0);
    EXPECT_FALSE(Driver().IsOnAttack4());
}

TEST_F(JinX, TheFirstShotLeavesWithinASixthOfASecond) {
    // So close that the bullet's flight takes hardly any of the 0.15 allowed.
    Enemy& enemy = Dummy(0.5f);
    game.Tap("A");
    game.Wait(0.15f);
    EXPECT_HITS(enemy, 1);
}

TEST_F(JinX, AHeldAttackTurnsIntoTheMinigunAtReducedDamageUntilTheLoopAfterTheRelease) {
    Enemy& enemy = Dummy(3);
    StartMinigun();
    EXPECT_EQ(Playing(), "attack4");
    // The reduction is made on her damage itself, so it has to be undone when the minigun stops.
    EXPECT_FLOAT_EQ(Hero().status.damage, Hero().status.damage.Base() * JinX_PlayAnimation::kMinigunDamage);
    game.Wait(1);
    game.Release("A");
    game.Step();
    EXPECT_EQ(Playing(), "attack4") << "the loop runs on to its call";
    Finish();

    // A shot deals the share of the moment it lands: the single shot and the last of the minigun may land whole.
    const float shots = 1 + static_cast<float>(TimesPlayed(AudioType::Ashe_AT3));
    const float share = JinX_PlayAnimation::kMinigunDamage;
    const float hits = TakeHits(enemy);
    EXPECT_GE(shots, 7);
    EXPECT_GE(hits, shots * share - 0.01f);
    // Up to two shots may land at full damage, each adding 1 - share. With 10 shots and a share of
    // 0.5, for example, the total lies between 5 and 6.
    EXPECT_LE(hits, shots * share + 2 * (1 - share) + 0.01f);
    // Compared exactly: the base value has to come back without a rounding rest from scaling down
    // and up again.
    EXPECT_EQ(Hero().status.damage, Hero().status.damage.Base());

    game.Wait(0.5f);
    // A plain combo of three whole hits shows that no trace of the minigun state is left.
    Combo();
    EXPECT_HITS(enemy, 3);
}

TEST_F(JinX, UnderTheMinigunSheTurnsToTheStickAndShuffles) {
    StartMinigun();
    const float share = JinX_Input::kMinigunWalkShare;
    // Speed times the minigun's share times half a second, negative because she moves left.
    const float expected = -Hero().status.moveSpeed * share * 0.5f;
    EXPECT_NEAR(Walk("Left", 0.5f), expected, 0.05f);
    EXPECT_LT(Hero().Facing(), 0);
    EXPECT_EQ(Playing(), "attack4");
    game.Press("Right");
    game.Wait(0.1f);
    EXPECT_GT(Hero().Facing(), 0);
    EXPECT_TRUE(Driver().IsWalkingOnAttack4());
    game.Release("Right");
    game.Wait(0.05f);
    EXPECT_FALSE(Driver().IsWalkingOnAttack4());
    game.Release("A");
    Finish();
}

TEST_F(JinX, AStunStopsTheMinigunAndGivesBackTheWholeDamage) {
    StartMinigun();
    // The button is still held when the stun lands, so it is the stun and not a release that ends
    // the minigun.
    Hit(1, DamageState::Stun, 0.2f);
    game.Release("A");
    EXPECT_FALSE(Driver().IsOnAttack4());
    EXPECT_EQ(Hero().status.damage, Hero().status.damage.Base());
    game.Wait(0.5f);
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(JinX, QFiresAFanOfRocketsThatBurstAheadOfHer) {
    Enemy& behind = Dummy(-2);
    std::vector<Ref<Enemy>> row;
    // Nine enemies from 1.5 to 7.5, close enough together that each rocket bursts near one.
    for (float x = 1.5f; x < 8; x += 0.75f) row.emplace_back(Dummy(x));
    Use("Q", 3);
    float hits = 0;
    int struck = 0;
    for (const Ref<Enemy>& enemy : row) {
        const float taken = TakeHits(*enemy);
        hits += taken;
        struck += taken > 0;
    }
    // Each burst hits all that stand near it: four bursts reach at least four.
    EXPECT_GE(hits, 4 * Factor(Skill::Q) - 0.01f);
    EXPECT_GE(struck, 4);
    EXPECT_HITS(behind, 0);
    EXPECT_EQ(AudioManager::instance->TimesPlayed("explosion_small"), 4);
}

TEST_F(JinX, WPiercesAndSlowsAndSheIsFreeAsSoonAsItLeaves) {
    Enemy &near = Dummy(2), &far = Dummy(5);
    game.Tap("W");
    // The sound marks the moment the shot leaves; one frame later she has to be free to walk.
    ASSERT_TRUE(game.WaitFor([] { return AudioManager::instance->TimesPlayed("jinx_live_wire") == 1; }, 1));
    game.Step();
    EXPECT_FALSE(Hero().status.isUsingSkill);
    EXPECT_LT(Walk("Left", 0.3f), 0);
    game.Wait(1);
    for (Enemy* enemy : {&near, &far}) {
        EXPECT_HITS(*enemy, Factor(Skill::W));
        // kSlowShare is here the part of the speed that remains, not the part taken off.
        EXPECT_FLOAT_EQ(SpeedShare(*enemy), JinX_Skill2Bullet::kSlowShare);
    }
}

TEST_F(JinX, EThrowsThreeTrapsToTheGroundAheadThatEachSnapOnce) {
    const float reach = JinX_PlayAnimation::kFirstTrapReach, step = JinX_PlayAnimation::kTrapStep;
    // One enemy on each landing spot, counted back from the farthest, and two more just outside
    // the row to catch a stray trap.
    Enemy &farthest = Dummy(reach), &middle = Dummy(reach - step), &nearest = Dummy(reach - 2 * step);
    Enemy &beyond = Dummy(reach + step), &behind = Dummy(-1);
    // After one second the traps have landed but not yet snapped, so they can still be found.
    Use("E", 1);
    // They lie on the ground line, wherever the field has it.
    const std::vector<Vec2> traps = Traps();
    ASSERT_EQ(traps.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the nearest trap, so the expected places go up from the nearest enemy by one
        // step each.
        EXPECT_NEAR(traps[i].x, nearest.object.Position().x + step * static_cast<float>(i), 0.01f);
        EXPECT_NEAR(traps[i].y, Resolution::Ins->groundY, 0.01f);
    }
    game.Wait(1.5f);
    EXPECT_TRUE(Traps().empty());
    for (Enemy* enemy : {&farthest, &middle, &nearest}) EXPECT_HITS(*enemy, Factor(Skill::E));
    EXPECT_HITS(beyond, 0);
    EXPECT_HITS(behind, 0);
}

TEST_F(JinX, RBurstsOnTheFirstEnemyAndHitsAllAroundIt) {
    Enemy &behind = Dummy(-1), &first = Dummy(4), &beside = Dummy(5.2f), &far = Dummy(8);
    Use("R", 2.5f);
    // One factor in all: the enemy the rocket strikes is not hit again by the burst.
    EXPECT_HITS(first, Factor(Skill::R));
    // Stands 1.2 from the point of impact, within the burst, while the enemy at 8 is 4 away and
    // outside it.
    EXPECT_HITS(beside, Factor(Skill::R));
    EXPECT_HITS(far, 0);
    EXPECT_HITS(behind, 0);
}

}  // namespace
}  // namespace ember
