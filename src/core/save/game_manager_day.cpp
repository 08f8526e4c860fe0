// The parts of GameManager that go by the clock: the game day and the coins earned while away.

#include <algorithm>
#include <utility>

#include "core/save/game_manager.h"
#include "core/save/save_keys.h"
#include "core/tables/tables.h"
#include "engine/platform/preferences.h"

namespace ember {
namespace {

constexpr LocalTime kLongestPaidAbsence = 9 * kSecondsPerHour;
constexpr float kOfflineCoinsPerSecond = 0.1f;

const char* KeyOf(DailyCounter counter) { return key::kDailyCounters[static_cast<size_t>(counter)]; }

}  // namespace

bool GameManager::CheckIsNewDay() {
    if (dayStart_ && Now() < *dayStart_) {
        // The clock was put back past the day's start. The day goes on from now, or none would come until the clock
        // caught up again, which after a clock once far ahead could be months.
        dayStart_ = Now();
        if (prefs_->GetString(key::kLastTime) != key::kNoTime)
            prefs_->SetString(key::kLastTime, FormatTimeStamp(Now()));
        return false;
    }
    if (dayStart_ && Now() - *dayStart_ < kSecondsPerDay) return false;
    BeginDay();
    prefs_->SetString(key::kLastTime, FormatTimeStamp(*dayStart_));
    return true;
}

void GameManager::BeginDay() {
    dayStart_ = Now();
    {
        const Preferences::Batch batch(*prefs_);
        for (const char* counter : key::kDailyCounters) prefs_->SetInt(counter, 0);
        SetFreeReward(0, key::kNoTime);
        SetLuckySpineFreeCount(kFreeSpinsPerDay);
        SetLuckySpineVideoCount(kVideoSpinsPerDay);
        SetIsCurrentDayGetGift(true);
    }
    SetP_Quest(tables_.questData.quests);
}

const std::vector<Quest>& GameManager::P_Quest() {
    CheckIsNewDay();
    return playerQuest;
}

int GameManager::DailyCount(DailyCounter counter) const { return prefs_->GetInt(KeyOf(counter)); }
void GameManager::SetDailyCount(DailyCounter counter, int count) { prefs_->SetInt(KeyOf(counter), count); }

void GameManager::SetLuckySpineVideoCount(int spins) { prefs_->SetInt(key::kVideoSpins, luckySpineVideoCount = spins); }
void GameManager::SetLuckySpineFreeCount(int spins) { prefs_->SetInt(key::kFreeSpins, luckySpineFreeCount = spins); }
void GameManager::SetDailyDayGet(int giftsTaken) { prefs_->SetInt(key::kDailyGiftCount, dailyGiftDayGet = giftsTaken); }

void GameManager::SetIsCurrentDayGetGift(bool canGet) {
    prefs_->SetInt(key::kDailyGiftTaken, !(isCanGetDailyGift = canGet));
}

void GameManager::SetFreeReward(int count, std::string time) {
    prefs_->SetInt(key::kFreeRewardCount, freeRewardCount = count);
    prefs_->SetString(key::kFreeRewardTime, freeRewardTime = std::move(time));
}

void GameManager::TakeFreeChest(int gems) {
    const Preferences::Batch batch(*prefs_);
    AddGems(gems);
    SetFreeReward(freeRewardCount + 1, FormatTimeStamp(Now()));
}

void GameManager::CountOfflineCoins() {
    const std::optional<LocalTime> left = ParseTimeStamp(prefs_->GetString(key::kTimeOffline));
    offlineOwed_ = prefs_->GetInt(key::kTimeOfflineOwed);
    coinGetOffline = 0;
    if (!left) return;
    if (Now() < *left) return StampTimeAway();

    // What the clock was put back by, it runs over again: that span is no time away, and is paid for only once.
    const LocalTime away = std::min(Now() - *left, kLongestPaidAbsence);
    const LocalTime owed = std::min<LocalTime>(away, offlineOwed_);
    offlineOwed_ -= static_cast<int>(owed);
    coinGetOffline = static_cast<int>(static_cast<float>(away - owed) * kOfflineCoinsPerSecond);
}

void GameManager::StampTimeAway() {
    const std::optional<LocalTime> left = ParseTimeStamp(prefs_->GetString(key::kTimeOffline));
    // The span by which the clock was put back is owed by the next time away, up to all that one absence can pay:
    // without it, putting the clock back and then forward again would pay for the same hours twice.
    if (left && Now() < *left) {
        offlineOwed_ = static_cast<int>(std::min<LocalTime>(offlineOwed_ + (*left - Now()), kLongestPaidAbsence));
    }
    const Preferences::Batch batch(*prefs_);
    prefs_->SetString(key::kTimeOffline, FormatTimeStamp(Now()));
    prefs_->SetInt(key::kTimeOfflineOwed, offlineOwed_);
}

void GameManager::CollectOfflineCoins() {
    const Preferences::Batch batch(*prefs_);
    AddCoins(std::exchange(coinGetOffline, 0));
    StampTimeAway();
}

void GameManager::OnQuit() {
    // A launch that never got as far as the save must not use up the time away.
    if (ins == this) StampTimeAway();
}

}  // namespace ember
