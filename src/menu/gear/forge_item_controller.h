#pragma once

#include "menu/gear/workbench.h"

namespace ember {

class Flourish;
class InventoryItemUI;

/// The forge: three pieces of one catalogue entry, and some coins, become one piece of the next star.
class ForgeItemController final : public Workbench {
public:
    InvenItemType curType = InvenItemType::Weapon;

    std::vector<Ref<InventoryItemUI>> selectedItems;
    Ref<InventoryItemUI> upgradeItem;  ///< Previews the result.
    Ref<Text> ItemNameText, statsTxt;
    Ref<ButtonVfx> forgeBtn;
    Ref<Flourish> forgeFx;

    void Clear() override;
    /// After the first pick, only pieces like it.
    Pieces Offered() const override;
    void Toggle(const PlayerItemInfor& piece) override;
    bool Holds(int p_index) const override;

    void ForgeItem();

private:
    void ShowPicks();
    void PlayForging();
    void Restore();

    Pieces picks_;
    /// Runs from a forge until the panel is emptied. The picks it shows no longer exist, so they cannot change.
    Sequence forging_;
};

ForgeItemController& AddForgePanel(Host parent);

}  // namespace ember
