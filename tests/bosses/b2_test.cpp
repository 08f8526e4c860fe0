/*
 * Casts the boss's skills and judges them by what a player could notice: how often a sound has
 * played, whether the hero is thrown, how high the body rises. The first three tests steer a boss
 * from Puppet through its Driver, while the last spawns one and leaves it to act by itself. Sound
 * counts are running totals, so rounds are measured as the difference between two readings.
 */
#include "bosses/b2/b2_play_animation.h"
#include "bosses/boss_test.h"
#include "core/services/audio_manager.h"
#include "engine/physics/collider.h"

namespace ember {
namespace {

class B2 : public BossTest {
protected:
    /// How often a cast of that skill plays the sound that each of its rounds begins with.
    int Rounds(Enemy& boss, int skill, AudioType sound) {
        const int before = AudioManager::instance->TimesPlayed(sound);
        Driver(boss).PlaySkillAnim(skill);
        EXPECT_TRUE(Finishes(boss));
        return AudioManager::instance->TimesPlayed(sound) - before;
    }
};

TEST_F(B2, RepeatsItsSkillsInBossModeAndWhenWounded) {
    using enum GameMode;
    const struct {
        GameMode mode;
        float health;
        int leaps, volleys, firstCrushers, laterCrushers;
    } cases[] = {{CampaignMode, 1, 1, 1, 3, 3}, {CampaignMode, 0.59f, 2, 2, 3, 3}, {BossMode, 0.59f, 3, 2, 4, 5}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        EnterField(expected.mode);
        Enemy& boss = Puppet("B2");
        boss.status.curHealth *= expected.health;
        EXPECT_EQ(Rounds(boss, B2_PlayAnimation::kJumpSlam, AudioType::b2_skill11), expected.leaps);
        EXPECT_EQ(Rounds(boss, B2_PlayAnimation::kVolley, AudioType::b2_skill3), expected.volleys);
        // The two crusher casts run on the same boss and in this order, because in boss mode the
        // second is longer: 4 rounds, then 5.
        EXPECT_EQ(Rounds(boss, B2_PlayAnimation::kCrusher, AudioType::b2_skill4), expected.firstCrushers);
        EXPECT_EQ(Rounds(boss, B2_PlayAnimation::kCrusher, AudioType::b2_skill4), expected.laterCrushers);
    }
}

TEST_F(B2, ACrusherThrowsTheHeroAndAPauseDoesNotStallTheChain) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B2");
    Driver(boss).PlaySkillAnim(B2_PlayAnimation::kCrusher);
    ASSERT_TRUE(game.WaitFor([] { return Hero().isThrownAway; }, 2));
    game.Tap("pauseBtn");
    game.Wait(3);
    game.Tap("btnResume");
    EXPECT_TRUE(Finishes(boss));
}

TEST_F(B2, ItsBodyGoesUpWithItsLeapOutOfTheHerosReach) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B2");
    const float grounded = boss.col_obj->Get<Collider>().Bounds().min.y;
    Driver(boss).PlaySkillAnim(B2_PlayAnimation::kJumpSlam);
    float highest = grounded;
    // The predicate never holds, so the wait runs its full 1.2 seconds and serves to sample the
    // height at each check. The peak is needed because the body may be down again by the end.
    EXPECT_FALSE(game.WaitFor(
        [&] {
            highest = std::max(highest, boss.col_obj->Get<Collider>().Bounds().min.y);
            return false;
        },
        1.2f));
    EXPECT_GT(highest - grounded, 4);
}

TEST_F(B2, FiresNoShotFromOutsideThePictureButStillComesToTheHero) {
    const auto played = [](AudioType sound) { return AudioManager::instance->TimesPlayed(sound); };
    const auto shots = [&] { return played(AudioType::b2_atk) + played(AudioType::b2_skill3); };
    EnterField(GameMode::CampaignMode);
    const BossAI& brain = Spawn("B2", 9).object.Get<BossAI>();
    ASSERT_FALSE(brain.IsInView());

    int fired = shots(), firedUnseen = 0;
    const auto noteShots = [&] {
        // The exchange stores the new total and yields the old one, so with 2 shots noted and 3
        // played the step counts as a shot, judged by the view at that moment.
        if (shots() != std::exchange(fired, shots())) firedUnseen += brain.IsInView() ? 0 : 1;
        return false;
    };
    EXPECT_FALSE(game.WaitFor(noteShots, 25));
    EXPECT_EQ(firedUnseen, 0);
    EXPECT_GT(played(AudioType::b2_skill11) + played(AudioType::b2_skill4), 0);
    EXPECT_GT(fired, 0) << "once beside the hero, it shoots";
}

}  // namespace
}  // namespace ember
