/*
 * Collects up to three copies of one catalogue entry, previews the piece they would make, and
 * trades them and some coins for it. Toggle edits picks_, and ShowPicks redraws the sockets,
 * preview, stats and price from it, so a change of the picks must be followed by ShowPicks.
 * ForgeItem writes the whole trade to the save at once; PlayForging then animates it from the
 * copies still in picks_. Restore ends the run by emptying the panel and asking for a fresh list.
 */
#include "menu/gear/forge_item_controller.h"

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

constexpr float kPickPitch = 124, kPickY = 130;
constexpr Vec2 kResultAt{0, -4};
constexpr float kPreviewOpacity = 0.7f;

// In step with the hammer of the effect "ui/menu#forge".
constexpr float kMeltSeconds = 0.24f, kHammerSeconds = 0.3f, kAdmireSeconds = 1;
constexpr float kResultPopSeconds = 0.35f, kResultScale = 1.25f;

// Index 1 sits in the middle, so indices 0, 1 and 2 land at x = -124, 0 and 124. The row is
// centred only for three picks.
Vec2 PickAt(int index) { return {(index - 1) * kPickPitch, kPickY}; }

}  // namespace

// The sequence is killed first, because its steps move and fade the same cells that ShowPicks puts
// back. Listeners are not told: a caller that needs the list dealt again raises onListChanged
// itself, as Restore does.
void ForgeItemController::Clear() {
    forging_.Kill();
    forgeFx->Hide();
    picks_.clear();
    ShowPicks();
}

Pieces ForgeItemController::Offered() const {
    Pieces pieces = ForgeList(GameManager::ins->playerItemInfors, curType);
    // All picks share one index, so comparing with the first is enough. The picked pieces pass the
    // filter too and stay in the list, where a second tap can take them out.
    if (!picks_.empty()) std::erase_if(pieces, [this](const auto& piece) { return piece.index != picks_[0].index; });
    return pieces;
}

bool ForgeItemController::Holds(int p_index) const {
    return std::ranges::count(picks_, p_index, &PlayerItemInfor::p_index) > 0;
}

void ForgeItemController::Toggle(const PlayerItemInfor& piece) {
    if (forging_.IsActive()) return;
    const bool wasEmpty = picks_.empty();
    // A piece already picked is taken out; otherwise it is added while there is room. A fourth
    // piece changes nothing.
    if (std::erase(picks_, piece) == 0 && std::ssize(picks_) < kForgePicks) picks_.push_back(piece);
    ShowPicks();
    // Offered depends on the picks only through the first one's index, so the list has to be dealt
    // again just when the picks start or stop being empty. In between, a refresh of the marks is
    // enough.
    if (wasEmpty || picks_.empty()) return onListChanged();
    onPicksChanged();
}

void ForgeItemController::ForgeItem() {
    const InvenItemData& catalogue = DataConfig::Ins->itemData;
    const auto result = ForgeResult(picks_, catalogue);
    // A press with too few picks, or with pieces of the last star, empties the panel. A press
    // during the animation lands here as well and cuts it short, which loses nothing because the
    // save already holds the result.
    if (!result || std::ssize(picks_) < kForgePicks || forging_.IsActive()) return Restore();

    const InvenItem& entry = catalogue.Of(*result);
    // Payment is the last condition and comes before any change to the save. If it fails, the
    // picks stay where they are.
    if (!TryPay({entry.upgradeStarCost})) return;

    GameManager& save = *GameManager::ins;
    save.AddNewInvenItemHasLevl(entry, result->levelUpCount);
    // picks_ holds copies, so their type and p_index can still be matched against the hero slots
    // after the pieces have left the save.
    save.RemoveListItem(picks_);
    auto heroes = save.playerHeroInfor;
    // ForgeList offers worn pieces too, so a hero may still refer to one that was just melted. The
    // slots are emptied in a copy of the heroes, which is then handed back whole.
    EmptySlotsOf(picks_, heroes);
    save.SetPlayerHeroInfor(std::move(heroes));

    PlayForging();
    PostEvent<EventID::OnForgeItem>();
}

void ForgeItemController::ShowPicks() {
    for (int i = 0; i < kForgePicks; ++i) {
        InventoryItemUI& cell = *selectedItems[i];
        cell.SetUp(i < std::ssize(picks_) ? &picks_[i] : nullptr);
        // This has to follow SetUp, which hides the worn mark.
        cell.ShowWorn(cell.pInfor.isEquipment);
        // Position and opacity are what the melt animation changes and SetUp leaves alone, so they
        // are reset here for the next picks.
        cell.SetAnchoredPosition({0, 0});
        cell.opacity = 1;
    }

    const InvenItemData& catalogue = DataConfig::Ins->itemData;
    // One pick is enough for a result, so the preview appears at once, and its level is worked out
    // anew from the credit of however many pieces are picked.
    const auto result = ForgeResult(picks_, catalogue);
    const InvenItem* entry = result ? &catalogue.Of(*result) : nullptr;
    // The pop of a finished forge is started from a callback and is not part of forging_, so
    // killing the sequence does not stop it. Without this it could go on scaling the preview after
    // the reset.
    KillTweensOf(upgradeItem->object);
    upgradeItem->object.SetLocalScale(1);
    upgradeItem->SetUp(result ? &*result : nullptr);
    upgradeItem->opacity = kPreviewOpacity;
    // The forge refuses pieces of the last star; without a word, the empty preview and the dimmed button would look
    // like a fault.
    const bool isAtTheTop = !picks_.empty() && !entry;
    ItemNameText->SetText(entry ? entry->itemName : isAtTheTop ? "Highest star" : "");
    statsTxt->SetText(entry ? StatLine(*entry, result->levelUpCount) : isAtTheTop ? "It cannot be forged further" : "");
    ShowPrice(*forgeBtn, {entry ? entry->upgradeStarCost : 0});
    // Dimming is only a look; ForgeItem makes the same checks itself.
    if (!entry || std::ssize(picks_) < kForgePicks) forgeBtn->opacity = kDimmed;
}

void ForgeItemController::PlayForging() {
    AudioManager::instance->PlayAudio("forge");
    forgeFx->Play();
    const auto melt = [this](float progress) {
        for (int i = 0; i < kForgePicks; ++i) {
            // Each cell moves relative to its own socket, so the offset is the way from the socket
            // to the result. For the first cell it ends at (0, -4) - (-124, 130) = (124, -134).
            selectedItems[i]->SetAnchoredPosition((kResultAt - PickAt(i)) * progress);
            selectedItems[i]->opacity = 1 - progress * progress;
        }
    };
    forging_ = StartSequence();
    // The cells melt for 0.24 s, the result pops after the hammer at 0.54 s, and Restore runs one
    // second later, at 1.54 s.
    forging_.Append(TweenProgress(kMeltSeconds, melt).SetEase(Ease::InQuad))
        .AppendInterval(kHammerSeconds)
        .AppendCallback([this] {
            AudioManager::instance->PlayAudio(AudioType::upgrade_completed);
            upgradeItem->opacity = 1;
            PopIn(*upgradeItem, kResultPopSeconds, kResultScale);
        })
        .AppendInterval(kAdmireSeconds)
        .OnComplete([this] { Restore(); });
}

void ForgeItemController::Restore() {
    // Clear comes first, since the listener calls Offered, which would still filter by the old
    // picks.
    Clear();
    onListChanged();
}

ForgeItemController& AddForgePanel(Host parent) {
    Widget& parts = AddWorkbenchPanel(parent, "forgePanel", "FORGE", "Three identical pieces make one of the next star",
                                      theme::kEmber);
    auto& forge = parts.object.Parent()->Add<ForgeItemController>();

    AddImage(parts, "channels", Place::Center({0, 64}, {0, 0}), "ui/workshop#channels");
    AddImage(parts, "anvil", Place::Center({0, -108}, {0, 0}), "ui/workshop#anvil");
    AddAmbience(parts, {0, -70}, "ui/menu#embers");
    forge.upgradeItem = AddGearSocket(parts, "upgradeItem", kResultAt, "ui/icons#question");
    forge.upgradeItem->blocksTouches = false;
    // ShowPicks and the melt index selectedItems up to kForgePicks, so exactly that many cells
    // must be added, in the order of PickAt.
    for (int i = 0; i < kForgePicks; ++i) {
        InventoryItemUI& cell =
            AddGearSocket(parts, "selectedItem" + std::to_string(i + 1), PickAt(i), "ui/icons#plus");
        // The piece is copied because Toggle leads to ShowPicks, which may write another piece
        // into this very cell while the reference is still in use.
        cell.onClick.Add(&forge, [&forge, &cell] { forge.Toggle(PlayerItemInfor(cell.pInfor)); });
        forge.selectedItems.emplace_back(cell);
    }
    forge.ItemNameText =
        AddText(parts, "ItemNameText", Place::BottomBand(34, 118, 12), "", theme::kHeading.Size(28).Tint(theme::kGold));
    forge.statsTxt = AddText(parts, "statsTxt", Place::BottomBand(26, 92, 12), "", theme::kOutlined.Size(20));
    forge.forgeBtn =
        AddPriceButton(parts, "forgeBtn", WorkbenchButton(), "ui/icons#coin", "0", "FORGE", ButtonStyle::Gold);
    forge.forgeBtn->onClick.Add(&forge, &ForgeItemController::ForgeItem);
    forge.forgeFx = AddWidget<Flourish>(parts, "forgeFx", Place::Center(kResultAt, {0, 0}), "ui/menu#forge");
    return forge;
}

}  // namespace ember
