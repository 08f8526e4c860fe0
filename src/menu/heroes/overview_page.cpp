/*
 * Lays out the hero overview and hands each widget to the OverviewController that drives it. The
 * hero display stands on the left, with the tab strip above a panel on the right. The bag, the
 * skill panel and the expert panel all live in that panel, and the controller shows the one that
 * suits the open tab. The popups go on the page itself. The controller's OnCreate connects to
 * these widgets, so all of its refs have to be filled before that runs.
 */
#include "menu/heroes/overview_page.h"

#include "core/pools/templates.h"
#include "core/pools/ui_item_type.h"
#include "menu/common/cell_list.h"
#include "menu/common/shares.h"
#include "menu/heroes/common_shard_controller.h"
#include "menu/heroes/componet_hero_controller.h"
#include "menu/heroes/expert_controller_ui.h"
#include "menu/heroes/expert_upgrade_ui.h"
#include "menu/heroes/hero_display.h"
#include "menu/heroes/other_item_ui.h"
#include "menu/heroes/overview_controller.h"
#include "menu/heroes/selected_hero_controller.h"
#include "menu/heroes/show_skill_infor_controller.h"
#include "menu/heroes/tab_strip.h"

namespace ember {
namespace {

// The tab and footer heights each serve twice, for the band itself and for the inset that keeps
// its neighbour clear. The panel, for one, starts 62 + 8 = 70 below the top.
constexpr float kGap = 12, kTabHeight = 62, kFooterHeight = 126;
constexpr float kDisplayShare = 0.51f;

struct TabLook {
    TabType tab;
    const char *name, *icon, *label;
};

// The rows must keep the order of TabType, because OpenTab selects a tab in the strip by its enum
// number.
constexpr TabLook kTabs[] = {{TabType::Weapon, "weaponBtn", "ui/icons#sword", "WEAPON"},
                             {TabType::Armor, "armorBtn", "ui/icons#armor", "ARMOR"},
                             {TabType::Ring, "ringBtn", "ui/icons#ring", "RING"},
                             {TabType::Other, "otherBtn", "ui/icons#bag", "OTHER"},
                             {TabType::Infor, "inforBtn", "ui/icons#info", "INFOR"},
                             {TabType::Expert, "thongThaoBtn", "ui/icons#crown", "EXPERT"}};

void AddBag(Host panel, OverviewController& overview) {
    Widget& bag = AddWidget(panel, "bag");
    overview.bag = bag;
    overview.content = AddWidget<CellList>(bag, "bagList", Place::Inset(4, 6, 4, kFooterHeight));

    Widget& footer = AddWidget(bag, "footer", Place::BottomBand(kFooterHeight, 0, 18));
    AddWash(footer, "rule", Place::TopBand(2), "ui/frames#rule", theme::kLilac);
    Widget& words = AddWidget(footer, "words", Place::TopBand(32, 8));
    overview.itemNameTxt =
        AddText(words, "itemNameTxt", share::Left(0.42f, 0), "", theme::kLabel.Tint(theme::kGold).Left());
    overview.itemInforTxt = AddText(words, "itemInforTxt", share::Right(0.58f, 0), "", theme::kLabel.Size(20).Right());

    // Both rows of buttons use this place, since OpenTab shows one for gear and the other for the
    // Other tab. USE takes the second of two columns, where EQUIP stands in its own row.
    const Place buttons = Place::BottomBand(64, 16);
    overview.itemBtnGO = AddWidget(footer, "itemBtnGO", buttons);
    overview.unEquipBtn = AddButton(overview.itemBtnGO, "unEquipBtn", share::Column(0, 2, kGap), "UNEQUIP");
    overview.equipBtn =
        AddButton(overview.itemBtnGO, "equipBtn", share::Column(1, 2, kGap), "EQUIP", ButtonStyle::Gold);
    overview.otherItemBtnGO = AddWidget(footer, "otherItemBtnGO", buttons);
    overview.useBtn = AddButton(overview.otherItemBtnGO, "useBtn", share::Column(1, 2, kGap), "USE", ButtonStyle::Gold);
}

}  // namespace

void BuildOverviewPage(Object& page) {
    // ShowOtherItem asks the list for cells by this key, so the template has to be registered
    // before that tab is first filled.
    Templates::Add(UiItemType::OtherItem,
                   [](Object& cell) { cell.Add<OtherItemUI>(Place::Sized(kCellSize, kCellSize)); });
    Templates::Add(UiItemType::CommonShardItem, [](Object& cell) {
        cell.Add<OtherItemUI>(Place::Sized(kCellSize, kCellSize), /*namesOwner=*/true);
    });

    // Added ahead of the widgets so that its refs can be filled as they are built.
    auto& overview = page.Add<OverviewController>();
    Widget& area = AddWidget(page, "area", theme::BesideLeftColumn());
    overview.display = AddHeroDisplay(area, share::Left(kDisplayShare, kGap));

    Widget& side = AddWidget(area, "side", share::Right(1 - kDisplayShare, kGap));
    overview.tabs = AddWidget<TabStrip>(side, "tabs", Place::TopBand(kTabHeight));
    for (const TabLook& look : kTabs) {
        ButtonVfx& tab = overview.tabs->AddIconTab(look.name, look.icon, look.label);
        // Holding `look` by reference is fine because kTabs has static storage. A local table
        // would be gone by the time a tab is pressed.
        tab.onClick.Add(&overview, [&overview, &look] { overview.ShowPage(look.tab); });
    }

    Image& panel = AddPanel(side, "panel", Place::Inset(0, kTabHeight + 8, 0, 0));
    AddBag(panel, overview);
    overview.skillShowGO = AddSkillInforPanel(panel);
    overview.expertPanel = AddExpertPanel(panel);

    // This popup belongs to the expert panel, so it can be set just after `expertPanel` is.
    overview.expertPanel->upgradeUI = AddExpertUpgradePopup(page);
    overview.selectedHeroUI = AddHeroListPopup(page);
    overview.componentShard = AddSummonPopup(page);
    overview.commonShardPanel = AddRandomShardPopup(page);
}

}  // namespace ember
