#pragma once

#include "engine/base/ease.h"
#include "modes/rewards/rewards.h"

namespace ember {

class Json;

/// The wheel's sectors, clockwise from the top.
EMBER_ENUM(SpinPrize, FewCoins, Shards, Gear, ManyCoins, Bundle, ExpCards, Gems, GearSet)

struct LuckyItem {
    SpinPrize itemID{};
    float probality = 0;
};

struct LuckyWheelData {
    std::vector<LuckyItem> luckyItems;
    std::vector<float> itemProbalities;  ///< The weights of the gear stars, from the lowest.
    int maxShard = 9;                    ///< How many kinds of hero shard it pays, from the first.
    float timeInSpine = 2;
    Ease ease = Ease::OutCubic;
};

inline constexpr int kCalendarDays = 15;

/// One day of the calendar: `drop.value` coins, gems, or else items of `otherType`.
struct DailyData {
    OtherItemType otherType{};
    DropItem drop;
    bool isCoin = false;
    bool isGem = false;
};

struct DailyGiftData {
    std::vector<DailyData> dailyData;

    /// The calendar starts over after its last day.
    const DailyData& AfterGifts(int giftsTaken) const { return dailyData[giftsTaken % kCalendarDays]; }
};

void Read(const Json& json, LuckyWheelData& wheel);
void Read(const Json& json, DailyGiftData& calendar);

// Read and checked on first use.
const LuckyWheelData& ShippedWheel();
const DailyGiftData& ShippedCalendar();

}  // namespace ember
