/*
 * Moves a manual clock between launches, and sometimes during one, to see when a new day starts
 * and what time away earns. Relaunch stamps the quit time before moving the clock, while Launch
 * alone leaves no stamp. Most tests first use up the day and then ask whether its values are fresh
 * again.
 */
#include "core/save/save_fixture.h"
#include "core/save/save_keys.h"
#include "core/tables/data_config.h"

namespace ember {
namespace {

class DayTest : public SaveTest {
protected:
    // Moves each value that ExpectFreshDay reads away from its fresh one, so a used day cannot
    // pass for a new one.
    void UseUpTheDay() {
        auto quests = save->P_Quest();
        quests[0].state = QuestState::Claimed;
        save->SetP_Quest(quests);
        save->SetDailyCount(DailyCounter::ForgeCount, 2);
        save->TakeFreeChest(5);
        save->SetLuckySpineFreeCount(0);
        save->SetLuckySpineVideoCount(1);
        save->SetIsCurrentDayGetGift(false);
    }

    void ExpectFreshDay(bool isFresh) {
        EXPECT_EQ(save->P_Quest() == tables.questData.quests, isFresh);
        EXPECT_EQ(save->DailyCount(DailyCounter::ForgeCount), isFresh ? 0 : 2);
        EXPECT_EQ(save->freeRewardCount, isFresh ? 0 : 1);
        EXPECT_EQ(save->freeRewardTime == "None", isFresh);
        EXPECT_EQ(save->luckySpineFreeCount, isFresh ? 1 : 0);
        EXPECT_EQ(save->luckySpineVideoCount, isFresh ? 4 : 1);
        EXPECT_EQ(save->isCanGetDailyGift, isFresh);
    }
};

TEST_F(DayTest, TheFirstDayLastsUntilTheSecondLaunchAndEveryLaterOneExactly24Hours) {
    UseUpTheDay();
    save->SetDailyDayGet(1);
    clock.Advance(5 * kSecondsPerHour);
    ExpectFreshDay(false);
    Relaunch();
    ExpectFreshDay(true);
    UseUpTheDay();
    // One second short of 24 hours keeps the day, and the one second of the next launch ends it.
    Relaunch(kSecondsPerDay - 1);
    ExpectFreshDay(false);
    Relaunch(1);
    ExpectFreshDay(true);
    // The gift's day number is not among the things a day resets: the 1 set at the start outlives
    // two new days.
    EXPECT_EQ(save->dailyGiftDayGet, 1);
}

TEST_F(DayTest, AClockOnceFarAheadLetsTheDaysGoOnWhenPutRightWithoutAGiftForIt) {
    constexpr LocalTime kFarAhead = 400 * kSecondsPerDay;
    Relaunch(kFarAhead);
    UseUpTheDay();
    Relaunch(-kFarAhead);
    ExpectFreshDay(false);
    // The stamp from 400 days ahead must not hold the days up. One day after the clock is put
    // right is enough for a fresh one.
    for (const LocalTime later : {kSecondsPerDay, kSecondsPerDay, 30 * kSecondsPerDay}) {
        Relaunch(later);
        ExpectFreshDay(true);
        UseUpTheDay();
    }
}

TEST_F(DayTest, ADayCanEndWhileTheGameRunsButNotBySettingTheClockBack) {
    Relaunch();
    UseUpTheDay();
    Relaunch(-3 * kSecondsPerDay);
    ExpectFreshDay(false);
    // Three days back and four forward end one whole day past the start, and the day turns with no
    // launch in between.
    clock.Advance(4 * kSecondsPerDay);
    ExpectFreshDay(true);
    UseUpTheDay();
    // No quit comes first, so the day that began during play must already be on disk.
    Launch();
    ExpectFreshDay(false);
}

TEST_F(DayTest, AnUnreadableStampCountsAsAbsent) {
    Relaunch();
    UseUpTheDay();
    save->Prefs().SetString(key::kLastTime, "yesterday");
    save->Prefs().SetString(key::kTimeOffline, "31/31/2025 00:00:00");
    Launch();
    ExpectFreshDay(true);
    // Without a readable quit time there is no time away to pay for.
    EXPECT_EQ(save->coinGetOffline, 0);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(DayTest, OfflineCoinsAreCappedNeverNegativeAndPaidOnce) {
    // Ten seconds earn one coin: 5 give none and 90 give 9. Three days would give 25920 but stop
    // at 3240, which is nine hours' worth.
    for (const auto& [away, coins] : {std::pair<LocalTime, int>{5, 0}, {90, 9}, {3 * kSecondsPerDay, 3240}}) {
        Relaunch(away);
        EXPECT_EQ(save->coinGetOffline, coins) << away;
    }
    save->CollectOfflineCoins();
    save->CollectOfflineCoins();
    Launch();
    EXPECT_EQ(save->playerCoin, 3240);
    EXPECT_EQ(save->coinGetOffline, 0);
}

TEST_F(DayTest, TheClockPutBackAndForthPaysNothingAndTakesAtMostWhatItGave) {
    constexpr LocalTime kHour = kSecondsPerHour, kFarAhead = 400 * kSecondsPerDay;
    const std::pair<LocalTime, int> launches[] = {
        {-9 * kHour, 0},   {9 * kHour, 0},  {-9 * kHour, 0}, {-5 * kHour, 0}, {14 * kHour, 0}, {kHour, 360},
        {kFarAhead, 3240}, {-kFarAhead, 0}, {10 * kHour, 0}, {kHour, 360},    {-100, 0},       {400, 30},
    };
    // The first five launches never pass the starting hour, so they pay nothing. The sixth ends
    // one hour past it: 3600 seconds, 360 coins. In the last two, 100 seconds back and 400 on gain
    // 300, hence 30.
    for (const auto& [away, coins] : launches) {
        Relaunch(away);
        EXPECT_EQ(save->coinGetOffline, coins) << away / kHour << " hours";
    }
}

TEST_F(DayTest, FreeChestsWaitAcrossLaunchesAndStopAtThree) {
    Relaunch();
    save->TakeFreeChest(DataConfig::kFreeChestGems);
    Relaunch(100);

    World world;
    DataConfig& config = Instantiate("config").Add<DataConfig>();
    config.OnStart();
    // The first wait is 100 shorter because the time between launches counted. Inside the loop the
    // manual clock stands still and the world's time carries the countdown.
    for (const int wait : {tables.secondToRewards[1] - 100, tables.secondToRewards[2]}) {
        EXPECT_EQ(config.SecondsToReward(), wait);
        world.Run(wait - 1);
        config.OnGetReward();
        EXPECT_FALSE(config.isCanGetReward);
        world.Run(2);
        EXPECT_TRUE(config.isCanGetReward);
        config.OnGetReward();
    }
    EXPECT_EQ(save->playerGem, 15);
    EXPECT_FALSE(config.isCanGetReward);
    EXPECT_FALSE(config.SecondsToReward());
}

}  // namespace
}  // namespace ember
