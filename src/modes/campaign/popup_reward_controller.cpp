/*
 * Fills the star chest popup and carries out the claim. `ShowReward` keeps a copy of the chest,
 * paints it and opens the popup; `Reward` claims through the save, marks the copy as taken,
 * repaints and signals `onClaimed`.
 */
#include "modes/campaign/popup_reward_controller.h"

#include <fmt/core.h>

#include "core/save/game_manager.h"
#include "core/screen/widgets.h"
#include "core/services/audio_manager.h"
#include "engine/render/effect.h"
#include "modes/rewards/reward_board.h"

namespace ember {
namespace {

constexpr float kFadeAfterClaim = 1;
constexpr float kRefusedOpacity = 0.5f;

}  // namespace

PopupRewardController::PopupRewardController(Popup& popup) : popup_(popup) {
    const Widget& page = *popup.content;
    AddWash(page, "glow", Place::Top({0, 50}, {380, 260}), "ui/frames#glow", theme::kGold.WithAlpha(0.35f)).additive =
        1;
    chestIm_ = AddImage(page, "chest", Place::Top({0, -4}, {160, 146}));
    hint_ = AddText(page, "hint", Place::TopBand(34, 152), "", theme::kLabel.Size(26));
    content_ = AddWidget<RewardBoard>(page, "board", Place::BottomBand(140, 86));
    claimBtn_ = AddButton(page, "claimBtn", Place::Bottom({0, 0}, {240, 70}), "CLAIM", ButtonStyle::Gold);
    claimBtn_->onClick.Add(this, &PopupRewardController::Reward);
    fx_ = AddWidget(chestIm_, "fx");
    fx_->object.Add<Effect>("modes/results#chest");
}

void PopupRewardController::ShowReward(const StarChest& chest) {
    chest_ = chest;
    // Clears the burst left from an earlier claim, so that it shows only when a chest is opened.
    fx_->Hide();
    ShowState();
    popup_.Show();
    content_->Deal(chest.rewards.Tiles());
}

void PopupRewardController::ShowState() {
    chestIm_->SetPicture(chest_.isTaken ? "items/loot#chest_open" : "items/loot#chest_closed");
    // The button is only dimmed, not disabled; `Reward` does the refusing.
    claimBtn_->opacity = chest_.CanClaim() ? 1 : kRefusedOpacity;
    hint_->SetText(chest_.isTaken ? "Claimed!"
                                  : fmt::format("Earn <color=#ffc94d>{}</color> stars in stage {}", chest_.maxStar,
                                                chest_.stage + 1));
}

void PopupRewardController::Reward() {
    if (!chest_.CanClaim()) return;
    ClaimNextChest(*GameManager::ins, chest_.mode, chest_.stage);
    // The copy does not follow the save. Marking it opens the chest in the picture and turns away
    // further presses during the one-second fade.
    chest_.isTaken = true;
    ShowState();
    fx_->Show();
    AudioManager::instance->PlayAudio("unlock");
    // Sent after the save has changed, because the map answers by reading the next chest from it.
    onClaimed();
    popup_.Close(kFadeAfterClaim);
}

}  // namespace ember
