/*
 * Draws a whole batch of hero shards at once, then plays the reveal from that result, cell by
 * cell. CommonShard fills shards_, Reveal reads it across several waits, and Exchange books it in
 * the save and empties it. The buttons stay hidden until the reveal ends, so that a press cannot
 * swap the batch under the running routine. ClaimShard books and closes, while Continue books and
 * starts on the next batch.
 */
#include "menu/heroes/common_shard_controller.h"

#include <fmt/core.h>

#include "core/pools/poolers.h"
#include "core/pools/ui_item_type.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/tables/data_config.h"
#include "menu/common/cell_list.h"
#include "menu/heroes/other_item_ui.h"
#include "menu/heroes/progress_rules.h"

namespace ember {
namespace {

constexpr int kLargestBatch = 20;
// From this many shards on, the cells are split over two rows: 7 sit in one larger row, 8 in two
// rows of 4.
constexpr int kTwoRowsFrom = 8;
constexpr float kOneRowScale = 1.2f;
constexpr float kAppearSeconds = 0.1f, kNextSeconds = 0.15f;
constexpr float kButtonHeight = 68, kHintHeight = 26, kHintGap = 12;
// Each cell is one shard, so two of one hero are two cells; the count and the name under it say so.
constexpr std::string_view kOneShard = "+1";
constexpr float kRowOffset = 66;

int RandomShardsHeld() { return GameManager::ins->GetCountOtherItem(OtherItemType::RandomShard); }

}  // namespace

void CommonShardController::Open() {
    popup->Show();
    CommonShard();
}

void CommonShardController::ClaimShard() {
    Exchange();
    popup->Close();
}

void CommonShardController::Continue() {
    // Booking has to come first: CommonShard overwrites shards_ and counts the random shards still
    // held.
    Exchange();
    CommonShard();
}

void CommonShardController::CommonShard() {
    // The cells are pooled, so those of the last batch would otherwise stay in the rows beside the
    // new ones.
    UIItemPooller::ins->HideAllItem(UiItemType::CommonShardItem);
    claimBtn->Hide();
    twoBtnGO->Hide();
    // The outcome is settled here, before anything moves on screen. With 45 held, the batches are
    // 20, 20 and 5.
    shards_ = GetShard(std::min(RandomShardsHeld(), kLargestBatch), DataConfig::Ins->evolveData, Rng());
    StartRoutine(Reveal());
}

Routine CommonShardController::Reveal() {
    const int count = std::ssize(shards_);
    const bool isOneRow = count < kTwoRowsFrom;
    for (int i = 0; i < count; ++i) {
        // Integer division gives the odd cell to the bottom row: of 9 cells, 4 go on top and 5
        // below.
        Layout& row = isOneRow ? *centerReward : i < count / 2 ? *topReward : *botReward;
        auto& cell = UIItemPooller::ins->GetObject<OtherItemUI>(UiItemType::CommonShardItem, row.object);
        cell.blocksTouches = false;
        cell.SetUp(OtherItemType::RandomShard);
        // The pop lasts as long as both waits together, 0.25 seconds, so the face changes from
        // random to real while the cell is still growing. A full batch of 20 takes about 5
        // seconds.
        PopIn(cell, kAppearSeconds + kNextSeconds, isOneRow ? kOneRowScale : 1);
        co_await RealSeconds{kAppearSeconds};
        cell.SetUp(shards_[i]);
        cell.label->SetText(kOneShard);
        AudioManager::instance->PlayAudio("gem");
        co_await RealSeconds{kNextSeconds};
    }
    // This batch has not been paid for yet, so the save still counts it and it has to be
    // subtracted.
    const int left = RandomShardsHeld() - count;
    claimBtn->SetActive(left <= 0);
    twoBtnGO->SetActive(left > 0);
    // Two ways out of one popup need telling apart: one of them keeps it open.
    moreTxt->SetText(fmt::format("CONTINUE keeps these and turns over the next {}", std::min(left, kLargestBatch)));
}

void CommonShardController::Exchange() {
    GameManager::ins->UpdateOtherItemValue(OtherItemType::RandomShard, -std::ssize(shards_));
    // The payment above must read the size before this line empties the list. Once emptied, a
    // second call would take and give nothing.
    for (const OtherItemType shard : std::exchange(shards_, {})) GameManager::ins->UpdateOtherItemValue(shard, 1);
    AudioManager::instance->PlayAudio("claim");
    onClaimed();
}

CommonShardController& AddRandomShardPopup(Host page) {
    Popup& popup = AddPopup(page, "commonShardPanel", {1120, 490}, "RANDOM SHARDS");
    popup.closeBtn->Hide();  // Leaving without a claim would be a free second roll.
    auto& panel = popup.object.Add<CommonShardController>();
    panel.popup = popup;

    constexpr float kBelowTray = kButtonHeight + kHintGap + kHintHeight + kHintGap;
    Image& tray = AddImage(popup.content, "tray", Place::Inset(0, 4, 0, kBelowTray), theme::kWellFrame);
    AddWash(tray, "glow", Place::Fill(4), "ui/frames#glow", theme::kEdge);
    const auto addRow = [&](std::string name, float y, float gap) -> Layout& {
        return AddLayout(tray, std::move(name), Place::Center({0, y}, {1040, kCellSize}), Flow::Row(gap));
    };
    // Cells are lifted a little so that the names beneath them stay in the tray.
    panel.centerReward = addRow("centerReward", 12, 34);
    panel.topReward = addRow("topReward", kRowOffset + 12, 10);
    panel.botReward = addRow("botReward", -kRowOffset + 12, 10);

    const auto action = [](float x) { return Place::Bottom({x, 0}, {240, kButtonHeight}); };
    panel.claimBtn = AddButton(popup.content, "claimBtn", action(0), "CLAIM", ButtonStyle::Gold);
    panel.twoBtnGO = AddWidget(popup.content, "twoBtnGO");
    // Both claim buttons share the Escape key and the handler, as Reveal shows either claimBtn or
    // twoBtnGO, never both.
    for (ButtonVfx* claim : {panel.claimBtn.Get(), &AddButton(panel.twoBtnGO, "claim2Btn", action(-130), "CLAIM")}) {
        claim->keys = {Key::Escape};
        claim->onClick.Add(&panel, &CommonShardController::ClaimShard);
    }
    AddButton(panel.twoBtnGO, "continueBtn", action(130), "CONTINUE", ButtonStyle::Gold)
        .onClick.Add(&panel, &CommonShardController::Continue);
    panel.moreTxt = AddText(panel.twoBtnGO, "moreTxt", Place::BottomBand(kHintHeight, kButtonHeight + kHintGap), "",
                            theme::kCaption.Tint(theme::kMuted));
    return panel;
}

}  // namespace ember
