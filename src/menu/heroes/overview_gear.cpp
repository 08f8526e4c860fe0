// The overview's three gear tabs and the hero's slots.

#include "core/pools/ui_item_type.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/tables/data_config.h"
#include "menu/common/cell_list.h"
#include "menu/common/price.h"
#include "menu/gear/gear_rules.h"
#include "menu/gear/gear_stats.h"
#include "menu/gear/inventory_item_ui.h"
#include "menu/heroes/hero_display.h"
#include "menu/heroes/overview_controller.h"
#include "menu/heroes/progress_rules.h"

namespace ember {
namespace {

constexpr float kSlotPopSeconds = 0.25f;

/// Applies `Wear` or `TakeOff` to the save.
bool ChangeHeroEquipment(PlayerHeroInfor hero, int p_index, decltype(Wear) change) {
    // The hero and the pieces are both copies, so a refused change leaves the save as it was. An
    // accepted one has to store both, because the hero's slot and the piece's `isEquipment` must
    // agree.
    Pieces owned = GameManager::ins->playerItemInfors;
    if (!change(hero, owned, p_index)) return false;
    GameManager::ins->ChangeHeroInfor(hero);
    GameManager::ins->SetPlayerItemInfor(std::move(owned));
    AudioManager::instance->PlayAudio(AudioType::Equip_Item);
    return true;
}

}  // namespace

void OverviewController::ShowInvenItem(Listing listing) {
    const Pieces pieces = BagList(GameManager::ins->playerItemInfors, static_cast<InvenItemType>(tabType_));
    const auto dress = [this, pieces](Object& listed, int index) {
        auto& cell = listed.Get<InventoryItemUI>();
        cell.SetUp(&pieces[index]);
        cell.SetSelected(cell.pInfor.p_index == itemSelected_);
        cell.onClick.Set(this, [this, &cell] { OnGearTapped(cell); });
    };
    content->SetEmptyHint("No spare gear of this kind.\nGear drops in fights and comes out of chests.",
                          "items/loot#chest_closed");
    // A rebuild at once keeps the choice, so a piece just put on or taken off stays chosen.
    if (listing == Listing::AtOnce) return content->Rebuild(UiItemType::InvenItem, std::ssize(pieces), dress);

    // Set before dealing, because `dress` compares each cell with it.
    if (!pieces.empty()) itemSelected_ = pieces.front().p_index;
    content->Deal(UiItemType::InvenItem, std::ssize(pieces), dress);
}

void OverviewController::OnGearTapped(InventoryItemUI& cell) {
    itemSelected_ = cell.pInfor.p_index;
    // Until CountTap returns true, a tap just chooses the piece. After that it also puts the piece
    // on or takes it off.
    if (!cell.CountTap()) return ShowGearSelection();
    cell.pInfor.isEquipment ? UnEquip() : Equip();
}

void OverviewController::ShowGearSelection() {
    const auto mark = [this](InventoryItemUI& cell) {
        cell.SetSelected(IsOnGearTab() && cell.pInfor.p_index == itemSelected_);
    };
    for (const auto& slot : display->slots) mark(*slot);
    if (!IsOnGearTab()) return;
    for (InventoryItemUI* cell : content->Cells<InventoryItemUI>()) mark(*cell);

    const PlayerItemInfor* piece = GameManager::ins->OwnedItem(itemSelected_);
    const InvenItem* entry = piece ? &DataConfig::Ins->itemData.Of(*piece) : nullptr;
    itemNameTxt->SetText(entry ? entry->itemName : "");
    itemInforTxt->SetText(entry ? StatLine(*entry, piece->levelUpCount) : "");
    // A piece worn by another hero dims both buttons: it is already in use, and it is not in this
    // hero's slot. Wear and TakeOff repeat these tests, so pressing a dimmed button changes
    // nothing.
    equipBtn->opacity = piece && !piece->isEquipment ? 1 : kDimmed;
    unEquipBtn->opacity = piece && SelectedHero().Slot(piece->type) == itemSelected_ ? 1 : kDimmed;
}

void OverviewController::Equip() {
    if (!ChangeHeroEquipment(SelectedHero(), itemSelected_, Wear)) return;
    Redraw();
    // Wear has succeeded, so the piece is known to exist. Its kind is also the index of its slot.
    PopIn(*display->slots[static_cast<size_t>(GameManager::ins->OwnedItem(itemSelected_)->type)], kSlotPopSeconds);
}

void OverviewController::UnEquip() {
    if (!ChangeHeroEquipment(SelectedHero(), itemSelected_, TakeOff)) return;
    display->Redraw();
    // A slot can be tapped from another tab, so this moves to the tab of the piece's kind. Calling
    // OpenTab directly leaves itemSelected_ alone, and EQUIP then acts on the same piece.
    OpenTab(static_cast<TabType>(GameManager::ins->OwnedItem(itemSelected_)->type), Listing::AtOnce);
}

}  // namespace ember
