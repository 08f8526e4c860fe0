#pragma once

#include <functional>
#include <memory>

#include "core/save/save_state.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_folder.h"

namespace ember {

class Preferences;
class Random;
struct InvenItem;
struct Tables;

/// What the daily quests count.
enum class DailyCounter { UpgradeCount, ForgeCount, OpenChestCount, UsingSpellCount, WinCampaignCount, LoseBossCount };

/// The one owner of the player's progress. Read its fields directly, but change them only through the operations
/// here: each has stored its change by the time it returns, in the sense of `DataFolder::Write`. It needs no scene,
/// and should outlive the game's.
class GameManager : public SaveState {
public:
    static inline GameManager* ins = nullptr;

    /// Reads the preferences. All three must outlive it.
    GameManager(DataFolder& folder, const Clock& clock, const Tables& tables);
    ~GameManager();

    /// Sets `ins`, settles which day it is, then loads the save or makes a new player's.
    void OnStart(Random& random);
    /// Stamps the time, from which the next launch counts the offline coins.
    void OnQuit();
    /// Starts over as a new player, keeping the notch option and the daily gift.
    void ClearData(Random& random);

    // Currencies. Setting one refreshes the `WalletView`.
    void SetPlayerCoin(float coins);
    void SetPlayerGem(float gems);
    void AddCoins(float coins) { SetPlayerCoin(playerCoin + coins); }
    void AddGems(float gems) { SetPlayerGem(playerGem + gems); }
    /// Pays `coinGetOffline`, once: the span it stood for is never counted again.
    void CollectOfflineCoins();

    /// Hands a prize over: the pieces and items first, the currencies last.
    void Pay(const OwedPrize& prize);
    /// Keeps a prize as owed until `PayOwed`. Inside a `Preferences::Batch` it is stored in the one write with what
    /// else the batch changes, such as the price. A launch pays what the one before still owed, exactly once.
    void Owe(OwedPrize prize);
    void PayOwed();

    // Heroes, spells and stackable items.
    void SetPlayerHeroInfor(std::vector<PlayerHeroInfor> heroes);
    void ChangeHeroInfor(const PlayerHeroInfor& hero);
    void SetPlayerSpell(std::vector<PlayerSpellInfor> spells);
    void UpdateOtherItemValue(OtherItemType type, int amount);

    // Gear.
    void SetPlayerItemInfor(std::vector<PlayerItemInfor> items);
    void SetMaxIndexItem(int index);
    void AddNewInvenItem(const InvenItem& item, int count = 1) { AddNewInvenItemHasLevl(item, 0, count); }
    /// Stores the gear once, however many pieces come.
    void AddNewInvenItemHasLevl(const InvenItem& item, int level, int count = 1);
    void RemoveListItem(std::vector<PlayerItemInfor> items);
    /// Raises the stored piece by one level, whatever level `item` says.
    void UpgradeItem(const PlayerItemInfor& item);

    // The modes.
    /// Passes the level open next, or betters the stars of an earlier one.
    void UpdateLevel(HardMode mode, const CampaignLevelInfor& result);
    void SetClaimStates(HardMode mode, std::vector<StageClaimInfor> stages);
    void SetMaxDefenseModePass(int levels);
    void SetMaxDefenseModeElitePass(int levels);
    void SetPlayerLeftBoss(BossModeInfor slot);
    void SetPlayerRightBoss(BossModeInfor slot);

    // Settings.
    void SetIsSoundOn(int isOn);
    void SetIsMusicOn(int isOn);
    void SetSoundValue(float volume);
    void SetMusicValue(float volume);
    void SetColorCharacter(int option);
    void SetIsIphoneX(bool hasNotch);

    // The game day, which lasts 24 hours from the launch that began it.
    /// Begins a new day if one is due, resetting everything daily.
    bool CheckIsNewDay();
    /// Today's quests. Asking notices a day that ended while the game ran.
    const std::vector<Quest>& P_Quest();
    void SetP_Quest(std::vector<Quest> quests);
    int DailyCount(DailyCounter counter) const;
    void SetDailyCount(DailyCounter counter, int count);
    /// Pays a free gem chest and counts it as taken now.
    void TakeFreeChest(int gems);
    void SetLuckySpineVideoCount(int spins);
    void SetLuckySpineFreeCount(int spins);
    void SetDailyDayGet(int giftsTaken);
    /// True while today's gift can still be taken.
    void SetIsCurrentDayGetGift(bool canGet);

    LocalTime Now() const { return clock_.Now(); }
    /// For the few keys and files that others keep for themselves.
    Preferences& Prefs() { return *prefs_; }
    DataFolder& Folder() { return folder_; }
    /// Loads one of those files, telling the player of damage as for the save's own.
    LoadResult LoadKeptFile(const std::string& name, const std::function<bool(const std::string& text)>& reader);

    bool isTestMode = false;  ///< New hero records start unlocked.
    bool isShowPackOffer = false;
    int coinGetOffline = 0;  ///< Earned while the game was closed and not yet collected.

private:
    void StartNewSave(Random& random);
    void LoadSave(Random& random);
    void ReadPreferences();
    void StorePassCounts();
    void BeginDay();
    void SetFreeReward(int count, std::string time);
    void CountOfflineCoins();
    /// Stamps the time from which the next time away counts.
    void StampTimeAway();

    void Store(const auto& file) { Write(file.name, ToJson(this->*file.member)); }
    void Replace(const auto& file, auto value) {
        this->*file.member = std::move(value);
        Store(file);
    }
    void Write(const char* fileName, const std::string& text);

    DataFolder& folder_;
    const Clock& clock_;
    const Tables& tables_;
    std::unique_ptr<Preferences> prefs_;
    std::optional<LocalTime> dayStart_;
    int offlineOwed_ = 0;  ///< Seconds of the next time away that were counted already.
};

}  // namespace ember
