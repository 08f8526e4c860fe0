/*
 * Follows the grenades, chains, saws and sweep of one boss by watching the pool objects that its
 * casts bring out. A test first asks NextOut for the objects of a key, then casts, and so holds
 * references to the very ones that appear. What becomes of them is read from their active state,
 * from sound counts and from the hero's damage, also after the boss has died.
 */
#include "bosses/b4/b4_objects.h"
#include "bosses/b4/b4_play_animation.h"
#include "bosses/boss_test.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

class B4 : public BossTest {
protected:
    /// The most of those that were out at once over that time.
    int MostOut(const std::vector<Ref<Object>>& objects, float seconds) {
        // Objects may come and go at different moments, so a single count at the end could miss
        // some. The predicate stays false to keep the wait going for the whole time, which also
        // makes this a plain wait for the caller.
        int most = 0;
        static_cast<void>(game.WaitFor(
            [&] {
                most = std::max(most, static_cast<int>(std::ranges::count_if(
                                          objects, [](const Ref<Object>& object) { return object->IsActive(); })));
                return false;
            },
            seconds));
        return most;
    }

    static int Played(AudioType sound) { return AudioManager::instance->TimesPlayed(sound); }
};

TEST_F(B4, BossModeThrowsMoreGrenadesDropsMoreChainsAndRollsMoreSaws) {
    const struct {
        GameMode mode;
        int grenades, chains, saws;
    } cases[] = {{GameMode::CampaignMode, 2, 4, 1}, {GameMode::BossMode, 4, 6, 3}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(NameOf(expected.mode));
        EnterField(expected.mode);
        Hero().WarpTo(-12);  // Out of the grenades' way, so that they lie.
        B4_PlayAnimation& driver = static_cast<B4_PlayAnimation&>(Driver(Puppet("B4")));
        const auto grenades = NextOut(EnemyObjType::B4_Boom, 6);
        driver.PlaySkillAnim(B4_PlayAnimation::kGrenades);
        EXPECT_EQ(MostOut(grenades, 3), expected.grenades);

        const auto chains = NextOut(EnemyObjType::B4_Xich, 8);
        driver.PlaySkillAnim(B4_PlayAnimation::kChains);
        EXPECT_EQ(MostOut(chains, 8), expected.chains);

        // Saws are counted by their rolling sound, as a difference, because the total carries over
        // from the mode tested before.
        const int rolled = Played(AudioType::b4_skill32);
        driver.PlaySkillAnim(B4_PlayAnimation::kSaw);
        game.Wait(4);
        EXPECT_EQ(Played(AudioType::b4_skill32) - rolled, expected.saws);
    }
}

TEST_F(B4, AGrenadeOutlivesItsBossAndBlastsWhomItWasThrownAt) {
    EnterField(GameMode::CampaignMode);
    Hero().WarpTo(-12);
    Enemy& boss = Puppet("B4");
    const auto grenades = NextOut(EnemyObjType::B4_Boom, 2);
    // The damage is read while the boss still lives, to be compared with a blast that comes after
    // its death.
    const float damage = Driver(boss).SkillDamage(B4_PlayAnimation::kGrenades);
    Driver(boss).PlaySkillAnim(B4_PlayAnimation::kGrenades);
    // By now the grenade has been thrown and lies on the ground. The hero at -12 is far enough off
    // not to set it off.
    game.Wait(2.5f);
    boss.Dead();
    game.Wait(1);
    ASSERT_TRUE(grenades[0]->IsActive()) << "it waits for the hero";

    MakeTough(Hero());
    // Stepping onto the grenade is what sets it off, and it must then be gone within 1.5 seconds.
    Hero().WarpTo(grenades[0]->Position().x);
    ASSERT_TRUE(game.WaitFor([&] { return !grenades[0]->IsActive(); }, 1.5f));
    EXPECT_NEAR(DamageTaken(Hero()), damage, 0.1f);
}

TEST_F(B4, AGrenadeThrownAtADecoySparesTheHeroBesideIt) {
    EnterField(GameMode::CampaignMode);
    Hero().WarpTo(-12);
    Enemy& boss = Puppet("B4");
    // The decoy stands at the hero's own x, so the throw goes the same way as it would for him and
    // the target alone makes the difference.
    Object& decoy = Instantiate("decoy", {}, {-12, Resolution::Ins->groundY});
    boss.ai->p = decoy;
    const auto grenades = NextOut(EnemyObjType::B4_Boom, 2);
    Driver(boss).PlaySkillAnim(B4_PlayAnimation::kGrenades);
    game.Wait(2.5f);

    MakeTough(Hero());
    Hero().WarpTo(grenades[0]->Position().x);
    game.Wait(2);
    EXPECT_TRUE(grenades[0]->IsActive()) << "the hero is not whom it waits for";
    // Now the decoy comes to the grenade while the hero still stands there. It goes off, and he
    // must take no damage although he is at the blast.
    decoy.SetPosition(grenades[0]->Position());
    ASSERT_TRUE(game.WaitFor([&] { return !grenades[0]->IsActive(); }, 1.5f));
    EXPECT_EQ(DamageTaken(Hero()), 0);
}

TEST_F(B4, DeathPutsAwayTheSawNotYetRollingAndTheChainsMarker) {
    const struct {
        int skill;
        EnemyObjType held;
        AudioType call;
    } cases[] = {{B4_PlayAnimation::kSaw, EnemyObjType::B4_Saw, AudioType::b4_skill31},
                 {B4_PlayAnimation::kChains, EnemyObjType::WarningVfx, AudioType::b4_skill2}};
    EnterField(GameMode::BossMode);
    for (const auto& cut : cases) {
        SCOPED_TRACE(cut.skill);
        Enemy& boss = Puppet("B4");
        const auto held = NextOut(cut.held, 1);
        const int calls = Played(cut.call);
        Driver(boss).PlaySkillAnim(cut.skill);
        ASSERT_TRUE(game.WaitFor([&] { return Played(cut.call) > calls; }, 2));
        game.Step();
        ASSERT_TRUE(held[0]->IsActive());
        const int rolled = Played(AudioType::b4_skill32);
        // These are picked only after the held object is known to be out, and before the death, so
        // that a chain falling later would be among them.
        const auto chains = NextOut(EnemyObjType::B4_Xich, 1);
        boss.Dead();
        game.Step();
        EXPECT_FALSE(held[0]->IsActive());
        // Counting the chains takes two seconds of game time. The saw check must come after it,
        // since it relies on that time for a late roll to be heard.
        EXPECT_EQ(MostOut(chains, 2), 0) << "no chain falls for a dead boss";
        EXPECT_EQ(Played(AudioType::b4_skill32), rolled) << "no saw rolls for a dead boss";
    }
}

TEST_F(B4, TheSweepAimsBeyondTheHeroAndWalksItsShotsBackTowardTheBoss) {
    // The boss stands at 4 and then at -4 with the hero at 0, so the sweep is tried in both
    // directions.
    for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(side);
        EnterField(GameMode::CampaignMode);
        Hero().WarpTo(0);
        Enemy& boss = Puppet("B4", 4 * side);
        MakeTough(Hero());
        Driver(boss).PlaySkillAnim(B4_PlayAnimation::kSweep);
        EXPECT_TRUE(Finishes(boss));
        EXPECT_GT(DamageTaken(Hero()), 0) << "its fan crosses a hero who stands still";
    }
}

}  // namespace
}  // namespace ember
