#pragma once

#include "core/save/save_enums.h"
#include "core/screen/buttons.h"
#include "menu/shell/page_interfaces.h"

namespace ember {

class CellList;
class ForgeItemController;
class InventoryItemUI;
class Workbench;

/// The gear screen: five tabs over three workshop panels, and the list of pieces that the open panel offers.
class GearUIController final : public Component, public IGearPage {
public:
    std::vector<Ref<ButtonVfx>> forgeBtns;  ///< In `InvenItemType` order.
    Ref<ButtonVfx> gearUpLevelBtn, sellBtn;
    Ref<ForgeItemController> forgePanel;
    Ref<Workbench> upgradePanel, sellPanel;
    Ref<CellList> content;

    void ShowForgePage(InvenItemType kind);
    void ShowGearUpPage() override { Open(*upgradePanel, *gearUpLevelBtn); }
    void ShowSellPage() { Open(*sellPanel, *sellBtn); }

    void OnCreate() override;
    void OnEnable() override { ShowForgePage(InvenItemType::Weapon); }
    void OnDisable() override;

private:
    void Open(Workbench& panel, ButtonVfx& tab);
    void Close();
    void RestoreShowItem();
    void Dress(InventoryItemUI& cell, int p_index) const;

    Ref<Workbench> panel_;
    Ref<ButtonVfx> tab_;
};

}  // namespace ember
