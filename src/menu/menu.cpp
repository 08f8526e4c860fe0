/*
 * Assembles the whole menu under one root object and hands its parts to the UIController. The
 * order of building is also the order of depth, with later children in front: home page, header,
 * pages, popups, settings. It is an order of need too, since the popups take buttons that the home
 * page has made.
 */
#include "menu/menu.h"

#include "menu/daily/daily_gift_controller.h"
#include "menu/daily/daily_quest_controller.h"
#include "menu/daily/lucky_spine_controller.h"
#include "menu/daily/offline_counter_ui.h"
#include "menu/gear/gear_page.h"
#include "menu/heroes/overview_page.h"
#include "menu/shell/header_manager.h"
#include "menu/shell/home_page.h"
#include "menu/shell/rig_warmer.h"
#include "menu/shell/setting_controller.h"
#include "menu/shell/ui_controller.h"
#include "menu/spells/spell_page.h"
#include "menu/store/free_reward_popup.h"
#include "menu/store/full_pack_hero_controller.h"
#include "menu/store/pack_offer_panel.h"
#include "menu/store/show_buy_hero.h"
#include "menu/store/store_controller.h"
#include "modes/boss/boss_mode.h"
#include "modes/campaign/campaign_map.h"
#include "modes/defense/defense_mode_ui_manager.h"

namespace ember {
namespace {

/// A hidden widget that covers the screen, for `build` to fill. Pages lie in front of the header and the left column,
/// so that their own popups cover those too.
Object& AddPage(Object& root, std::string name, const Template& build = {}) {
    // Hidden before it is filled, so that a half-built page is never on view. Without a `build`
    // the page stays empty.
    Object& page = AddWidget(root, std::move(name)).object;
    page.Hide();
    if (build) build(page);
    return page;
}

// The pages are built once, here, and the shell keeps a handle to each one to show it later.
void AddPages(Object& root, UIController& ui) {
    ui.campaignModeUI = AddPage(root, "campaignModeUI", BuildCampaignMap);

    ui.bossModeUI = AddPage(root, "bossModeUI", BuildBossSelection);

    ui.defenseModeUI = AddPage(root, "defenseModeUI", BuildDefensePage);

    ui.overviewUI = AddPage(root, "overviewUI", BuildOverviewPage);

    ui.gearUI = AddPage(root, "gearUI", BuildGearPage);

    ui.spellUI = AddPage(root, "spellUI", BuildSpellPage);

    ui.dailyQuestUI = AddPage(root, "dailyQuestUI", BuildDailyQuestPage);

    ui.storeUI = AddPage(root, "storeUI", BuildStorePage);
}

void AddPopups(Object& root, UIController& ui) {
    // BuildHomePage must have set luckySpineBtn by now, and offerBtn for the offers below, because
    // both are dereferenced here.
    ui.luckySpineUI = BuildLuckySpine(root, *ui.luckySpineBtn).object;

    ui.fullHeroUI = BuildFullHeroPopup(root);

    ui.dailyGiftUI = BuildDailyGift(root).object;
    BuildOfflineCounter(root);

    BuildOffers(root, *ui.offerBtn);

    // In front of whatever may pay out.
    BuildHeroBoughtPopup(root);
    BuildFreeRewardPopup(root);
}

}  // namespace

UIController& BuildMenu(Object& root) {
    MakeCanvas(root, CanvasLayer::Menu).blocksTouches = true;
    // Added ahead of the builders, as those for the home page, the pages and the popups write into
    // it.
    auto& ui = root.Add<UIController>();
    root.Add<RigWarmer>();
    BuildHomePage(ui);
    HeaderManager& header = BuildHeader(root);
    ui.headerUI = header.object;
    AddPages(root, ui);
    AddPopups(root, ui);
    // Built last, so the settings lie in front of everything else. The header's settings button
    // shows this object, so the handle must be set before a click can come.
    header.settingPopup = BuildSettings(root).object;
    return ui;
}

}  // namespace ember
