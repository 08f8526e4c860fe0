/*
 * Plays campaign, boss, defense and trial fights through key presses sent to `Input` and checks
 * which panels, labels and events follow. Each test starts from a fight or the main menu, and each
 * press acts on whatever panel the step before left open, so the steps can't be reordered freely.
 * `Decide` settles a result without combat, while `Retry` blocks until the reloaded fight can be
 * paused, which is the state the next press needs.
 */
#include "battle/fighter/fight.h"
#include "core/events/event_bus.h"
#include "engine/platform/input.h"
#include "menu/shell/ui_controller.h"
#include "modes/defense/defense_mode_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

using enum EventID;

/// A fight played from the keyboard alone must also be left from there, and its panels say which key does what.
class KeyboardFight : public GameTest {
protected:
    // Press and release both arrive before any game time passes, so this is a tap and never a held
    // key. The wait then gives the game 0.1 s to act on it.
    void Hit(Key key) {
        World::Current().Use<Input>().PressKey(key);
        World::Current().Use<Input>().ReleaseKey(key);
        game.Wait(0.1f);
    }

    /// T plays the fight again: until it has loaded and can be paused.
    void Retry() {
        Hit(Key::T);
        game.Until(OnLoadNewCampaign, 5);
        // A failed ASSERT leaves only this method, not the test that called it, so the test runs
        // on and may report follow-up failures.
        ASSERT_TRUE(game.WaitFor([this] { return Fight::ins->IsOpen() && game.CanTap("pauseBtn"); }, 10));
    }

    void Decide(Outcome outcome) {
        // The fight must accept the outcome, so call this once per fight, while it is still
        // undecided. The matching event is then posted by hand, and the short wait leaves the
        // result panel still opening when the caller goes on.
        ASSERT_TRUE(Fight::ins->Decide(outcome));
        outcome == Outcome::Win ? PostEvent<OnWinCampaignMode>() : PostEvent<OnLoseCampaignMode>();
        game.Wait(0.3f);
    }
};

TEST_F(KeyboardFight, ThePauseRestartsAndLeavesByItsKeys) {
    FightCampaign(game, 1);
    Hit(Key::Escape);
    EXPECT_TRUE(Shows("PAUSE"));
    // `Shows` compares whole texts, so the key's letter must stand as a label of its own.
    EXPECT_TRUE(Shows("H"));
    Retry();
    EXPECT_FALSE(Shows("PAUSE"));

    Hit(Key::Escape);
    ASSERT_TRUE(Shows("PAUSE"));
    Hit(Key::H);
    game.Until(OnShowMainMenu, 5);
}

TEST_F(KeyboardFight, AFightWaitsForAPlayerCalledAwayToAnotherWindow) {
    FightCampaign(game, 1);
    World::Current().Use<Input>().LoseFocus();
    game.Wait(0.1f);
    EXPECT_TRUE(Shows("PAUSE"));
    EXPECT_EQ(TimeScale(), 0);
    // The key has to work although the time scale is 0 and the fight stands still.
    Hit(Key::Escape);
    EXPECT_FALSE(Shows("PAUSE"));

    // Away from a fight, nothing opens.
    Hit(Key::Escape);
    // Escape has just paused the fight again, and H leaves from that panel. The second loss of
    // focus therefore falls on the main menu.
    Hit(Key::H);
    game.Until(OnShowMainMenu, 5);
    World::Current().Use<Input>().LoseFocus();
    game.Wait(0.1f);
    EXPECT_FALSE(Shows("PAUSE"));
}

TEST_F(KeyboardFight, TheBossAndDefenseModesOpenAndFightFromTheKeyboard) {
    for (int level = 0; level < UIController::kBossModeGate; ++level) {
        Save().UpdateLevel(HardMode::Normal, {level, kMaxStars, LevelState::Pass});
    }
    // One passed stage opens the next as well, so index 1, one step to the right of the first, can
    // be fought.
    Save().SetMaxDefenseModePass(1);
    game.ClosePopups();

    Hit(Key::D);
    game.Wait(1);
    Hit(Key::Right);
    game.Wait(1);
    Hit(Key::Return);
    game.Until(OnLoadNewDefenseMode, 5);
    EXPECT_EQ(DefenseModeController::ins->curIndex, 1) << "the stage the arrow key moved to";
    Hit(Key::Escape);
    Hit(Key::H);
    game.Until(OnShowMainMenu, 5);

    Hit(Key::B);
    game.Wait(1);
    Hit(Key::Digit2);
    game.Until(OnLoadNewBossMode, 5);
}

TEST_F(KeyboardFight, ThePauseNamesOnlyTheKeysOfButtonsTheFightShows) {
    FightTrial(game, HeroType::Lena);
    Hit(Key::Escape);
    ASSERT_TRUE(Shows("PAUSE"));
    for (const char* use : {"Move", "Jump", "Attack", "Skills"}) EXPECT_TRUE(Shows(use)) << use;
    // The message names the label that failed, which the loop would otherwise hide.
    for (const char* use : {"Spell", "Expert", "Swap hero"}) EXPECT_FALSE(Shows(use)) << use;
}

TEST_F(KeyboardFight, TheKeyLegendTakesThePlaceOfTheTouchControlsWhileTheFightWaits) {
    FightCampaign(game, 1);
    game.Tap("pauseBtn");
    game.Wait(0.5f);
    EXPECT_FALSE(Shows("Skills")) << "a touch player sees no legend";
    EXPECT_FALSE(FindVisible("skillPanel").empty()) << "but still the controls, dimmed";
    game.Tap("btnResume");

    // The same pause, now opened by key instead of by tap: that alone decides between the legend
    // and the dimmed controls.
    Hit(Key::Escape);
    game.Wait(0.5f);
    EXPECT_TRUE(Shows("Skills"));
    EXPECT_TRUE(FindVisible("skillPanel").empty());
    Hit(Key::Escape);
    // Only the 0.1 s inside `Hit` has passed since the resume, so a slow fade back would fail
    // here.
    EXPECT_FALSE(FindVisible("skillPanel").empty()) << "back at once, as keys reach only buttons that show";
}

TEST_F(KeyboardFight, AResultRetriesOrGoesOnByItsKeys) {
    FightCampaign(game, 1);
    Hit(Key::A);
    Decide(Outcome::Loss);
    Hit(Key::R);  // Still struck as a skill while the panel opens.
    EXPECT_TRUE(Shows("DEFEAT"));
    game.Wait(1);
    Hit(Key::R);  // A skill, not a retry, however late it comes.
    EXPECT_TRUE(Shows("DEFEAT"));
    Retry();
    EXPECT_FALSE(Shows("DEFEAT"));

    Decide(Outcome::Win);
    game.Wait(1);
    EXPECT_TRUE(Shows("ENTER"));
    Hit(Key::Return);
    game.Until(OnNextLevelCampaign, 5);

    // On a defeat the gold button is the retry.
    ASSERT_TRUE(game.WaitFor([this] { return Fight::ins->IsOpen() && game.CanTap("pauseBtn"); }, 10));
    Decide(Outcome::Loss);
    game.Wait(1);
    // `Retry` has already caused this event earlier in the test, so only a rise above the count
    // taken before the press proves that Return reloaded the fight.
    const int loads = game.TimesPosted(OnLoadNewCampaign);
    Hit(Key::Return);
    EXPECT_TRUE(game.WaitFor([&] { return game.TimesPosted(OnLoadNewCampaign) > loads; }, 5));
}

TEST_F(KeyboardFight, AnEliteStageIsMarkedBesideItsNameOnThePauseAndOnBothPanels) {
    // Beside the name, not over it, and the two centred together where the name alone would be.
    const auto expectTagBesideName = [] {
        const std::vector<Widget*> tags = FindVisible("eliteTag");
        ASSERT_EQ(tags.size(), 1);
        // The name is the text on the tag's parent object. The cast to a reference throws if that
        // widget is no `Text`, rather than going on with a null pointer.
        const auto& name = dynamic_cast<const Text&>(*tags[0]->object.Parent()->Find<Widget>());
        // The name's widget may be wider than its letters, so their edges are worked out from the
        // text size around the widget's centre.
        const Rect letters = Rect::Centered(name.ScreenBounds().Center(), name.TextSize());
        const Rect tag = tags[0]->ScreenBounds();
        EXPECT_GT(tag.min.x, letters.max.x);
        // Letters from 100 and a tag ending at 300 give 400, twice a centre of 200. Comparing sums
        // means the tolerance of 1 allows the midpoint to be off by half a unit.
        EXPECT_NEAR(letters.min.x + tag.max.x, 2 * name.object.Parent()->Find<Widget>()->ScreenBounds().Center().x, 1);
    };
    // The normal case proves that the tag stays away; the elite ones cover both result panels.
    const std::tuple<HardMode, Outcome, const char*> cases[] = {{HardMode::Normal, Outcome::Win, "VICTORY"},
                                                                {HardMode::Elite, Outcome::Win, "VICTORY"},
                                                                {HardMode::Elite, Outcome::Loss, "DEFEAT"}};
    for (const auto& [mode, outcome, panel] : cases) {
        SCOPED_TRACE(panel + std::string(mode == HardMode::Elite ? " elite" : " normal"));
        const bool isElite = mode == HardMode::Elite;
        FightCampaign(game, 1, mode);
        Hit(Key::Escape);
        EXPECT_TRUE(Shows("Stage 1 - Level 1"));
        EXPECT_EQ(Shows("ELITE"), isElite);
        if (isElite) expectTagBesideName();
        Hit(Key::Escape);

        // The pause was closed just before, so the outcome falls in a running fight.
        Decide(outcome);
        game.Wait(1);
        ASSERT_TRUE(Shows(panel));
        EXPECT_TRUE(Shows("Stage 1 - Level 1"));
        EXPECT_EQ(Shows("ELITE"), isElite);
        if (isElite) expectTagBesideName();
        Hit(Key::H);
        game.Until(OnShowMainMenu, 5);
    }
}

}  // namespace
}  // namespace ember
