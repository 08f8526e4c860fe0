/*
 * Connects the overview's buttons, slots and popups to its actions, and decides how much is drawn
 * again after each. OpenTab picks the visible panels and then calls ShowTab to fill them, while
 * Redraw goes straight to ShowTab and so keeps the tab and the chosen item. OnCreate uses the
 * public refs, so they have to be filled before it runs.
 */
#include "menu/heroes/overview_controller.h"

#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "menu/common/cell_list.h"
#include "menu/gear/inventory_item_ui.h"
#include "menu/heroes/common_shard_controller.h"
#include "menu/heroes/componet_hero_controller.h"
#include "menu/heroes/expert_controller_ui.h"
#include "menu/heroes/hero_display.h"
#include "menu/heroes/progress_rules.h"
#include "menu/heroes/selected_hero_controller.h"
#include "menu/heroes/show_skill_infor_controller.h"
#include "menu/heroes/tab_strip.h"
#include "menu/shell/header_manager.h"

namespace ember {

void OverviewController::OnCreate() {
    equipBtn->onClick.Add(this, &OverviewController::Equip);
    unEquipBtn->onClick.Add(this, &OverviewController::UnEquip);
    useBtn->onClick.Add(this, &OverviewController::UseOtherItem);
    display->evolveBtn->onClick.Add(this, &OverviewController::Evolve);
    display->changeBtn->onClick.Add(this, &OverviewController::OnChangeShowHero);
    display->mainHeroBtn->onClick.Add(this, [this] { selectedHeroUI->Open(HeroEquipState::MainHero); });
    display->supportHeroBtn->onClick.Add(this, [this] { selectedHeroUI->Open(HeroEquipState::SupportHero); });
    for (const auto& slot : display->slots) slot->onClick.Add(this, [this, slot] { OnGearTapped(*slot); });

    selectedHeroUI->onChanged.Add(this, &OverviewController::Redraw);
    // A change redraws the open tab in place, whereas closing the popup starts over on the weapon
    // tab.
    selectedHeroUI->onClosing.Add(this, &OverviewController::OnShowInEnable);
    componentShard->onSummoned.Add(this, &OverviewController::Redraw);
    commonShardPanel->onClaimed.Add(this, &OverviewController::Redraw);
}

void OverviewController::OnDisable() { content->Clear(); }

const PlayerHeroInfor& OverviewController::SelectedHero() {
    // Needs a main hero in the save. AssignRole keeps to this by letting the main hero go just
    // through a swap.
    return *GameManager::ins->HeroIn(HeroEquipState::MainHero);
}

void OverviewController::OnShowInEnable() {
    // Nothing is drawn while the page is inactive; OnEnable comes back here when it is shown.
    if (!object.IsActive()) return;
    itemSelected_ = kEmptySlot;
    display->Redraw();
    OpenTab(TabType::Weapon, Listing::Animated);
}

void OverviewController::ShowPage(TabType tab) {
    if (tab == tabType_) return;
    // An empty bag chooses nothing new, so without this a piece from the former tab would stay
    // chosen in the footer.
    itemSelected_ = kEmptySlot;
    OpenTab(tab, Listing::Animated);
}

void OverviewController::OpenTab(TabType tab, Listing listing) {
    tabType_ = tab;
    tabs->Select(static_cast<int>(tab));
    content->Clear();
    // The gear tabs and Other share the bag, so this test relies on the order of TabType.
    bag->SetActive(tab <= TabType::Other);
    itemBtnGO->SetActive(IsOnGearTab());
    otherItemBtnGO->SetActive(tab == TabType::Other);
    skillShowGO->object.SetActive(tab == TabType::Infor);
    expertPanel->object.SetActive(tab == TabType::Expert);
    ShowTab(listing);
}

void OverviewController::ShowTab(Listing listing) {
    switch (tabType_) {
        case TabType::Other: ShowOtherItem(listing); break;
        case TabType::Infor: skillShowGO->SetUp(SelectedHero().type); break;
        case TabType::Expert: expertPanel->SetUp(SelectedHero().type); break;
        default: ShowInvenItem(listing);
    }
    // Off the gear tabs this just clears the marks on the hero's slots.
    ShowGearSelection();
}

void OverviewController::Redraw() {
    display->Redraw();
    ShowTab(Listing::AtOnce);
    HeaderManager::ins->ShowUpdatePlayer();
}

void OverviewController::OnChangeShowHero() {
    // With nobody to trade places with, the player is asked to choose a support hero instead.
    if (!GameManager::ins->HeroIn(HeroEquipState::SupportHero))
        return selectedHeroUI->Open(HeroEquipState::SupportHero);

    auto heroes = GameManager::ins->playerHeroInfor;
    AssignRole(heroes, SelectedHero().type, HeroEquipState::SupportHero);
    GameManager::ins->SetPlayerHeroInfor(std::move(heroes));
    AudioManager::instance->PlayAudio("swap");
    Redraw();
}

}  // namespace ember
