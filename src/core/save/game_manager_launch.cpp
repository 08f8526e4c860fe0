// The parts of GameManager that run at launch: making a new save, and loading and mending a stored one.

#include <set>

#include "core/save/game_manager.h"
#include "core/save/new_save.h"
#include "core/save/save_checks.h"
#include "core/save/save_files.h"
#include "core/save/save_invariants.h"
#include "core/save/save_keys.h"
#include "core/save/save_views.h"
#include "engine/base/fatal.h"
#include "engine/base/log.h"

namespace ember {
namespace {

constexpr const char* kDamageNotice = "Your save was damaged. What could be recovered has been restored.";
constexpr const char* kWriteNotice = "Your progress could not be saved. Is the disk full or read-only?";

void Tell(const char* notice) {
    if (ToastView* toast = ToastView::Current()) toast->Toatse(notice);
}

/// Leaves `value` alone unless the file or its last good copy is sound.
template <class Value>
LoadResult LoadFile(DataFolder& folder, const char* name, const Tables& tables, Value& value) {
    return folder.Load(name, [&](const std::string& text) {
        try {
            Value stored = FromJson<Value>(text, name);
            if (!IsSound(stored, tables)) return false;
            value = std::move(stored);
            return true;
        } catch (const FatalError&) {
            return false;
        }
    });
}

}  // namespace

void GameManager::OnStart(Random& random) {
    ins = this;
    SetLogEnabled(false);
    folder_.onWriteFailed = [] { Tell(kWriteNotice); };
    ReadPreferences();

    // The files speak for themselves: a save that has lost its preferences is still a save.
    bool hasSave = prefs_->Has(key::kFirstGame);
    ForEachSaveFile([&](const auto& file) { hasSave = hasSave || folder_.Holds(file.name); });
    if (hasSave) {
        LoadSave(random);
    } else {
        StartNewSave(random);
    }
}

LoadResult GameManager::LoadKeptFile(const std::string& name,
                                     const std::function<bool(const std::string& text)>& reader) {
    const LoadResult result = folder_.Load(name, reader);
    if (result == LoadResult::Restored || result == LoadResult::Lost) Tell(kDamageNotice);
    return result;
}

void GameManager::ClearData(Random& random) {
    const bool canGetGift = isCanGetDailyGift;
    SetMaxIndexItem(0);
    StartNewSave(random);
    SetIsCurrentDayGetGift(canGetGift);
}

void GameManager::StartNewSave(Random& random) {
    const SaveState fresh = NewSave(tables_, random, isTestMode);
    {
        // Every key but the marker goes in one write, so that a launch cut short leaves all of them or none.
        const Preferences::Batch batch(*prefs_);
        BeginDay();
        // The first day is left unstamped, so that the second launch begins a new one: a rule the game keeps on
        // purpose. Until then the day begun here holds, however often the quests are asked for.
        prefs_->SetString(key::kLastTime, key::kNoTime);
        maxCampaignLevelPass = maxEliteLevelPass = 0;
        StorePassCounts();
        SetIsIphoneX(isIphoneX);
        SetDailyDayGet(dailyGiftDayGet);
        SetIsMusicOn(fresh.isMusicOn);
        SetIsSoundOn(fresh.isSoundOn);
        SetSoundValue(fresh.soundValue);
        SetMusicValue(fresh.musicValue);
        SetColorCharacter(fresh.colorCharacter);
        SetPlayerCoin(0);
        SetPlayerGem(0);
        SetMaxDefenseModePass(0);
        SetMaxDefenseModeElitePass(0);
    }
    ForEachSaveFile([&](const auto& file) { Replace(file, fresh.*file.member); });
    // The marker comes last, after the files it speaks for.
    prefs_->SetInt(key::kFirstGame, 1);
}

void GameManager::LoadSave(Random& random) {
    // Without the marker the first launch was cut short, and a file it never wrote is no loss.
    const bool wasComplete = prefs_->Has(key::kFirstGame);
    bool isDamaged = prefs_->Origin() != LoadResult::Intact;

    const SaveState fresh = NewSave(tables_, random, isTestMode);
    std::set<std::string_view> lost;
    ForEachSaveFile([&](const auto& file) {
        const LoadResult result = LoadFile(folder_, file.name, tables_, this->*file.member);
        if (result == LoadResult::Lost || result == LoadResult::Missing) {
            Replace(file, fresh.*file.member);
            lost.insert(file.name);
        }
        isDamaged |= result == LoadResult::Missing ? wasComplete : result != LoadResult::Intact;
    });
    if (isDamaged) Tell(kDamageNotice);
    // A level list lost for good is rebuilt from its count, which the preferences keep apart from it.
    for (const HardMode mode : EnumValues<HardMode>()) {
        const auto& file = mode == HardMode::Elite ? kEliteLevelFile : kNormalLevelFile;
        if (lost.contains(file.name)) Replace(file, PassedLevels(LevelsPassed(mode), ClaimStates(mode)));
    }

    const SaveState loaded = *this;
    AddMissingHeroes(playerHeroInfor, isTestMode);
    Repair(*this);
    ForEachSaveFile([&](const auto& file) {
        if (this->*file.member != loaded.*file.member) Store(file);
    });
    {
        const Preferences::Batch batch(*prefs_);
        prefs_->SetInt(key::kFirstGame, 1);
        StorePassCounts();
        if (maxItemIndex != loaded.maxItemIndex) SetMaxIndexItem(maxItemIndex);
    }

    CheckIsNewDay();
    CountOfflineCoins();
    PayOwed();
}

void GameManager::StorePassCounts() {
    prefs_->SetInt(key::kCampaignPass, maxCampaignLevelPass);
    prefs_->SetInt(key::kElitePass, maxEliteLevelPass);
}

void GameManager::ReadPreferences() {
    const Preferences& prefs = *prefs_;
    maxCampaignLevelPass = prefs.GetInt(key::kCampaignPass);
    maxEliteLevelPass = prefs.GetInt(key::kElitePass);
    maxDefenseModePass = prefs.GetInt(key::kDefensePass);
    maxDefenseModeElitePass = prefs.GetInt(key::kDefenseElitePass);
    maxItemIndex = prefs.GetInt(key::kMaxIndexItem);
    playerCoin = prefs.GetFloat(key::kCoin);
    playerGem = prefs.GetFloat(key::kGem);

    isSoundOn = prefs.GetInt(key::kSoundOn, 1);
    isMusicOn = prefs.GetInt(key::kMusicOn, 1);
    soundValue = prefs.GetFloat(key::kSoundValue, 1);
    musicValue = prefs.GetFloat(key::kMusicValue, 1);
    colorCharacter = prefs.GetInt(key::kColorCharacter);
    isIphoneX = prefs.GetInt(key::kNoNotch, 1) == 0;

    dayStart_ = ParseTimeStamp(prefs.GetString(key::kLastTime));
    freeRewardCount = prefs.GetInt(key::kFreeRewardCount);
    freeRewardTime = prefs.GetString(key::kFreeRewardTime);
    luckySpineVideoCount = prefs.GetInt(key::kVideoSpins, kVideoSpinsPerDay);
    luckySpineFreeCount = prefs.GetInt(key::kFreeSpins, kFreeSpinsPerDay);
    dailyGiftDayGet = prefs.GetInt(key::kDailyGiftCount);
    isCanGetDailyGift = prefs.GetInt(key::kDailyGiftTaken) == 0;
}

}  // namespace ember
