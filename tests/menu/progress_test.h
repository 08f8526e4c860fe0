#pragma once

#include <gmock/gmock.h>

#include "core/save/save_invariants.h"
#include "core/tables/tables.h"
#include "engine/ui/text.h"
#include "menu/common/cell_list.h"
#include "menu/gear/inventory_item_ui.h"
#include "menu/shell/ui_controller.h"
#include "support/game_test.h"

namespace ember {

/// The menu of a player who is given things to spend. Whatever a test does, the save must stay sound.
class ProgressTest : public GameTest {
protected:
    static constexpr float kRich = 1'000'000;

    void TearDown() override { EXPECT_THAT(BrokenInvariants(Save(), tables), testing::IsEmpty()); }

    static const PlayerHeroInfor& Main() { return *Save().HeroIn(HeroEquipState::MainHero); }
    static void EditMain(const std::function<void(PlayerHeroInfor&)>& edit) {
        PlayerHeroInfor hero = Main();
        edit(hero);
        Save().ChangeHeroInfor(hero);
    }

    const InvenItem& Entry(InvenItemType kind, int star) const {
        return tables.itemData.items[CatalogueIndex(kind, star)];
    }
    /// Returns the piece's own number.
    int Give(InvenItemType kind, int star, int level = 0) {
        Save().AddNewInvenItemHasLevl(Entry(kind, star), level);
        return Save().playerItemInfors.back().p_index;
    }

    /// Taps each in turn, and lets what it starts come to rest.
    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            game.Tap(name);
            game.Wait(0.7f);
        }
    }

    /// Taps the first visible widget of that name that `isWanted`.
    void TapWhere(std::string_view name, const std::function<bool(Object&)>& isWanted) {
        const std::vector<Widget*> widgets = FindVisible(name);
        const auto found = std::ranges::find_if(widgets, [&](Widget* widget) { return isWanted(widget->object); });
        ASSERT_NE(found, widgets.end()) << "no such " << name;
        game.Tap(name, static_cast<int>(found - widgets.begin()) + 1);
    }
    void TapPiece(int p_index) {
        TapWhere("InvenItem", [=](Object& cell) { return cell.Get<InventoryItemUI>().pInfor.p_index == p_index; });
    }

    static std::string TextOf(std::string_view name) {
        return FindVisible(name).at(0)->object.FindInChildren<Text>()->GetText();
    }
    static CellList& List(std::string_view name) { return FindVisible(name).at(0)->object.Get<CellList>(); }
    static std::vector<int> Listed(std::string_view list) {
        std::vector<int> pieces;
        for (const InventoryItemUI* cell : List(list).Cells<InventoryItemUI>()) pieces.push_back(cell->pInfor.p_index);
        return pieces;
    }

    void RelaunchAndFight() {
        game.Relaunch();
        FightArena(game);
    }

    const Tables& tables = ShippedTables();
};

}  // namespace ember
