/*
 * Checks the menu's frame: which page each button or quest opens, and how the header, settings,
 * popups and loading overlay behave. ShownParts turns the state of the menu into a list of names,
 * so most page checks compare that list with the expected one. The Shell tests share the game that
 * their fixture starts, while the last test builds its own game for each screen width. Several
 * tests set the save directly and then post an event or call a refresh to see the screen follow.
 */
#include <gmock/gmock.h>

#include "core/events/event_bus.h"
#include "core/screen/loading_screen.h"
#include "core/services/audio_manager.h"
#include "core/tables/tables.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "menu/shell/header_manager.h"
#include "menu/shell/hero_looks.h"
#include "menu/shell/setting_controller.h"
#include "menu/shell/ui_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Names = std::vector<std::string>;

const Names kHome{"leftUI", "centerUI"};

/// Which of the menu's switched parts are up.
Names ShownParts() {
    // Names are collected in the order of the array below, so expected lists must keep that order
    // too, with leftUI before any page.
    Names shown;
    for (const char* part : {"leftUI", "centerUI", "overviewUI", "gearUI", "spellUI", "dailyQuestUI", "storeUI",
                             "campaignModeUI", "bossModeUI", "defenseModeUI"}) {
        if (UIController::ins->object.FindChild(part)->IsActive()) shown.push_back(part);
    }
    return shown;
}

class Shell : public GameTest {
protected:
    // The key goes down and up before any time passes, and the short wait then lets the game act
    // on it.
    void PressEscape() {
        World::Current().Use<Input>().PressKey(Key::Escape);
        World::Current().Use<Input>().ReleaseKey(Key::Escape);
        game.Wait(0.1f);
    }
};

TEST_F(Shell, EveryButtonOpensItsPageAndEscapeLeadsHome) {
    const std::pair<const char*, Names> cases[] = {{"overViewBtn", {"leftUI", "overviewUI"}},
                                                   {"avatarBtn", {"leftUI", "overviewUI"}},
                                                   {"gearBtn", {"leftUI", "gearUI"}},
                                                   {"spellBtn", {"leftUI", "spellUI"}},
                                                   {"campaignBtn", {"leftUI", "campaignModeUI"}},
                                                   {"questbtn", {"dailyQuestUI"}},
                                                   {"storeBtn", {"storeUI"}},
                                                   {"addCoinBtn", {"storeUI"}},
                                                   {"addGemBtn", {"storeUI"}}};
    // A page stands on an opaque backdrop, and the land it hides is not drawn.
    const Object& land = *UIController::ins->homePageUI->FindChild("land");
    for (const auto& [button, parts] : cases) {
        game.Tap(button);
        EXPECT_EQ(ShownParts(), parts) << button;
        EXPECT_FALSE(land.IsActive()) << button;
        PressEscape();
        EXPECT_EQ(ShownParts(), kHome) << button;
        EXPECT_TRUE(land.IsActive()) << button;
        // The back button belongs to the pages and must be gone at home.
        EXPECT_FALSE(game.CanTap("backBtn"));
    }
}

TEST_F(Shell, AQuestLeadsToItsPage) {
    // MoveToBossMode is the exception: it leaves the quest page but ends at home, not on the boss
    // page.
    const std::pair<EventID, Names> cases[] = {{EventID::MoveToCampainMode, {"leftUI", "campaignModeUI"}},
                                               {EventID::MoveToUpgradeItem, {"leftUI", "gearUI"}},
                                               {EventID::MoveToForgeItem, {"leftUI", "gearUI"}},
                                               {EventID::MoveToSpells, {"leftUI", "spellUI"}},
                                               {EventID::MoveToOpenFreeChest, {"storeUI"}},
                                               {EventID::MoveToBossMode, kHome}};
    for (const auto& [event, parts] : cases) {
        // The quest page is opened anew for each case, so an event that did nothing would leave
        // dailyQuestUI up and fail.
        UIController::ins->ShowDailyQuest();
        PostEvent(event);
        EXPECT_EQ(ShownParts(), parts) << NameOf(event);
    }
}

TEST_F(Shell, AFightHidesTheMenuAndLeavingItReturnsHome) {
    // A page is opened before the fight so that the return can be seen to lead home and not back
    // to the gear.
    game.Tap("gearBtn");
    EnterArena();
    EXPECT_FALSE(UIController::ins->IsRunning());
    game.Tap("pauseBtn");
    game.Tap("btnMainMenu");
    EXPECT_EQ(ShownParts(), kHome);
    EXPECT_TRUE(game.CanTap("campaignBtn"));
}

TEST_F(Shell, AModeOpensOnlyOnceItsLevelsArePassed) {
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"towerBtn", 5, "defenseModeUI", "Complete Stage 1 - 5 To Unlock!"},
        {"bossBtn", 10, "bossModeUI", "Complete Stage 1 to unlock!"}};
    for (const auto& [button, gate, page, refusal] : cases) {
        // One level short must refuse and the gate itself must open: the boss mode stays shut at 9
        // levels and opens at 10.
        GameManager::ins->maxCampaignLevelPass = gate - 1;
        game.Tap(button);
        EXPECT_EQ(ShownParts(), kHome);
        EXPECT_THAT(VisibleTexts(), Contains(refusal));
        // The refusal is a passing notice and must be gone after three seconds.
        game.Wait(3);
        EXPECT_THAT(VisibleTexts(), Not(Contains(refusal)));

        GameManager::ins->maxCampaignLevelPass = gate;
        game.Tap(button);
        EXPECT_THAT(ShownParts(), ElementsAre("leftUI", page));
        // Going back puts the menu at home again, which the next case's refusal check relies on.
        game.Tap("backBtn");
    }
}

TEST_F(Shell, TheBadgeCountsNewRewardsUntilTheHeroesAreVisited) {
    const Badge& badge = *UIController::ins->notiGO;
    // Posts a change in the count and returns what the badge then shows. The posted number is
    // added to what the badge already holds.
    const auto after = [&](int count) {
        PostEvent<EventID::OnPostNoti>(count);
        return badge.IsRunning() ? badge.label->GetText() : "hidden";
    };
    // The counts add up: 3, then 3 - 3 = 0, which hides the badge, then 99, then 100, which is
    // shown as "99+".
    EXPECT_EQ(after(3), "3");
    EXPECT_EQ(after(-3), "hidden");
    EXPECT_EQ(after(99), "99");
    EXPECT_EQ(after(1), "99+");
    game.Tap("overViewBtn");
    EXPECT_FALSE(badge.IsRunning());
    // Visiting the heroes must clear the count itself and not just hide the badge. Otherwise this
    // would add 2 to the earlier 100 and show "99+".
    EXPECT_EQ(after(2), "2");
}

TEST_F(Shell, TheHeaderFollowsTheWallet) {
    // Coins drop the fraction and turn to millions from 10,000,000 on, so 1e7 reads "10M". Gems
    // keep the fraction and turn to an exponent. An amount of 3e9 comes out as one billion in
    // both.
    const std::tuple<float, const char*, const char*> cases[] = {
        {2.5f, "2", "2.5"}, {9'999'999, "9999999", "9999999"}, {1e7f, "10M", "1E+07"}, {3e9f, "1000M", "1E+09"}};
    for (const auto& [amount, coins, gems] : cases) {
        GameManager::ins->SetPlayerCoin(amount);
        GameManager::ins->SetPlayerGem(amount);
        EXPECT_EQ(HeaderManager::ins->coinValueTxt->GetText(), coins);
        EXPECT_EQ(HeaderManager::ins->gemValueTxt->GetText(), gems);
    }
}

TEST_F(Shell, TheHeaderShowsTheMainHerosProgressAndAFullBarAtTheCap) {
    HeaderManager& header = *HeaderManager::ins;
    PlayerHeroInfor hero = *GameManager::ins->HeroIn(HeroEquipState::MainHero);
    hero.level = 3;
    // Half of the experience listed for level 3 must fill half the bar.
    hero.curExp = ShippedTables().exps[3] / 2;
    GameManager::ins->ChangeHeroInfor(hero);
    header.ShowUpdatePlayer();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"MasterYin", "LVL 3"}));
    EXPECT_NEAR(header.expBar->fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(header.supportHeroAvatar->IsRunning());

    // The experience stays at the half set above, so the full bar can come only from the level
    // having reached the cap.
    hero.level = ShippedTables().evolveData.maxLevel[0];
    GameManager::ins->ChangeHeroInfor(hero);
    header.ShowUpdatePlayer();
    EXPECT_EQ(header.expBar->fillAmount, 1);
}

TEST_F(Shell, SettingsTakeEffectAtOnceAndSurviveARestart) {
    game.Tap("settingBtn");
    game.Wait(0.5f);
    EXPECT_FALSE(game.CanTap("gearBtn"));
    // A tap lands in the middle of the slider, which is why the music volume is expected at 0.5
    // after the restart.
    for (const char* button : {"soundBtn", "musicBtn", "pinkBtn", "normalPhoneBtn", "musicSlider"}) game.Tap(button);
    // The drag goes far past the left end, so the sound volume must stop at 0.
    game.Drag("soundSlider", {-900, 0});
    EXPECT_TRUE(AudioManager::instance->isMute);

    game.Relaunch();
    game.ClosePopups();
    const SaveState& save = *GameManager::ins;
    // In this order: sound off, music off, the colour of pinkBtn, and the flag that normalPhoneBtn
    // leaves set to true.
    EXPECT_EQ(std::tuple(save.isSoundOn, save.isMusicOn, save.colorCharacter, save.isIphoneX),
              std::tuple(0, 0, 3, true));
    EXPECT_EQ(save.soundValue, 0);

    // The settings are opened over the gear page so that the Escape below can be seen to close
    // only the popup and leave that page up.
    game.Tap("gearBtn");
    game.Tap("settingBtn");
    const auto& settings = HeaderManager::ins->settingPopup->Get<SettingController>();
    EXPECT_NEAR(settings.musicSlider->Value(), 0.5f, 0.01f);
    EXPECT_LT(settings.musicSlider->opacity, 1) << "a silenced channel's slider is dimmed";
    EXPECT_EQ(settings.selectedIm->object.Parent()->name, "pinkBtn");

    EXPECT_EQ(settings.soundBtn->icon->GetPicture(), &FindPicture("ui/icons#sound_off"));
    // The channel is switched on again here, but its volume is still 0 from the drag before the
    // restart, so the icon must stay the silent one until the slider moves up.
    game.Tap("soundBtn");
    EXPECT_EQ(settings.soundBtn->icon->GetPicture(), &FindPicture("ui/icons#sound_off"))
        << "switched on, but turned all the way down";
    game.Drag("soundSlider", {900, 0});
    EXPECT_EQ(settings.soundBtn->icon->GetPicture(), &FindPicture("ui/icons#sound_on"));

    PressEscape();
    EXPECT_FALSE(settings.IsRunning());
    EXPECT_THAT(ShownParts(), Contains("gearUI"));
}

TEST_F(Shell, TheNoticeOfTheStoreButtonsHidesNoWordOfTheSettings) {
    game.Tap("settingBtn");
    game.Wait(0.5f);
    for (const char* button : {"rateBtn", "moreBtn"}) {
        game.Tap(button);
        // The notice needs a moment to appear, and the check must run while it still stands over
        // the settings.
        game.Wait(0.3f);
        EXPECT_THAT(WordsUnderTheToast(*HeaderManager::ins->settingPopup), ElementsAre()) << button;
    }
}

TEST_F(Shell, APopupClosesOnceEvenInAPauseAndOpensWholeAgain) {
    Popup& popup = AddPopup(*UIController::ins, "popup", {500, 300}, "TITLE");
    int closed = 0;
    // Closing takes half a second, and the callback that counts it runs when the popup is done.
    popup.closeBtn->onClick.Set(&popup, [&] { popup.Close(0.5f, [&] { ++closed; }); });
    // With game time stopped, opening and closing must run on real time or the popup would never
    // finish either.
    SetTimeScale(0);
    // The second round shows that the fade of the first close leaves nothing behind: opacity must
    // be back at 1.
    for (const int round : {1, 2}) {
        popup.Show();
        game.Wait(0.5f);
        EXPECT_EQ(popup.opacity, 1);
        PressEscape();
        // PressEscape waits 0.1 s, so the second press comes while the half-second close is still
        // running. It must not count as another close.
        PressEscape();
        game.Wait(1);
        EXPECT_EQ(closed, round);
        EXPECT_FALSE(popup.IsRunning());
    }
}

TEST_F(Shell, TheLoadingOverlayBlocksTheMenuAndRunsItsTwoStepsInOrder) {
    LoadingScreen& screen = *LoadingScreen::ins;
    Names steps;
    // Each step writes down the percentage shown and whether the overlay is still up at that
    // moment.
    const auto note = [&] {
        steps.push_back(screen.valueTxt->GetText() + (screen.IsRunning() ? " shown" : " hidden"));
    };
    screen.SetUpOnLoadCampaign(note, note);
    EXPECT_FALSE(game.CanTap("campaignBtn"));
    game.Wait(2.3f);
    // The first step runs behind the overlay at 85%, and the second only after the overlay has
    // gone.
    EXPECT_THAT(steps, ElementsAre("85% shown", "100% hidden"));

    // Both steps may be left empty, and the overlay must still go away by itself.
    screen.SetUpOnLoadCampaign({}, {});
    game.Wait(2.3f);
    EXPECT_TRUE(game.CanTap("campaignBtn"));
}

TEST_F(Shell, TheLoadersBarNeverMovesBack) {
    LoadingScreen& screen = *LoadingScreen::ins;
    // The reports fall back once, from 0.45 to 0.1, which the bar must ignore.
    const float reports[] = {0.45f, 0.1f, 0.95f, 1};
    std::vector<float> fills;
    int loaded = 0;
    const auto loadSome = [&] {
        // The fill is read before each report is given, so it shows the effect of the one before.
        // A report of 0.45 fills half the bar, 0.1 leaves it there, and 0.95 already fills it.
        fills.push_back(screen.loadImage->fillAmount);
        // There are only four reports, so the loader must stop asking once it has been told 1.
        return reports[fills.size() - 1];
    };
    screen.SetUpOnLoadMainPageScreen(loadSome, [&] { ++loaded; });
    game.Wait(1);
    EXPECT_THAT(fills, ElementsAre(0, 0.5f, 0.5f, 1));
    EXPECT_EQ(loaded, 1);
}

TEST(ShellShapes, HomeButtonsFitEveryScreenAndTheNotchMovesOnlyAWideHeader) {
    // Each pair is a screen width and the distance the header moves for the notch; the two
    // narrower screens expect no movement.
    for (const auto& [width, shift] : {std::pair{960, 0.f}, {1280, 0.f}, {1560, 114.9f}, {1680, 152.4f}}) {
        Playtest game({.width = width});
        game.ClosePopups();
        // The position before any change is the reference for both rounds. Switching the notch off
        // again must bring the button back to exactly this place.
        const float plainX = HeaderManager::ins->avatarBtn->object.Position().x;
        for (const bool notch : {true, false}) {
            GameManager::ins->SetIsIphoneX(notch);
            PostEvent<EventID::OnChangeIphoneX>();
            EXPECT_NEAR(HeaderManager::ins->avatarBtn->object.Position().x - plainX, notch ? shift : 0, 0.1f);

            std::vector<Rect> taken;
            for (const Widget* widget : VisibleWidgets()) {
                if (!widget->blocksTouches || !dynamic_cast<const Button*>(widget)) continue;
                // Half a unit is taken off each side, so buttons that merely touch each other or
                // the screen's edge do not count as overlapping or sticking out.
                const Rect bounds = widget->ScreenBounds().Expanded(-0.5f);
                SCOPED_TRACE(widget->object.name + " at " + std::to_string(width));
                // A rectangle equals its intersection with the screen only when it lies wholly
                // inside it.
                EXPECT_EQ(bounds.Intersection(Rect::Centered({0, 0}, ScreenSize())), bounds);
                // Each button is compared with those already accepted, so every pair is tested
                // once.
                EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(bounds); }));
                taken.push_back(bounds);
            }
        }
    }
}

}  // namespace
}  // namespace ember
