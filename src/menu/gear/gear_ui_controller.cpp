/*
 * Keeps one workshop panel open at a time and shows the pieces it offers. Open closes the old
 * panel, clears the new one and deals its list; a tap on a cell goes to the panel's Toggle. The
 * panel answers with onListChanged, which deals the list anew, or onPicksChanged, which only
 * refreshes the marks.
 */
#include "menu/gear/gear_ui_controller.h"

#include "core/pools/ui_item_type.h"
#include "core/save/game_manager.h"
#include "menu/common/cell_list.h"
#include "menu/gear/forge_item_controller.h"
#include "menu/gear/inventory_item_ui.h"

namespace ember {

void GearUIController::OnCreate() {
    for (Workbench* panel : std::array<Workbench*, 3>{forgePanel.Get(), upgradePanel.Get(), sellPanel.Get()}) {
        panel->onListChanged.Add(this, &GearUIController::RestoreShowItem);
        panel->onPicksChanged.Add(this, [this] {
            for (InventoryItemUI* cell : content->Cells<InventoryItemUI>()) {
                const int p_index = cell->pInfor.p_index;
                // Only cells that are marked now or should be marked can have changed, so the rest
                // are left alone.
                if (cell->selection->object.ActiveSelf() || panel_->Holds(p_index)) Dress(*cell, p_index);
            }
        });
    }
}

void GearUIController::OnDisable() { Close(); }

void GearUIController::ShowForgePage(InvenItemType kind) {
    // The kind is set before Open, which already asks the panel for its pieces.
    forgePanel->curType = kind;
    Open(*forgePanel, *forgeBtns.at(static_cast<size_t>(kind)));
}

void GearUIController::Open(Workbench& panel, ButtonVfx& tab) {
    Close();
    panel_ = panel;
    tab_ = tab;
    tab.SetSelected(true);
    panel.object.Show();
    panel.Clear();
    RestoreShowItem();
}

void GearUIController::Close() {
    // Nothing is open before the first Open or after a Close, and both Open and OnDisable may call
    // in that state.
    if (!panel_) return;
    content->Clear();
    tab_->SetSelected(false);
    panel_->Clear();
    panel_->object.Hide();
    panel_ = nullptr;
}

void GearUIController::RestoreShowItem() {
    const Pieces pieces = panel_->Offered();
    // The pieces are captured by value, so the deal does not depend on this call's local list.
    content->Deal(UiItemType::InvenItem, static_cast<int>(pieces.size()), [this, pieces](Object& dealt, int index) {
        auto& cell = dealt.Get<InventoryItemUI>();
        Dress(cell, pieces[index].p_index);
        // A copy, since the tap may hand this very cell to another piece.
        cell.onClick.Set(this, [this, &cell] { panel_->Toggle(PlayerItemInfor(cell.pInfor)); });
    });
}

void GearUIController::Dress(InventoryItemUI& cell, int p_index) const {
    // The piece is looked up in the save again, so a cell shows its current level, and hides if
    // the piece is gone.
    cell.SetUp(GameManager::ins->OwnedItem(p_index));
    cell.ShowWorn(cell.pInfor.isEquipment);
    cell.SetSelected(panel_->Holds(p_index), /*ticked=*/true);
}

}  // namespace ember
