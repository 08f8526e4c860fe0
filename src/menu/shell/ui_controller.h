#pragma once

#include "core/screen/widgets.h"
#include "menu/shell/page_interfaces.h"
#include "modes/rewards/store_front.h"

namespace ember {

/// The menu shell, on the menu's root: it switches the pages, keeps the modes locked until they are earned, counts new
/// rewards on a badge, and hides the whole menu for the length of a fight.
class UIController : public Component, public IStoreFront {
public:
    static inline Ref<UIController> ins;

    /// Campaign levels to pass first.
    static constexpr int kBossModeGate = 10;
    static constexpr int kDefenseModeGate = 5;

    Ref<Object> homePageUI, headerUI, leftUI, centerUI;
    Ref<Object> overviewUI, gearUI, spellUI, dailyQuestUI, dailyGiftUI, storeUI;
    Ref<Object> campaignModeUI, bossModeUI, defenseModeUI;
    Ref<Object> luckySpineUI, fullHeroUI;

    Ref<ButtonVfx> overViewBtn, gearBtn, spellBtn, questbtn, storeBtn;
    Ref<ButtonVfx> campaignBtn, bossBtn, towerBtn, luckySpineBtn, fullHeroBtn;
    Ref<ButtonVfx> offerBtn;  ///< Bound and dressed by the offers.

    Ref<Badge> notiGO;
    int notiCount = 0;

    void OnStart();

    void HideAll();
    void ShowHomePage();
    void ShowStore() override;
    void ShowHerosShop() override;
    void ShowOverviewUI();
    void ShowGearUI() { ShowBesideColumn(*gearUI, *gearBtn); }
    void ShowSpellUI() { ShowBesideColumn(*spellUI, *spellBtn); }
    void ShowDailyQuest() { ShowPage(*dailyQuestUI); }
    void ShowUpgradeUI();
    void ShowIAPFreeOpen();

    void ShowCampaign() { ShowOverHome(*campaignModeUI); }
    void ShowCampainMode();
    void ShowBossMode();
    void ShowTowerUI();

    void ShowDailyGift() { dailyGiftUI->Show(); }
    void ShowPackShardShop() { luckySpineUI->Show(); }
    void ShowFullHeroPack() { fullHeroUI->Show(); }

    IStorePage& Store() const { return storeUI->Get<IStorePage>(); }

private:
    void RegisterListeners();
    void ShowPage(Object& page);
    void ShowBesideColumn(Object& page, ButtonVfx& itsButton);
    void ShowOverHome(Object& page);
    void SetBackToHome();
};

}  // namespace ember
