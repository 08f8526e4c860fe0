/*
 * Checks the ward, the blow, the hand, the thunder, the ravens and the energy waves of one boss,
 * mostly by their timing and by where things end up. Casts go through Warden, and the objects they
 * bring out are picked beforehand with NextOut so that the test can follow them. Several tests
 * kill the caster in the middle of a skill: what has not been loosed yet must vanish with it,
 * while a pillar that already burns goes on. Damage is read as a sum since the start, so the order
 * of hits within a test matters.
 */
#include "battle/hero/player.h"
#include "bosses/b5/b5_play_animation.h"
#include "bosses/boss_test.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

class B5 : public BossTest {
protected:
    using enum B5_PlayAnimation::Skill;

    static B5_PlayAnimation& Warden(Enemy& boss) { return boss.object.Get<B5_PlayAnimation>(); }

    // How many of the objects are out at this moment, unlike a count of how many have appeared
    // over time.
    static int Shown(const std::vector<Ref<Object>>& objects) {
        return static_cast<int>(std::ranges::count_if(objects, [](const auto& object) { return object->IsActive(); }));
    }
};

TEST_F(B5, ItsWardRisesFiveSecondsAfterItAppearsForThreeInEveryEight) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Spawn("B5", 3);
    boss.ai->Hold(BrainHold::Roster, true);
    // Waits first, then strikes once and returns what that one blow took, so a warded blow gives
    // 0. The waits add up from call to call: the blows fall at 4.8, 5.2, 7.7, 8.1 and 13.1
    // seconds, on either side of the ward's rise at 5, its fall at 8 and its next rise at 13.
    const auto damageAfter = [&](float seconds) {
        game.Wait(seconds);
        const float before = DamageTaken(boss);
        boss.TakenDamage(10, 1, EffectType::None);
        return DamageTaken(boss) - before;
    };
    EXPECT_GT(damageAfter(4.8f), 0) << "the entrance is over within five seconds";
    EXPECT_EQ(damageAfter(0.4f), 0);
    EXPECT_TRUE(Warden(boss).isHasShield);
    EXPECT_EQ(damageAfter(2.5f), 0);
    EXPECT_GT(damageAfter(0.4f), 0);
    EXPECT_EQ(damageAfter(5), 0) << "up again at 13 s";
}

TEST_F(B5, ItsBlowTurnsToAHeroOnTheRightAndTheGrabsFollowUpFacesItBackAgain) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B5", 0);
    Hero().WarpTo(1.5f);
    Warden(boss).PlayNormalAttack();
    // A scale of -1 faces right, where the hero is, and 1 faces left, the way it must look again
    // once the blow is over.
    EXPECT_EQ(boss.object.LocalScale().x, -1);
    ASSERT_TRUE(Finishes(boss));
    EXPECT_EQ(boss.object.LocalScale().x, 1);
    EXPECT_GT(DamageTaken(Hero()), 0);

    Warden(boss).PlayNormalAttack();
    // The follow-up cuts into the blow while the boss is still turned right. The blow never
    // reaches its own end here, so the follow-up itself has to set the scale back to 1.
    game.Wait(0.3f);
    Warden(boss).PlayAfterSkill2();
    EXPECT_TRUE(Warden(boss).IsPlaying("skill1"));
    EXPECT_EQ(boss.object.LocalScale().x, 1);
}

TEST_F(B5, TheHandDragsAStunnedHeroToTheBossWhoStrikesAtOnceAndPassesADecoyBy) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B5", 3);
    Hero().WarpTo(-2);
    Warden(boss).PlaySkillAnim(kHand);
    ASSERT_TRUE(game.WaitFor([] { return Hero().status.isStun; }, 4));
    EXPECT_NEAR(DamageTaken(Hero()), Warden(boss).SkillDamage(kHand), 0.1f);
    ASSERT_TRUE(game.WaitFor([&] { return Warden(boss).IsPlaying("skill1"); }, 1));
    // The boss stands at 3, so the hero, who was at -2, must have been dragged the whole way by
    // the time the strike starts.
    EXPECT_NEAR(Hero().object.Position().x, 3, 0.05f);

    // Aimed at a decoy, the hand still sweeps in, leaves the hero where they are and falls away behind the boss.
    ASSERT_TRUE(Finishes(boss));
    // The hand is picked after the first cast is over and before the second, so this is the one
    // the second cast uses.
    const std::vector<Ref<Object>> hands = NextOut(EnemyObjType::B5_Hand, 1);
    // The hero waits beyond the boss, on the side where the hand falls away. He must stay at 6
    // although it passes 3 and goes on toward him.
    Hero().WarpTo(6);
    boss.ai->p = Instantiate("decoy", {}, {-2, Resolution::Ins->groundY});
    Warden(boss).PlaySkillAnim(kHand);
    ASSERT_TRUE(game.WaitFor([&] { return hands[0]->Position().x > 3; }, 4));
    EXPECT_TRUE(game.WaitFor([&] { return !hands[0]->IsActive(); }, 1.5f));
    EXPECT_NEAR(Hero().object.Position().x, 6, 0.05f);
    EXPECT_FALSE(Warden(boss).IsPlaying("skill1"));
}

TEST_F(B5, AHeroDraggedByTheHandGetsNoJumpPinnedToTheGround) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B5", 3);
    Hero().WarpTo(-4);
    Warden(boss).PlaySkillAnim(kHand);
    ASSERT_TRUE(game.WaitFor([] { return Hero().status.isStun; }, 4));
    // A player who jumps and strikes in the air as soon as he may, all through the drag and after it.
    for (int tap = 0; tap < 25; ++tap) game.Tap(Hero().status.isCanAttackInJump ? "A" : "Up");
    // The hero has to end up both on the ground and out of the jump state. One without the other
    // would leave him stuck, and the message names the clip he is stuck in.
    EXPECT_TRUE(game.WaitFor([] { return Hero().status.isGrounded && !Hero().status.isJump; }, 3))
        << "left hanging in " << Hero().anim->skeleAnim->CurrentName(EntityPlayAnimation::mainTrack);
}

TEST_F(B5, AThunderBallNotYetThrownGoesWithItsCasterAndAPillarOutlivesIt) {
    EnterField(GameMode::CampaignMode);
    const std::vector<Ref<Object>> balls = NextOut(EnemyObjType::B5_ThunderBall, 1);
    Enemy& first = Puppet("B5", 3);
    Hero().WarpTo(0);
    Warden(first).PlaySkillAnim(kThunder);
    // The boss dies as soon as the ball is seen, while it still hangs in the air. This ball must
    // not hurt the hero, for the second half waits for his first damage.
    ASSERT_TRUE(game.WaitFor([&] { return balls[0]->IsActive(); }, 1));
    first.NormalDamage(first.status.maxHealth);
    game.Step();
    EXPECT_FALSE(balls[0]->IsActive()) << "left hanging in the air";

    Enemy& boss = Puppet("B5", 3);
    const float damage = Warden(boss).SkillDamage(kThunder);
    Warden(boss).PlaySkillAnim(kThunder);
    ASSERT_TRUE(game.WaitFor([] { return DamageTaken(Hero()) > 0; }, 4));
    boss.NormalDamage(boss.status.maxHealth);
    // Counted from the first hit, further hits fall at 0.5 and 1.0 seconds, so 1.05 seconds make
    // three in all. The boss is dead for the last two.
    game.Wait(1.05f);
    EXPECT_NEAR(DamageTaken(Hero()), 3 * damage, 0.1f) << "once each half second, and for a boss who is gone";
}

TEST_F(B5, RavensDiveOneByOneAndNarrowTheViewOfTheHeroTheyStrike) {
    for (const auto& [mode, count] : {std::pair{GameMode::CampaignMode, 3}, {GameMode::BossMode, 5}}) {
        SCOPED_TRACE(count);
        EnterField(mode);
        // Six are watched although at most five should come, so that one too many would be
        // counted.
        const std::vector<Ref<Object>> ravens = NextOut(EnemyObjType::B5_Raven, 6);
        Enemy& boss = Puppet("B5", 3);
        Hero().WarpTo(1);
        const float view = Resolution::Ins->cam->orthographicSize;
        const int hits = AudioManager::instance->TimesPlayed(AudioType::b5_skill4);
        Warden(boss).PlaySkillAnim(kRavens);
        ASSERT_TRUE(game.WaitFor([&] { return Shown(ravens) > 0; }, 1));
        // Checked in the very step in which the first raven is seen: they must appear together,
        // even though they dive singly.
        EXPECT_EQ(Shown(ravens), count);
        EXPECT_EQ(DamageTaken(Hero()), 0) << "no raven strikes before it dives";

        ASSERT_TRUE(game.WaitFor([] { return DamageTaken(Hero()) > 0; }, 3));
        // At the moment of the first damage just one hit has sounded, which shows that the others
        // have not struck along with it.
        EXPECT_EQ(AudioManager::instance->TimesPlayed(AudioType::b5_skill4) - hits, 1);
        game.Wait(0.6f);
        // A smaller orthographic size shows less of the field. The value to compare with was read
        // before the cast.
        EXPECT_LT(Resolution::Ins->cam->orthographicSize, view);
    }
}

TEST_F(B5, RavensThatHaveNotDivedLeaveWithTheirCaster) {
    EnterField(GameMode::CampaignMode);
    const std::vector<Ref<Object>> ravens = NextOut(EnemyObjType::B5_Raven, 3);
    Enemy& boss = Puppet("B5", 3);
    Warden(boss).PlaySkillAnim(kRavens);
    ASSERT_TRUE(game.WaitFor([&] { return Shown(ravens) == 3; }, 1));
    boss.NormalDamage(boss.status.maxHealth);
    game.Step();
    EXPECT_EQ(Shown(ravens), 0);
}

TEST_F(B5, InBossModeTwoSmallWavesRunOutToEitherSide) {
    EnterField(GameMode::BossMode);
    const std::vector<Ref<Object>> waves = NextOut(EnemyObjType::B5_SongNangLuong, 3);
    Enemy& boss = Puppet("B5", 0);
    Hero().WarpTo(-6);
    Warden(boss).PlaySkillAnim(kEnergyWave);
    ASSERT_TRUE(game.WaitFor([&] { return Shown(waves) == 3; }, 1.5f));
    game.Wait(0.3f);
    std::vector<float> xs;
    for (const auto& wave : waves) xs.push_back(wave->Position().x);
    // The list follows the order of the pool, not the place on the field. Sorting puts the
    // leftmost wave first and the rightmost last.
    std::ranges::sort(xs);
    // The boss stands at 0, so the outer waves must lie at mirrored positions. At 15 units a
    // second they cover about 4.5 in the 0.3 seconds waited, which clears the 3.5 below.
    EXPECT_NEAR(xs[0], -xs[2], 0.1f);
    EXPECT_GT(xs[2], 3.5f) << "15 a second";
    EXPECT_TRUE(game.WaitFor([] { return DamageTaken(Hero()) > 0; }, 1));
}

}  // namespace
}  // namespace ember
