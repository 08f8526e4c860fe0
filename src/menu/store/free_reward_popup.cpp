/*
 * Builds one reward popup, keeps it in `ins` and reuses it for each payout. ShowFreeOrBuyItem
 * grants the rewards and passes their tiles to SetUP, which reopens the popup and deals them.
 * BuildFreeRewardPopup has to run before the first payout.
 */
#include "menu/store/free_reward_popup.h"

#include "core/save/game_manager.h"
#include "core/screen/key_cap.h"
#include "core/screen/widgets.h"
#include "engine/base/fatal.h"
#include "engine/render/effect.h"
#include "modes/rewards/reward_board.h"

namespace ember {

static constexpr float kFirstTileDelay = 0.15f;

FreeRewardPopup::FreeRewardPopup(Popup& popup) : popup_(popup) {
    ins = this;
    const Widget& page = *popup.content;
    Widget& light = AddWidget(page, "light", Place::Top({0, -76}, {0, 0}));
    light.object.Add<Effect>("effects/common#radiance");
    light.object.SetLocalScale(0.8f);
    Image& chest = AddImage(page, "chest", Place::Top({0, 4}, {170, 150}), "items/loot#chest_open");
    AddWidget(chest, "sparkles").object.Add<Effect>("effects/common#sparkles");
    board_ = AddWidget<RewardBoard>(page, "board", Place::BottomBand(152, 86));
    ButtonVfx& ok = AddButton(page, "okBtn", Place::Bottom({0, 0}, {240, 70}), "OK", ButtonStyle::Gold);
    GiveKey(ok, Key::Return);
    ok.onClick.Add(this, [this] { popup_.Close(); });
}

void FreeRewardPopup::SetUP(std::vector<DropItem> drops) {
    if (drops.empty()) Fatal("the reward popup needs at least one drop");
    popup_.Hide();  // It may still be fading from the last time.
    popup_.Show();
    board_->Deal(std::move(drops), kFirstTileDelay);
}

void BuildFreeRewardPopup(Object& menu) {
    Popup& popup = AddPopup(menu, "freePopup", {600, 484}, "REWARDS");
    // The component keeps a reference to the popup, and sits on that popup's own object.
    popup.object.Add<FreeRewardPopup>(popup);
}

void ShowFreeOrBuyItem(const Rewards& rewards) {
    // Granted before anything is shown, so the payout does not wait for the player to close the
    // popup.
    rewards.Grant(*GameManager::ins);
    FreeRewardPopup::ins->SetUP(rewards.Tiles());
}

}  // namespace ember
