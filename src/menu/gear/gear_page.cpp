/*
 * Builds the widgets of the gear screen and hands their references to one GearUIController, which
 * runs them from then on. The tabs lie in a strip across the top; below it the list of pieces
 * takes the right 58 % and the workshop panels the left 42 %. The tab actions only call the
 * controller, which opens the matching panel and fills the list.
 */
#include "menu/gear/gear_page.h"

#include "core/pools/templates.h"
#include "core/pools/ui_item_type.h"
#include "menu/common/cell_list.h"
#include "menu/common/shares.h"
#include "menu/gear/forge_item_controller.h"
#include "menu/gear/gear_stats.h"
#include "menu/gear/gear_ui_controller.h"
#include "menu/gear/inventory_item_ui.h"
#include "menu/gear/sell_item_controller.h"
#include "menu/gear/upgrade_item_controller.h"

namespace ember {
namespace {

constexpr float kTabHeight = 62, kGap = 10;
// The width of a column follows from this, so it must equal the number of addTab calls below.
constexpr int kTabCount = 5;
constexpr float kPanelShare = 0.42f;

void AddTabs(Host area, GearUIController& gear) {
    Widget& strip = AddWidget(area, "tabs", Place::TopBand(kTabHeight));
    int added = 0;
    // Each call takes the next column, so the order of the calls is the order of the tabs on
    // screen.
    const auto addTab = [&](std::string name, std::string_view text, std::string_view icon, Action open) -> ButtonVfx& {
        ButtonVfx& tab = AddTab(strip, std::move(name), share::Column(added++, kTabCount, kGap), text, icon);
        tab.onClick.Add(&gear, std::move(open));
        return tab;
    };
    // ShowForgePage finds its button with the kind as an index into forgeBtns, so these tabs must
    // be added in the order of the enum.
    const auto addForgeTab = [&](std::string name, std::string_view text, InvenItemType kind) {
        gear.forgeBtns.emplace_back(
            addTab(std::move(name), text, KindIcon(kind), [&gear, kind] { gear.ShowForgePage(kind); }));
    };
    addForgeTab("weaponBtn", "WEAPON", InvenItemType::Weapon);
    addForgeTab("armorBtn", "ARMOR", InvenItemType::Armor);
    addForgeTab("ringBtn", "RING", InvenItemType::Ring);
    gear.gearUpLevelBtn = addTab("gearUpLevelBtn", "UPGRADE", "ui/icons#up", [&gear] { gear.ShowGearUpPage(); });
    gear.sellBtn = addTab("sellBtn", "SELL", "ui/icons#bag", [&gear] { gear.ShowSellPage(); });
}

}  // namespace

void BuildGearPage(Object& page) {
    // Both the gear list and the sell tray ask for cells of this type, so the template has to be
    // registered before either is filled.
    Templates::Add(UiItemType::InvenItem,
                   [](Object& cell) { cell.Add<InventoryItemUI>(Place::Sized(kCellSize, kCellSize)); });

    Widget& area = AddWidget(page, "area", theme::BesideLeftColumn());
    auto& gear = page.Add<GearUIController>();
    AddTabs(area, gear);

    // The top inset is the strip's height plus the gap, 62 + 10 = 72.
    Widget& body = AddWidget(area, "body", Place::Inset(0, kTabHeight + kGap, 0, 0));
    Image& bag = AddPanel(body, "bag", share::Right(1 - kPanelShare, kGap));
    gear.content = AddWidget<CellList>(bag, "gearList", Place::Fill(6));
    gear.content->waitItemTime = 0.03f;
    // Worn pieces may be missing from a list, so the hint speaks of spare ones.
    gear.content->SetEmptyHint("No spare gear of this kind.\nGear drops in fights and comes out of chests.",
                               "items/loot#chest_closed");

    Widget& bench = AddWidget(body, "bench", share::Left(kPanelShare, kGap));
    // The three panels share one place on the bench; the controller shows a panel when it opens it
    // and hides it on closing. Its OnCreate subscribes to all three, so these references must be
    // set by the time that runs.
    gear.forgePanel = AddForgePanel(bench);
    gear.upgradePanel = AddUpgradePanel(bench);
    gear.sellPanel = AddSellPanel(bench);
}

}  // namespace ember
