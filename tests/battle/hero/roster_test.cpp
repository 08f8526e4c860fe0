/*
 * Plays whole fights through the buttons to check how two heroes share one field: swapping,
 * handing over on death, losing, and leaving for the menu or a restart. The tests drive the game
 * by taps, let time run and wait for events with a time limit, then read the hero on the field,
 * the save and the posted events. Timing matters throughout, since a swap is refused during its
 * cool-down, in mid-attack and under most holds.
 */
#include "battle/hud/hud_widgets.h"
#include "core/helpers/game_helper.h"
#include "core/tables/tables.h"
#include "engine/render/atlas.h"
#include "hero_test.h"

namespace ember {
namespace {

constexpr HeroType kMain = HeroType::MasterYin, kSupport = HeroType::Lena;
constexpr float kSwapCoolDown = 7;

using LoneHero = HeroTest;

class Roster : public HeroTest {
protected:
    static HeroType OnField() { return Hero().infor.heroType; }
    // Counts the hero on the bench too: a fight with two heroes gives 2.
    static int HeroObjects() {
        return std::ranges::count_if(World::Current().Roots(), [](Object* root) { return root->Find<Player>(); });
    }

    // Works only when a swap is allowed at once; a refused tap posts no event within the second.
    void Swap() {
        game.Tap("swapBtn");
        game.Until(EventID::OnSwapHero, 1);
    }
};

TEST_F(Roster, ASwapKeepsEachHerosCoolDownsAndWaitsSevenSeconds) {
    Equip(SpellType::Heal);
    for (PlayerHeroInfor hero : {Save().Hero(kMain), Save().Hero(kSupport)}) {
        hero.thongThaoLevel = 1;
        Save().ChangeHeroInfor(hero);
    }
    EnterArena(kMain, kSupport);
    // This one object serves both heroes: after a swap it shows the cool-downs of the newcomer,
    // which is why R, spell and expert are ready below although Yin has used his.
    const CountDownSkill& waits = *CountDownSkill::Ins;
    game.Tap("Spell");
    game.Tap("Expert");
    game.Tap("A");
    game.Tap("swapBtn");
    game.Wait(1);
    ASSERT_EQ(OnField(), kMain) << "swapped in mid-attack";

    CountDownSkill::Ins->SetUseSkill(Skill::R);
    const float x = X(), full = waits.Of(Skill::R).full;
    Swap();
    EXPECT_EQ(OnField(), kSupport);
    EXPECT_NEAR(X(), x, 0.01f);
    EXPECT_TRUE(waits.IsCanUseSkill(Skill::R));
    EXPECT_TRUE(waits.SpellCoolDown().isReady && waits.ExpertCoolDown().isReady);

    // Tapped too early, the button does nothing, and the tap is not kept for later: the support is
    // still there after the wait.
    game.Tap("swapBtn");
    game.Wait(kSwapCoolDown);
    ASSERT_EQ(OnField(), kSupport);
    Swap();
    EXPECT_EQ(OnField(), kMain);
    // Cool-downs stand still on the bench. Only about 0.4 s have run off, the time he spent on the
    // field around the swaps; had R gone on counting, more than 7 s would be missing.
    EXPECT_NEAR(waits.Of(Skill::R).remaining, full - 0.4f, 0.1f);
    EXPECT_EQ(Hero().anim->skeleAnim->color.a, 1);
}

TEST_F(Roster, AFrozenHeroSwapsOutAndComesBackFreeButNotOneStunnedThrownOrHeldInPlace) {
    // A stun and a throw play the stun, which counts as an action, as any animation but idle and the walk does.
    constexpr float kLongerThanTheCoolDown = 20;
    const std::tuple<const char*, void (*)(), bool> holds[] = {
        {"frozen", [] { Hero().anim->Silent(kLongerThanTheCoolDown); }, true},
        {"stunned", [] { Hero().Stun(kLongerThanTheCoolDown); }, false},
        {"thrown", [] { Hero().ThrownAway(1); }, false},
        {"held in place", [] { Hero().SetLockMove(true); }, false}};
    for (const auto& [name, hold, swaps] : holds) {
        SCOPED_TRACE(name);
        EnterArena(kMain, kSupport);
        game.Wait(0.2f);
        hold();
        game.Step();
        game.Tap("swapBtn");
        game.Wait(1);
        ASSERT_EQ(OnField(), swaps ? kSupport : kMain);
        if (!swaps) continue;

        game.Wait(kSwapCoolDown);
        game.Tap("swapBtn");
        game.Wait(1);
        ASSERT_EQ(OnField(), kMain);
        EXPECT_FALSE(Hero().anim->IsHeld()) << "the hold waited for his return";
        EXPECT_LT(Walk("Left", 0.3f), -0.5f);
    }
}

TEST_F(Roster, TheAttackButtonShowsTheWeaponOfTheHeroOnTheField) {
    // Looks the button up on each call, and the pictures are compared by address, so the very same
    // atlas entry must be shown.
    const auto weapon = [] { return dynamic_cast<CoolDownButton&>(*FindVisible("A").at(0)).icon->GetPicture(); };
    EnterArena(kMain, HeroType::Ashen);
    EXPECT_EQ(weapon(), &FindPicture("battle/hud#attack"));
    Swap();
    ASSERT_EQ(OnField(), HeroType::Ashen);
    EXPECT_EQ(weapon(), &FindPicture("heroes/ashe/icons#a"));
    game.Wait(kSwapCoolDown);
    Swap();
    EXPECT_EQ(weapon(), &FindPicture("battle/hud#attack"));
}

TEST_F(Roster, TheLeavingHeroTakesNoHitsAndOnlyTheSupportArrivesImmune) {
    EnterArena(kMain, kSupport);
    // Leaves a mark of 1 damage and a state of 30 s, far longer than this test, to see below what
    // survives the bench.
    Hit(1, DamageState::AlphaState, 30);
    game.Tap("swapBtn");
    // Lands between the tap and the swap, when the leaving hero can no longer be hurt.
    Kill();
    game.Until(EventID::OnSwapHero, 1);
    // Ignored, as the support has just arrived; the same hit half a second later counts, hence 10
    // and not 20.
    Hit(10);
    game.Wait(0.5f);
    Hit(10);
    EXPECT_EQ(DamageTaken(Hero()), 10);

    game.Wait(kSwapCoolDown);
    Swap();
    Hit(10);
    // The 1 from before the swap plus this 10: the killing blow did nothing, and the main hero has
    // no immunity on his return.
    EXPECT_EQ(DamageTaken(Hero()), 11);
    EXPECT_FALSE(Hero().GetAlphaStatus());
    EXPECT_GT(Walk("Right", 0.3f), 0.5f);
}

TEST_F(Roster, ThePartnerTakesOverAndTheFightIsLostWithTheLastHero) {
    EnterArena(kMain, kSupport);
    Swap();
    // With the cool-down over, it cannot be what refuses the tap after the death.
    game.Wait(kSwapCoolDown);
    // A Ref turns false once its object is destroyed, which tells a fallen hero removed from one
    // merely hidden.
    const Ref<Player> fallen = Hero();
    Kill();
    game.Tap("swapBtn");
    game.Until(EventID::OnHeroDead, 1.9f);
    EXPECT_FALSE(fallen->object.IsActive()) << "he makes way for his partner";
    game.Until(EventID::OnSwapHero, 0.4f);
    game.Step();
    EXPECT_FALSE(fallen);
    EXPECT_EQ(OnField(), kMain);
    EXPECT_NEAR(X(), -1.5f, 0.01f);
    EXPECT_FALSE(game.CanTap("swapBtn"));

    Hit(0.9f * Hero().status.maxHealth);
    EXPECT_EQ(PlayerManager::ins->GetPercentHealthToStar(), 1) << "the fallen hero's health counts as lost";

    Kill();
    game.Until(EventID::OnDisableOnLose, 2);
    // The loss is already settled, so a win that comes later is turned down.
    EXPECT_FALSE(Fight::ins->Decide(Outcome::Win));
    game.Until(EventID::OnLoseCampaignMode, 3.1f);
}

TEST_F(Roster, ProgressGoesToTheHeroOnTheFieldAndIsSavedOnceOnLeaving) {
    EnterArena(kMain, kSupport);
    PlayerManager::ins->AddKillEnemiesCount();
    Swap();
    // Pays for level 1 and leaves 3 over, so the support should end at level 2 with 3 experience.
    // The kill was made before the swap and belongs to the main hero.
    PlayerManager::ins->UpdateExpToHero(ShippedTables().exps[1] + 3);
    game.Wait(0.1f);
    // Nothing is written during the fight; the save changes only on leaving.
    EXPECT_EQ(Save().Hero(kSupport).level, 1);

    game.Tap("pauseBtn");
    game.Wait(0.3f);
    game.Tap("btnMainMenu");
    EXPECT_EQ(HeroObjects(), 0);
    EXPECT_EQ(Save().Hero(kMain).enemyKill, 1);
    PlayerHeroInfor support = Save().Hero(kSupport);
    EXPECT_EQ(std::tuple(support.level, support.curExp, support.enemyKill), std::tuple(2, 3, 0));

    support.level = 5;
    Save().ChangeHeroInfor(support);
    // A second call after the fight must not write its progress again, or level 5 would fall back
    // to 2.
    PlayerManager::ins->SetUpExp();
    EXPECT_EQ(Save().Hero(kSupport).level, 5) << "a finished fight overwrote what the menu did";
}

TEST_F(LoneHero, AHeroWhoFallsAfterTheWinLosesNothingAndPauseIsRefused) {
    EnterArena();
    ASSERT_TRUE(Fight::ins->Decide(Outcome::Win));
    Kill();
    // Longer than a loss needs: up to 2 s to the first event and 3.1 s more to the result.
    game.Wait(6);
    EXPECT_EQ(ResultsAnnounced(game, Outcome::Loss), 0);
    EXPECT_FALSE(game.CanTap("pauseBtn"));
}

TEST_F(LoneHero, TheLastHeroToFallLiesWhereHeFellUntilTheResult) {
    EnterArena();
    Kill();
    game.Until(EventID::OnDisableOnLose, 2);
    // Stops just short of the result, so the body is checked at the last moment before it is
    // announced.
    game.Wait(2.9f);
    EXPECT_TRUE(Hero().object.IsActive());
    EXPECT_EQ(Playing(), "die");
    EXPECT_NEAR(Height(), 0, 0.01f);
    game.Until(EventID::OnLoseCampaignMode, 0.2f);
}

TEST_F(LoneHero, AFightLostBehindThePausePanelClosesIt) {
    EnterArena();
    Kill();
    game.Tap("pauseBtn");
    game.Wait(2);
    EXPECT_FALSE(game.CanTap("btnResume"));
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Roster, LeavingOrRestartingAtAnAwkwardMomentLeavesNothingBehind) {
    // Each entry runs after EnterArena and stops the game halfway through something that has yet
    // to finish.
    const std::pair<const char*, Action> moments[] = {
        {"mid-swap", [&] { game.Tap("swapBtn"); }},
        {"mid-death", [&] { Kill(), game.Wait(1.2f); }},
        {"mid-hand-over", [&] { Kill(), game.Wait(1.75f); }},
        {"in slow motion", [&] { GameHelper::SlowMotion(Fight::ins->Timers(), 0.4f), game.Wait(0.4f); }}};
    for (const auto& [name, arrange] : moments) {
        for (const std::string_view exit : {"btnMainMenu", "btnRestart"}) {
            SCOPED_TRACE(fmt::format("{} {}", exit, name));
            EnterArena(kMain, kSupport);
            arrange();
            game.Tap("pauseBtn");
            // Counted before the exit, so that a swap still pending from the old fight shows up as
            // one too many. The 4 s below outlast any hand-over, which takes at most 2.3 s.
            const int swaps = game.TimesPosted(EventID::OnSwapHero);
            game.Tap(exit);
            game.Wait(4);

            const bool isRestart = exit == "btnRestart";
            EXPECT_EQ(game.TimesPosted(EventID::OnSwapHero), swaps);
            EXPECT_EQ(TimeScale(), 1);
            EXPECT_EQ(HeroObjects(), isRestart ? 2 : 0);
            EXPECT_EQ(Fight::ins->IsOpen(), isRestart);
        }
    }
}

}  // namespace
}  // namespace ember
