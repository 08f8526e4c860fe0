/*
 * Works out from the save when the next free chest is due, then tells the view and, if there is a
 * wait, starts a countdown.
 */
#include "core/tables/data_config.h"

#include "core/save/game_manager.h"
#include "core/save/save_views.h"

namespace ember {

void DataConfig::OnStart() {
    Ins = this;
    CheckIsCanReward();
}

void DataConfig::OnGetReward() {
    if (!isCanGetReward) return;
    GameManager::ins->TakeFreeChest(kFreeChestGems);
    CheckIsCanReward();
    if (FreeChestView* view = FreeChestView::Current()) view->ShowFreeChestReward(kFreeChestGems);
}

void DataConfig::CheckIsCanReward() {
    countDown_.Kill();
    const std::optional<int> wait = SecondsToReward();
    // An empty wait is neither equal to 0 nor above it, so with no chests left today the badge
    // goes off and no timer starts.
    SetCanGetReward(wait == 0);
    if (wait > 0) countDown_ = Invoke(static_cast<float>(*wait), [this] { SetCanGetReward(true); });
}

std::optional<int> DataConfig::SecondsToReward() const {
    const GameManager& save = *GameManager::ins;
    // Also keeps the index below within secondToRewards, which is loaded with at least
    // kFreeChestsPerDay entries.
    if (save.freeRewardCount >= kFreeChestsPerDay) return std::nullopt;
    const std::optional<LocalTime> taken = ParseTimeStamp(save.freeRewardTime);
    if (!taken) return 0;
    // A clock that was set back costs one whole wait and no more.
    const LocalTime wait = tables.secondToRewards[save.freeRewardCount];
    // With a wait of 600 and 200 gone by, 400 remain.
    return static_cast<int>(std::clamp<LocalTime>(wait - (save.Now() - *taken), 0, wait));
}

void DataConfig::SetCanGetReward(bool canGet) {
    isCanGetReward = canGet;
    if (FreeChestView* view = FreeChestView::Current()) view->ShowFreeChestBadge(canGet);
}

void DataConfig::Toatse(const std::string& text) {
    if (ToastView* toast = ToastView::Current()) toast->Toatse(text);
}

}  // namespace ember
