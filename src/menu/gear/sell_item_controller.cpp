/*
 * Gathers spare pieces in a tray and sells them together. items_ holds copies of the chosen
 * pieces, the tray shows a cell for them, and the total on the button is worked out from items_
 * after each change. Toggle serves taps in both the list and the tray. Sell pays, removes the
 * pieces from the save, then empties the tray and has the list dealt again.
 */
#include "menu/gear/sell_item_controller.h"

#include "core/pools/ui_item_type.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/tables/data_config.h"
#include "menu/common/cell_list.h"
#include "menu/common/flourish.h"
#include "menu/common/price.h"
#include "menu/gear/inventory_item_ui.h"

namespace ember {

constexpr float kPopSeconds = 0.15f;

void SellItemController::Clear() {
    items_.clear();
    content->Clear();
    ShowTotal();
}

Pieces SellItemController::Offered() const { return SellList(GameManager::ins->playerItemInfors); }

bool SellItemController::Holds(int p_index) const {
    return std::ranges::count(items_, p_index, &PlayerItemInfor::p_index) > 0;
}

void SellItemController::Toggle(const PlayerItemInfor& piece) {
    Holds(piece.p_index) ? RemoveSellItem(piece) : AddSellItem(piece);
    ShowTotal();
    // The offered list does not depend on what is in the tray, so only its marks need a refresh.
    onPicksChanged();
}

void SellItemController::Sell() {
    if (items_.empty()) return;
    // The total is worked out from items_, so the payment has to come before Clear.
    GameManager::ins->AddCoins(static_cast<float>(CoinGet()));
    // No hero slot needs emptying here, unlike in the forge, because SellList leaves out worn
    // pieces.
    GameManager::ins->RemoveListItem(items_);
    AudioManager::instance->PlayAudio("coins");
    sellFx->Play();
    Clear();
    onListChanged();
}

void SellItemController::AddSellItem(const PlayerItemInfor& piece) {
    items_.push_back(piece);
    auto& cell = content->Append(UiItemType::InvenItem, kPopSeconds).Get<InventoryItemUI>();
    cell.SetUp(&piece);
    cell.SetSelected(true);
    // A tap in the tray goes through the same Toggle, which finds the piece held and takes it out.
    cell.onClick.Set(this, [this, &cell] { Toggle(cell.pInfor); });
    content->SetNormalizedPosition(1);
}

// The piece is taken by value, since a tap in the tray passes the cell's own pInfor, and the cells
// are changed while it is still compared.
void SellItemController::RemoveSellItem(PlayerItemInfor piece) {
    std::erase(items_, piece);
    for (InventoryItemUI* cell : content->Cells<InventoryItemUI>()) cell->SetActive(cell->pInfor != piece);
    if (items_.empty()) content->Clear();
}

std::int64_t SellItemController::CoinGet() const {
    // A single price may be as high as 2147483647, so two such pieces would already overflow an
    // int.
    std::int64_t coins = 0;
    for (const auto& piece : items_) coins += GetCoinFromItem(DataConfig::Ins->itemData.Of(piece), piece.levelUpCount);
    return coins;
}

void SellItemController::ShowTotal() {
    sellbtn->label->SetText("+" + std::to_string(CoinGet()));
    sellbtn->opacity = items_.empty() ? kDimmed : 1;
}

SellItemController& AddSellPanel(Host parent) {
    Widget& parts = AddWorkbenchPanel(parent, "sellPanel", "SELL", "Turn spare gear into coins", theme::kGold);
    // The controller sits on the parent of parts, the object that the gear screen shows and hides.
    auto& panel = parts.object.Parent()->Add<SellItemController>();

    Image& tray = AddImage(parts, "tray", Place::Inset(10, 88, 10, 100), theme::kWellFrame);
    AddImage(tray, "coins", Place::Bottom({0, 16}, {170, 140}), "items/loot#coins4", kWhite.WithAlpha(0.2f));
    panel.content = AddWidget<CellList>(tray, "sellList", Place::Fill(3));
    panel.content->SetEmptyHint("Tap the pieces you want to sell.");
    panel.sellbtn =
        AddPriceButton(parts, "sellbtn", WorkbenchButton(), "ui/icons#coin", "+0", "SELL", ButtonStyle::Gold);
    panel.sellbtn->onClick.Add(&panel, &SellItemController::Sell);
    panel.sellFx = AddWidget<Flourish>(parts, "sellFx", Place::Bottom({0, 90}, {0, 0}), "ui/menu#sell");
    return panel;
}

}  // namespace ember
