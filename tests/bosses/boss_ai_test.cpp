/*
 * Tests the boss brains apart from real attacks, and the cast helpers that drivers inherit. Make
 * builds a boss whose driver is a Recorder: the brain calls PlaySkillAnim or PlayNormalAttack as
 * usual, and the Recorder only writes down what was asked, from what distance, and whether the
 * boss was in view. The tests let the game run and then judge those lists. The last test leaves
 * the brain idle and calls the driver's helpers itself.
 */
#include "battle/enemy/enemy_setup.h"
#include "battle/enemy/enemy_template.h"
#include "bosses/b6/b6_shared.h"
#include "bosses/boss_test.h"
#include "bosses/walking_boss_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "core/screen/resolution.h"
#include "engine/anim/rig.h"

namespace ember {
namespace {

/// Notes its attacks instead of making them.
class Recorder final : public BossPlayAnimation {
public:
    std::vector<int> skills;
    // The sideways distance to the hero at each normal attack, whichever side he was on.
    std::vector<float> swingDistances;
    std::vector<int> outOfView;  ///< The attacks made while some of the boss was outside the picture.

    Recorder() {
        // It plays none of the attacks of the body it borrows, and hears their events only to let them pass.
        for (const Animation& animation : skeleAnim->GetRig().animations) {
            for (const TimedEvent& event : animation.events) When(animation.name, event.name, [] {});
        }
    }

    void PlaySkillAnim(int i) override {
        skills.push_back(i);
        NoteView(i);
    }
    void PlayNormalAttack() override {
        swingDistances.push_back(std::abs(HeroX() - object.Position().x));
        NoteView(BossAI::kNormalAttack);
    }

    // What a cast does with the base's helpers, for the tests of those.
    using BossPlayAnimation::Interrupt;
    using BossPlayAnimation::IsWaiting;
    using BossPlayAnimation::Launched;
    using BossPlayAnimation::Wait;
    // Readies a shot as a cast would, so that it counts as held by the cast until Launched is
    // called for it.
    Object& HoldUp() { return Ready<B6_Skill1Exp>(EnemyObjType::B6_skill1Exp, {0, 5}, BossAI::kNormalAttack).object; }

private:
    void NoteView(int attack) {
        if (!object.Get<BossAI>().IsInView()) outOfView.push_back(attack);
    }
};

// The indices 0 and 2 leave a gap, so a brain that counted its skills from 0 to 1 instead of using
// the list would be caught.
template <class Form>
struct TwoSkills final : Form {
    TwoSkills() : Form({0, 2}) {}
};

/// Its normal attack and skill 2 leave from its body; skill 0 comes to the hero.
template <class Form>
struct Shooter final : Form {
    Shooter() : Form({0, 2}, {BossAI::kNormalAttack, 2}) {}
};

class BossBrain : public BossTest {
protected:
    void SetUp() override { EnterField(GameMode::CampaignMode); }

    /// That form of brain in the first boss's body.
    template <class Form, template <class> class Skills = TwoSkills>
    static Recorder& Make(float x, float skillCoolDown) {
        const auto build = [&](Object& object) {
            auto& boss = object.Add<Boss>("B1");
            // Equal bounds leave nothing to chance: 0 lets skills follow one another, and 1000
            // keeps a second one out of any wait made here.
            boss.data.infor.minCDSkill = boss.data.infor.maxCDSkill = skillCoolDown;
            // Comes before the Recorder, whose constructor already walks through the animations of
            // the rig.
            AssembleEnemy(boss, {.rig = boss.data.infor.skeleAsset, .flies = true});
            object.Add<Recorder>();
            object.Add<Skills<Form>>();
        };
        Object& object = Instantiate("boss", build, {x, Resolution::Ins->groundY});
        object.Get<Boss>().Config({.Id = "B1", .count = 1, .damage = 1, .health = 1}, false);
        return object.Get<Recorder>();
    }

    static constexpr float kOutOfView = 9, kSkillCoolDown = 0.5f;

    // True when skill 0 accounts for each attack made out of view. It also holds for an empty
    // list, so a test has to see such attacks happen first.
    static bool OnlyCameToTheHero(const Recorder& boss) {
        return std::ranges::count(boss.outOfView, 0) == std::ssize(boss.outOfView);
    }
};

TEST_F(BossBrain, DrawsOnlyItsOwnSkillsAndNeverOneFourTimesRunning) {
    const Recorder& boss = Make<IdleBossAI>(3, 0);
    ASSERT_TRUE(game.WaitFor([&] { return boss.skills.size() == 100; }, 400));
    // Skills 0 and 2 together make up all 100, so no other index was drawn.
    EXPECT_EQ(std::ranges::count(boss.skills, 0) + std::ranges::count(boss.skills, 2), 100);
    // Three in a row may happen; a run of four of the same skill may not.
    for (const int skill : {0, 2}) EXPECT_TRUE(std::ranges::search_n(boss.skills, 4, skill).empty());
    EXPECT_EQ(boss.object.Position().x, 3);
}

TEST_F(BossBrain, AWalkerOpensWithASkillThenSwingsOnlyFromItsBand) {
    for (const float x : {-5.f, 0.f, 5.f}) {
        const Recorder& boss = Make<WalkingBossAI>(x, 1000);
        // Left to chance, a walker far from the hero may only drift, and away from him too.
        boss.object.Get<WalkingBossAI>().percentMoveToP = 1;
        ASSERT_TRUE(game.WaitFor([&] { return !boss.swingDistances.empty(); }, 20)) << "from " << x;
        // The opening skill came before the first swing, and the cooldown of 1000 s rules out
        // another.
        EXPECT_EQ(boss.skills.size(), 1);
        EXPECT_GE(boss.swingDistances[0], boss.enemyInfor->minRangeNormalAttack);
        EXPECT_LE(boss.swingDistances[0], boss.enemyInfor->maxRangeNormalAttack);
        EXPECT_EQ(boss.object.LocalScale().x, 1);
    }
}

TEST_F(BossBrain, AWandererLeavesTheEdgeAndAttacksFromAnyDistance) {
    const float edge = Resolution::Ins->maxSizeX - 1;
    const Recorder& boss = Make<StationaryBossAI>(edge, 1000);
    // Expected to time out: the boss is watched for the full 30 s, and crossing the starting line
    // outwards at any moment fails the test.
    EXPECT_FALSE(game.WaitFor([&] { return boss.object.Position().x > edge; }, 30));
    EXPECT_LT(boss.object.Position().x, edge - 2);
    EXPECT_GT(boss.swingDistances.size(), 5);
}

TEST_F(BossBrain, OneThatCannotWalkOnlyComesToTheHeroFromOutOfThePicture) {
    constexpr size_t kAttacks = 6;
    const Recorder& boss = Make<IdleBossAI, Shooter>(kOutOfView, kSkillCoolDown);
    ASSERT_TRUE(game.WaitFor([&] { return boss.outOfView.size() >= kAttacks; }, 60));
    EXPECT_TRUE(OnlyCameToTheHero(boss));

    // Brings the hero to 2 from the boss, who cannot come closer himself, so that the picture now
    // takes him in.
    Hero().WarpTo(kOutOfView - 2);
    EXPECT_TRUE(game.WaitFor([&] { return std::ranges::count(boss.skills, 2) > 0; }, 60)) << "in view, it shoots";
    EXPECT_TRUE(OnlyCameToTheHero(boss));
}

TEST_F(BossBrain, AWalkerWalksIntoThePictureToShoot) {
    const Recorder& boss = Make<WalkingBossAI, Shooter>(kOutOfView, kSkillCoolDown);
    ASSERT_TRUE(game.WaitFor([&] { return std::ranges::count(boss.skills, 2) > 0; }, 60));
    EXPECT_TRUE(OnlyCameToTheHero(boss));
    // He started at 9, so having shot from below 8 shows that he walked in.
    EXPECT_LT(boss.object.Position().x, kOutOfView - 1);
}

TEST_F(BossBrain, ACutPutsAwayWhatTheCastHeldUpAndSilencesWhatItWaitedOn) {
    Recorder& boss = Make<IdleBossAI>(3, 1000);
    int goesOn = 0;
    BossWait wait = boss.Wait([&] { ++goesOn; });
    Object& held = boss.HoldUp();
    Object& thrown = boss.HoldUp();
    // Hands the second shot over, so the cut below must hide `held` and leave `thrown` flying.
    boss.Launched(thrown);
    EXPECT_TRUE(boss.IsWaiting());

    boss.Interrupt();
    EXPECT_FALSE(held.IsActive()) << "a cut cast left its shot hanging";
    EXPECT_TRUE(thrown.IsActive());
    wait.Done();
    EXPECT_EQ(goesOn, 0) << "a cut cast went on";

    // A cut must not spoil later waits: a fresh one works again, and calling Done on it twice goes
    // on just once.
    wait = boss.Wait([&] { ++goesOn; });
    wait.Done();
    wait.Done();
    EXPECT_EQ(goesOn, 1);
}

}  // namespace
}  // namespace ember
