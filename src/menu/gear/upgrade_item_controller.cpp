/*
 * Raises the level of one piece at a time for coins and shows its stats now and at the next level.
 * Only the p_index of the pick is kept, in itemIndex_, and the piece is looked up in the save
 * whenever it is needed. Toggle and UpgradeItem both end in ShowItem, which redraws the panel or
 * blanks it, and then raise onPicksChanged so that the list follows.
 */
#include "menu/gear/upgrade_item_controller.h"

#include "core/events/event_bus.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/tables/data_config.h"
#include "menu/common/cell_list.h"
#include "menu/common/flourish.h"
#include "menu/common/price.h"
#include "menu/gear/gear_stats.h"
#include "menu/gear/inventory_item_ui.h"

namespace ember {
namespace {

constexpr const char* kMaxLevelNotice = "Item level max!";
constexpr Vec2 kItemAt{0, 106};
constexpr float kPopSeconds = 0.25f;

bool IsMaxed(const PlayerItemInfor& piece) {
    // The comparison is not for equality, because a forged piece may start above the highest level
    // of its entry.
    return piece.levelUpCount >= DataConfig::Ins->itemData.Of(piece).maxLevelUpgrade;
}

UpgradeItemController::Row AddRow(Host parts, int line, std::string_view icon, std::string_view name) {
    Image& row = AddImage(parts, "row", Place::Center({0, -32.f - line * 52}, {404, 46}), theme::kWellFrame);
    AddImage(row, "arrow", Place::Right({-96, 0}, {20, 20}), "ui/icons#right", theme::kLilac);
    return {row, AddImage(row, "icon", Place::Left({12, 0}, {30, 30}), icon),
            AddText(row, "name", Place::Left({50, 0}, {120, 30}), name, theme::kCaption.Tint(theme::kMuted).Left()),
            AddText(row, "curValue", Place::Right({-124, 0}, {104, 32}), "", theme::kLabel.Right()),
            AddText(row, "nextValue", Place::Right({-8, 0}, {82, 32}), "", theme::kLabel.Tint(theme::kGreen).Left())};
}

}  // namespace

Pieces UpgradeItemController::Offered() const { return UpgradeList(GameManager::ins->playerItemInfors); }

void UpgradeItemController::Toggle(const PlayerItemInfor& piece) {
    // A finished piece is not taken, and the one picked before is let go: UPGRADE never spends on a piece that was not
    // the last tapped.
    if (IsMaxed(piece)) DataConfig::Toatse(kMaxLevelNotice);
    // A second tap on the picked piece lets it go.
    ShowItem(IsMaxed(piece) || Holds(piece.p_index) ? kEmptySlot : piece.p_index);
    onPicksChanged();
}

void UpgradeItemController::UpgradeItem() {
    const PlayerItemInfor* piece = GameManager::ins->OwnedItem(itemIndex_);
    // With nothing picked there is no piece, and the press ends here before any payment.
    if (!piece || !TryPay({DataConfig::Ins->itemData.Of(*piece).UpgradeCost(piece->levelUpCount)})) return;

    // The same pointer is read again below for the new level, so this call must raise the piece in
    // place and leave the pointer valid.
    GameManager::ins->UpgradeItem(*piece);
    upgradeFX->Play();
    PopIn(*upgradeItem, kPopSeconds);
    AudioManager::instance->PlayAudio(AudioType::upgrade_completed);
    if (IsMaxed(*piece)) DataConfig::Toatse(kMaxLevelNotice);
    // A piece that has just reached its highest level is let go, so the next press cannot pay for
    // it again.
    ShowItem(IsMaxed(*piece) ? kEmptySlot : itemIndex_);
    // UpgradeList sorts by star and kind, not by level, so the order still holds and the list need
    // not be dealt again.
    onPicksChanged();
    PostEvent<EventID::OnUpgradeItem>();
}

void UpgradeItemController::ShowItem(int p_index) {
    itemIndex_ = p_index;
    const PlayerItemInfor* piece = GameManager::ins->OwnedItem(p_index);
    upgradeItem->SetUp(piece);
    // kEmptySlot arrives here as well and relies on OwnedItem finding no piece for it.
    if (!piece) return ShowEmpty();

    const InvenItem& entry = DataConfig::Ins->itemData.Of(*piece);
    const int level = piece->levelUpCount;
    itemName->SetText(entry.itemName);
    levelRow.curValue->SetText("Lvl. " + std::to_string(level));
    // Toggle and UpgradeItem pass kEmptySlot for a finished piece, so the next level shown is one
    // that can be bought.
    levelRow.nextValue->SetNumber(level + 1);
    ShowPrice(*upgradeBtn, {entry.UpgradeCost(level)});

    const std::vector now = StatsOf(entry, level), next = StatsOf(entry, level + 1);
    // A weapon or an armor has one stat and hides the second row; a ring needs both. StatsOf must
    // not return more stats than there are rows, as the loop below does not check.
    for (size_t i = 0; i < statRows.size(); ++i) statRows[i].row->SetActive(i < now.size());
    for (size_t i = 0; i < now.size(); ++i) {
        statRows[i].icon->SetPicture(now[i].icon);
        statRows[i].name->SetText(now[i].name);
        statRows[i].curValue->SetText(now[i].value);
        statRows[i].nextValue->SetText(next[i].value);
    }
}

void UpgradeItemController::ShowEmpty() {
    itemName->SetText("");
    levelRow.curValue->SetText("Lvl. ???");
    levelRow.nextValue->SetText("Lvl. ???");
    // Only the values are blanked. The rows, icons and names stay as the last piece left them, so
    // after a ring both crit rows remain.
    for (const Row& stat : statRows) {
        stat.curValue->SetText("???");
        stat.nextValue->SetText("???");
    }
    ShowPrice(*upgradeBtn, {});
    upgradeBtn->opacity = kDimmed;
}

UpgradeItemController& AddUpgradePanel(Host parent) {
    Widget& parts = AddWorkbenchPanel(parent, "upgradePanel", "UPGRADE", "Pick a piece and raise its level with coins",
                                      theme::kBlue);
    auto& panel = parts.object.Parent()->Add<UpgradeItemController>();

    AddAmbience(parts, kItemAt, "ui/menu#rune_circle");
    panel.upgradeItem = AddGearSocket(parts, "upgradeItem", kItemAt, "ui/icons#plus");
    // Setting the frame once is enough, since SetUp does not touch the selection.
    panel.upgradeItem->SetSelected(true);
    // This cell shows the picked piece, so a tap on it reaches Toggle as a second tap and empties
    // the panel.
    panel.upgradeItem->onClick.Add(&panel, [&panel] { panel.Toggle(panel.upgradeItem->pInfor); });
    panel.itemName =
        AddText(parts, "itemName", Place::Center({0, 14}, {400, 36}), "", theme::kHeading.Size(28).Tint(theme::kGold));
    panel.levelRow = AddRow(parts, 0, "ui/icons#up", "Level");
    // These icons and names stand only until the first piece is shown; ShowItem then writes its
    // own.
    panel.statRows = {AddRow(parts, 1, "ui/icons#damage", "Damage"), AddRow(parts, 2, "ui/icons#hp", "Health")};
    panel.upgradeBtn =
        AddPriceButton(parts, "upgradeBtn", WorkbenchButton(), "ui/icons#coin", "0", "UPGRADE", ButtonStyle::Gold);
    panel.upgradeBtn->onClick.Add(&panel, &UpgradeItemController::UpgradeItem);
    panel.upgradeFX = AddWidget<Flourish>(parts, "upgradeFX", Place::Center(kItemAt, {0, 0}), "ui/menu#upgrade");
    return panel;
}

}  // namespace ember
