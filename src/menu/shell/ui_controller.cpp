/*
 * Switches the menu's pages. Buttons and events call the Show methods, which mostly end in
 * ShowPage, ShowBesideColumn or ShowOverHome. The first two begin with HideAll, so they need not
 * know what was open, while ShowOverHome only replaces the centre of a home page already showing.
 * All three point the header's back button home. OnStart binds through the widget references, so
 * they must be filled before it runs.
 */
#include "menu/shell/ui_controller.h"

#include "core/events/event_bus.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/tables/data_config.h"
#include "menu/shell/header_manager.h"
#include "modes/boss/boss_selection_manager.h"

namespace ember {

void UIController::OnStart() {
    ins = this;
    current = this;
    RegisterListeners();

    questbtn->onClick.Add(this, &UIController::ShowDailyQuest);
    spellBtn->onClick.Add(this, &UIController::ShowSpellUI);
    storeBtn->onClick.Add(this, &UIController::ShowStore);
    overViewBtn->onClick.Add(this, &UIController::ShowOverviewUI);
    gearBtn->onClick.Add(this, &UIController::ShowGearUI);
    campaignBtn->onClick.Add(this, &UIController::ShowCampaign);
    bossBtn->onClick.Add(this, &UIController::ShowBossMode);
    luckySpineBtn->onClick.Add(this, &UIController::ShowPackShardShop);
    fullHeroBtn->onClick.Add(this, &UIController::ShowFullHeroPack);
    towerBtn->onClick.Add(this, &UIController::ShowTowerUI);
}

void UIController::RegisterListeners() {
    using enum EventID;
    // These events hide the menu's root and OnShowMainMenu brings it back, so that listener has to
    // stay registered while the menu is hidden.
    RegisterListener(this, {OnLoadNewCampaign, OnLoadNewBossMode, OnLoadNewDefenseMode, OnTryGame},
                     [this] { object.Hide(); });
    RegisterListener<MoveToBossMode>(this, [this] { ShowBossMode(); });
    RegisterListener<MoveToUpgradeItem>(this, [this] { ShowUpgradeUI(); });
    RegisterListener<MoveToForgeItem>(this, [this] { ShowGearUI(); });
    RegisterListener<MoveToOpenFreeChest>(this, [this] { ShowIAPFreeOpen(); });
    RegisterListener<MoveToCampainMode>(this, [this] { ShowCampainMode(); });
    RegisterListener<MoveToSpells>(this, [this] { ShowSpellUI(); });
    RegisterListener<OnShowMainMenu>(this, [this] {
        AudioManager::instance->PlayMusic(MusicType::HomeMusic);
        ShowHomePage();
    });
    // Counts add up until the overview is opened: posts of 2 and then 3 show 5.
    RegisterListener<OnPostNoti>(this, [this](int count) { notiGO->SetCount(notiCount += count); });
}

void UIController::HideAll() {
    // The home page stays shown behind every page; the parts listed below are what changes in
    // front of it.
    homePageUI->Show();
    for (const Ref<Object>& part : {headerUI, leftUI, centerUI, overviewUI, gearUI, spellUI, dailyGiftUI, dailyQuestUI,
                                    storeUI, campaignModeUI, bossModeUI, defenseModeUI}) {
        part->Hide();
    }
    // Takes back the style that ShowBesideColumn gives the button of the open page.
    for (const Ref<ButtonVfx>& button : {overViewBtn, gearBtn, spellBtn}) button->SetStyle(ButtonStyle::Dark);
}

void UIController::ShowHomePage() {
    HideAll();
    object.Show();
    for (const Ref<Object>& part : {headerUI, leftUI, centerUI}) part->Show();
    HeaderManager::ins->HideBackBtn();
}

void UIController::ShowStore() {
    ShowPage(*storeUI);
    Store().MoveScroller(0);
}

void UIController::ShowHerosShop() {
    ShowStore();
    Store().ShowHerosShop();
}

void UIController::ShowOverviewUI() {
    // Opening the overview counts as seeing the rewards, so the total and the badge go back to
    // zero together.
    notiGO->SetCount(notiCount = 0);
    ShowBesideColumn(*overviewUI, *overViewBtn);
}

void UIController::ShowUpgradeUI() {
    ShowGearUI();
    gearUI->Get<IGearPage>().ShowGearUpPage();
}

void UIController::ShowIAPFreeOpen() {
    ShowStore();
    Store().ShowPackShop();
}

void UIController::ShowCampainMode() {
    // An event can ask for this from another page, and ShowOverHome relies on the header and left
    // column that ShowHomePage puts up.
    ShowHomePage();
    ShowCampaign();
}

void UIController::ShowBossMode() {
    ShowHomePage();
    // A saved level of 9 gives the message and leaves the player on the home page; 10 opens the
    // mode.
    if (GameManager::ins->maxCampaignLevelPass < kBossModeGate)
        return DataConfig::Toatse("Complete Stage 1 to unlock!");
    ShowOverHome(*bossModeUI);
    // Set after ShowOverHome, whose own back action goes straight home. Here the boss page hides
    // itself first, and home is shown from its callback.
    HeaderManager::ins->SetBack([this] { bossModeUI->Get<BossSelectionManager>().Hide([this] { ShowHomePage(); }); });
}

void UIController::ShowTowerUI() {
    if (GameManager::ins->maxCampaignLevelPass < kDefenseModeGate) {
        return DataConfig::Toatse("Complete Stage 1 - 5 To Unlock!");
    }
    ShowOverHome(*defenseModeUI);
}

void UIController::ShowPage(Object& page) {
    HideAll();
    headerUI->Show();
    page.Show();
    SetBackToHome();
}

void UIController::ShowBesideColumn(Object& page, ButtonVfx& itsButton) {
    ShowPage(page);
    leftUI->Show();
    // Must follow ShowPage, because HideAll inside it turns all three column buttons dark.
    itsButton.SetStyle(ButtonStyle::Plain);
    itsButton.label->color = theme::kGreen;
}

void UIController::ShowOverHome(Object& page) {
    centerUI->Hide();
    page.Show();
    SetBackToHome();
}

void UIController::SetBackToHome() {
    HeaderManager::ins->SetBack([this] { ShowHomePage(); });
}

}  // namespace ember
