#pragma once

#include "menu/gear/workbench.h"

namespace ember {

class Flourish;
class InventoryItemUI;

/// The gear-up panel: raises one piece a level at a time for coins, and shows what the next level brings.
class UpgradeItemController final : public Workbench {
public:
    /// A value now and after the upgrade.
    struct Row {
        Ref<Image> row, icon;
        Ref<Text> name, curValue, nextValue;
    };

    Row levelRow;
    std::array<Row, 2> statRows;
    Ref<InventoryItemUI> upgradeItem;
    Ref<Text> itemName;
    Ref<ButtonVfx> upgradeBtn;
    Ref<Flourish> upgradeFX;

    void Clear() override { ShowItem(kEmptySlot); }
    Pieces Offered() const override;
    void Toggle(const PlayerItemInfor& piece) override;
    bool Holds(int p_index) const override { return p_index == itemIndex_; }

    void UpgradeItem();

private:
    void ShowItem(int p_index);
    void ShowEmpty();

    int itemIndex_ = kEmptySlot;
};

UpgradeItemController& AddUpgradePanel(Host parent);

}  // namespace ember
