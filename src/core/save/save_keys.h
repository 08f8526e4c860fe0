#pragma once

/// The keys of `preferences.json`. Existing saves depend on every letter.
namespace ember::key {

inline constexpr const char* kFirstGame = "Is First Game1 11122221111111";
inline constexpr const char* kLastTime = "Last Time Play Game";
inline constexpr const char* kTimeOffline = "TimeOffline";
/// Seconds of the next time away that the clock, put back, will run over again.
inline constexpr const char* kTimeOfflineOwed = "TimeOffline Owed";
inline constexpr const char* kCoin = "Player Coin Path";
inline constexpr const char* kGem = "Player Gem Path";
inline constexpr const char* kMaxIndexItem = "Max Index Item";
inline constexpr const char* kCampaignPass = "Max Level Campaign Pass";
inline constexpr const char* kElitePass = "Max Elite Level pass path";
inline constexpr const char* kDefensePass = "MaxDefenseModePath";
inline constexpr const char* kDefenseElitePass = "MaxDefenseModeElitePath";
inline constexpr const char* kSoundOn = "Sound On Off Path";
inline constexpr const char* kMusicOn = "Music On Off Path";
inline constexpr const char* kSoundValue = "Sound value Path";
inline constexpr const char* kMusicValue = "Music Value Path";
inline constexpr const char* kColorCharacter = "Color Character Path";
inline constexpr const char* kNoNotch = "IsIphoneX";
inline constexpr const char* kFreeRewardCount = "Free Reward Count Path";
inline constexpr const char* kFreeRewardTime = "FreeRewardTimePath";
inline constexpr const char* kVideoSpins = "CountVideo";
inline constexpr const char* kFreeSpins = "CountFree";
inline constexpr const char* kDailyGiftCount = "DailyGiftCount";
inline constexpr const char* kDailyGiftTaken = "IsCurrentDaygGetGift";
/// In `DailyCounter` order.
inline constexpr const char* kDailyCounters[] = {"Upgrade Count",     "Forge Count",        "Open Chest Count",
                                                 "Using Spell Count", "Win Campaign Count", "LoseBossCount"};

/// An `OwedPrize` as JSON, or empty when nothing is owed.
inline constexpr const char* kOwedPrize = "Owed Prize";

/// What a time stamp's key holds when there is no such time.
inline constexpr const char* kNoTime = "None";

// Kept by their owners rather than by `GameManager`.
inline constexpr const char* kRemoveAds = "RemoveAds";
inline constexpr const char* kCurrentOffer = "Cur Offer pack1";

}  // namespace ember::key
