/*
 * Builds a reward tile and reveals it, either at once or in steps: frame, then icon, then amount.
 * Both ways begin with Fill, which wipes what the last item left, as a tile may be used again. The
 * timers and tweens of a reveal all belong to reveal_, so one CancelTimers stops the whole chain,
 * including the call that would start the next tile.
 */
#include "modes/rewards/drop_item_ui.h"

#include <algorithm>
#include <utility>

#include "core/pools/templates.h"
#include "core/pools/ui_item_type.h"
#include "core/screen/widgets.h"
#include "core/services/audio_manager.h"
#include "core/tables/tables.h"
#include "engine/render/effect.h"
#include "engine/ui/button.h"

namespace ember {
namespace {

constexpr float kPooledSize = 104;
constexpr float kPopSeconds = 0.16f;
constexpr float kValueDelay = 0.05f;
constexpr float kNextTileDelay = 0.35f;
constexpr float kIconPopScale = 1.5f;
// Set as on the gear page's tiles, a little larger for the larger tile.
constexpr float kStarInset = 8, kStarPitch = 22, kStarSize = 24;
// The name stands just above the tile, as wide as it needs.
constexpr float kTagHeight = 38, kTagGap = 6, kTagPadding = 14, kWidestTag = 360;

}  // namespace

DropItemUI::DropItemUI(const Place& place) : Widget(place) {
    frameIcon_ = AddImage(object, "frameIcon", Place::Fill());
    itemIcon_ = AddImage(frameIcon_, "itemIcon", Place::Inset(13, 9, 13, 17));
    valueTxt_ = AddText(frameIcon_, "valueTxt", Place::BottomBand(30, 5, 11), "", theme::kOutlined.Size(25).Right());
    // Stars run rightwards from the lower left corner at x = 8, 30, 52 and so on; at 24 wide and
    // 22 apart, neighbours overlap by 2.
    for (size_t i = 0; i < stars_.size(); ++i) {
        const Vec2 corner{kStarInset + static_cast<float>(i) * kStarPitch, kStarInset};
        stars_[i] = AddImage(frameIcon_, "star", Place::BottomLeft(corner, {kStarSize, kStarSize}), "ui/icons#star");
    }
    sparkle_ = AddWidget(object, "sparkle");
    sparkle_->object.Add<Effect>("modes/results#tile").hideWhenDone = true;
    sparkle_->Hide();

    auto& feel = AddWidget<Button>(object, "feel", Place::Fill());
    feel.sinks = false;
    // Touch and mouse share one handler: a press or a pointer moving in shows the name, and moving
    // out hides it.
    feel.onDown.Add(this, &DropItemUI::ShowName);
    feel.onEnter.Add(this, &DropItemUI::ShowName);
    feel.onExit.Add(this, [this] { nameTag_->Hide(); });
    nameTag_ =
        AddPanel(object, "nameTag", Place::Top({0, kTagHeight + kTagGap}, {kWidestTag, kTagHeight}), theme::kWellFrame);
    nameTxt_ = AddText(nameTag_, "name", Place::Inset(kTagPadding, 0, kTagPadding, 0), "", theme::kCaption.Size(21));
    nameTag_->Hide();
}

// A tile hidden in mid-reveal must not call whenShown later, nor come back with its name still up.
void DropItemUI::OnDisable() {
    reveal_.CancelTimers();
    nameTag_->Hide();
}

void DropItemUI::ShowName() {
    if (nameTxt_->GetText().empty()) return;
    // The name is measured at the widest the tag may be, then the tag closes in around it.
    const auto place = [](float width) { return Place::Top({0, kTagHeight + kTagGap}, {width, kTagHeight}); };
    nameTag_->SetPlace(place(kWidestTag));
    // A name 200 wide gives a tag of 200 + 2 * 14 = 228; one of 350 would need 378 and is held to
    // 360.
    nameTag_->SetPlace(place(std::min(nameTxt_->TextSize().x + 2 * kTagPadding, kWidestTag)));
    nameTag_->Show();
}

void DropItemUI::SetUP(const DropItem& item, Action whenShown) {
    Fill(item);
    itemIcon_->Hide();
    valueTxt_->Hide();
    // The rest waits for the frame's pop, so whenShown comes about 0.16 + 0.35 = 0.51 s after this
    // call.
    Pop(*frameIcon_, 0).OnComplete([this, whenShown] { ShowDrop(whenShown); });
}

void DropItemUI::ShowNow(const DropItem& item) {
    Fill(item);
    itemIcon_->Show();
    valueTxt_->SetActive(item.value > 0);
}

void DropItemUI::Fill(const DropItem& item) {
    // Cancelled first, so that a reveal still running cannot alter the new item's tile.
    reveal_.CancelTimers();
    // An item without a frame of its own gets the first one in the item table.
    frameIcon_->SetPicture(item.frame.empty() ? ShippedTables().itemData.frameIcons.front() : item.frame);
    itemIcon_->SetPicture(item.icon);
    nameTxt_->SetText(item.name);
    nameTag_->Hide();
    valueTxt_->SetNumber(item.value);
    // With 2 stars, indices 0 and 1 are shown and the rest hidden. std::cmp_less compares by value
    // across signedness, so a negative count would show none.
    for (size_t i = 0; i < stars_.size(); ++i) stars_[i]->SetActive(std::cmp_less(i, item.stars));
    // A pop cancelled halfway leaves its part at an odd scale, and ShowNow plays no pop to correct
    // it.
    frameIcon_->object.SetLocalScale(1);
    itemIcon_->object.SetLocalScale(1);
    sparkle_->Hide();
}

void DropItemUI::ShowDrop(Action whenShown) {
    AudioManager::instance->PlayAudio("reward");
    sparkle_->Show();
    itemIcon_->Show();
    // The icon shrinks into place from 1.5, where the frame grew from 0.
    Pop(*itemIcon_, kIconPopScale);
    reveal_.DelayedCall(kValueDelay, [this] { valueTxt_->Show(); });
    // Counted from the same moment as the amount's delay, so the next tile starts 0.3 s after the
    // amount appears.
    if (whenShown) reveal_.DelayedCall(kNextTileDelay, std::move(whenShown));
}

Tween DropItemUI::Pop(Widget& part, float fromScale) {
    part.object.SetLocalScale(fromScale);
    // Real time lets the pop play on while game time is slowed or stopped.
    return reveal_.ScaleTo(part.object, {1, 1}, kPopSeconds).SetEase(Ease::OutBack).SetRealTime();
}

void RegisterRewardTile() {
    Templates::Add(UiItemType::DropItem,
                   [](Object& cell) { cell.Add<DropItemUI>(Place::Sized(kPooledSize, kPooledSize)); });
}

}  // namespace ember
