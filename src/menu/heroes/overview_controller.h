#pragma once

#include "core/save/save_records.h"
#include "core/screen/widgets.h"

namespace ember {

class CellList;
class CommonShardController;
class ComponetHeroController;
class ExpertControllerUI;
class HeroDisplay;
class InventoryItemUI;
class SelectedHeroController;
class ShowSkillInforController;
class TabStrip;

/// In the order of the strip. The first three are also the kinds of gear.
enum class TabType { Weapon, Armor, Ring, Other, Infor, Expert };

/// The hero overview, where the main hero is dressed, levelled and evolved. It remembers which tab and which item are
/// chosen, but keeps no copy of any record: every action reads the save, changes it, and redraws from it.
class OverviewController final : public Component {
public:
    Ref<HeroDisplay> display;
    Ref<TabStrip> tabs;
    Ref<CellList> content;
    Ref<Widget> bag, itemBtnGO, otherItemBtnGO;
    Ref<Text> itemNameTxt, itemInforTxt;
    Ref<ButtonVfx> equipBtn, unEquipBtn, useBtn;
    Ref<ShowSkillInforController> skillShowGO;
    Ref<ExpertControllerUI> expertPanel;
    Ref<SelectedHeroController> selectedHeroUI;
    Ref<ComponetHeroController> componentShard;
    Ref<CommonShardController> commonShardPanel;

    void OnCreate() override;
    void OnEnable() override { OnShowInEnable(); }
    void OnDisable() override;

    /// Starts afresh on the weapon tab.
    void OnShowInEnable();
    /// Does nothing for the tab that is open.
    void ShowPage(TabType tab);

    void Equip();
    void UnEquip();
    void UseOtherItem();
    void Evolve();

private:
    enum class Listing { Animated, AtOnce };

    static const PlayerHeroInfor& SelectedHero();
    bool IsOnGearTab() const { return tabType_ < TabType::Other; }

    void OpenTab(TabType tab, Listing listing);
    void ShowTab(Listing listing);
    /// After any change of the save.
    void Redraw();
    void OnChangeShowHero();

    // overview_gear.cpp
    void ShowInvenItem(Listing listing);
    void OnGearTapped(InventoryItemUI& cell);
    void ShowGearSelection();

    // overview_progress.cpp
    void ShowOtherItem(Listing listing);
    void ShowOtherSelection();
    void UseExp();

    TabType tabType_ = TabType::Weapon;
    int itemSelected_ = kEmptySlot;
    OtherItemType otherSelectedType_ = OtherItemType::Exp;
};

}  // namespace ember
