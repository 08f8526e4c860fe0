/*
 * Keeps the player's progress in memory and in storage in step: setters change a member and store
 * it, lists in their own files and single values in `prefs_`. A prize is either paid at once by
 * `Pay`, or recorded by `Owe` and later handed out by `PayOwed`, which can start over after a
 * kill. Where a change touches both a file and a preference, the order of the two writes decides
 * what a kill in between leaves behind.
 */
#include "core/save/game_manager.h"

#include <algorithm>

#include "core/save/save_checks.h"
#include "core/save/save_files.h"
#include "core/save/save_keys.h"
#include "core/save/save_views.h"
#include "core/tables/tables.h"

namespace ember {

GameManager::GameManager(DataFolder& folder, const Clock& clock, const Tables& tables)
    : folder_(folder),
      clock_(clock),
      tables_(tables),
      prefs_(std::make_unique<Preferences>(
          folder,
          [&tables](const std::string& name, const Preferences::Value& value) {
              // The check holds `tables` by reference and lives as long as the preferences, so the
              // tables must outlive this manager.
              return IsSoundPreference(name, value, tables);
          },
          RequiredPreferences())) {}

GameManager::~GameManager() {
    // Another manager may have become `ins` by now, and its registration must stay.
    if (ins == this) ins = nullptr;
}

void GameManager::Write(const char* fileName, const std::string& text) { folder_.Write(fileName, text); }

void GameManager::SetPlayerCoin(float coins) {
    // The cap is applied before both assignments, so the member and the preference hold the same
    // total when the view is told to update.
    prefs_->SetFloat(key::kCoin, playerCoin = std::min(coins, kMostCurrency));
    if (WalletView* wallet = WalletView::Current()) wallet->UpdateCoin();
}

void GameManager::SetPlayerGem(float gems) {
    prefs_->SetFloat(key::kGem, playerGem = std::min(gems, kMostCurrency));
    if (WalletView* wallet = WalletView::Current()) wallet->UpdateGem();
}

void GameManager::Pay(const OwedPrize& prize) {
    for (const PlayerOtherItemInfor& item : prize.otherItems) UpdateOtherItemValue(item.type, item.count);
    // `gear` holds positions in the item table, not item ids, and `at` throws for one beyond its
    // end.
    for (const int index : prize.gear) AddNewInvenItem(tables_.itemData.items.at(index));
    const Preferences::Batch batch(*prefs_);
    AddCoins(static_cast<float>(prize.coins));
    AddGems(static_cast<float>(prize.gems));
}

void GameManager::Owe(OwedPrize prize) {
    // The pieces' numbers are taken now, so that paying can tell a piece already given from one still owed.
    const Preferences::Batch batch(*prefs_);
    // With `maxItemIndex` at 40 and three pieces owed, the prize keeps 40 as its first number and
    // the counter moves to 43, so pieces gained before the payment cannot take 40 to 42.
    prize.firstPiece = maxItemIndex;
    SetMaxIndexItem(maxItemIndex + static_cast<int>(prize.gear.size()));
    prefs_->SetString(key::kOwedPrize, ToJson(prize));
}

/// The pieces are given by their kept numbers, so that a kill before the debt is cleared never gives one twice, and
/// the currencies in the write that clears it. Only the stackable items of such a kill would be given again.
void GameManager::PayOwed() {
    const std::string owed = prefs_->GetString(key::kOwedPrize);
    if (owed.empty()) return;
    const OwedPrize prize = FromJson<OwedPrize>(owed, key::kOwedPrize);
    for (const PlayerOtherItemInfor& item : prize.otherItems) UpdateOtherItemValue(item.type, item.count);
    bool isGearGiven = false;
    for (int i = 0; i < std::ssize(prize.gear); ++i) {
        // A piece's number follows from its place in the list. If 40 was stored before a kill and
        // 41 was not, the next run skips 40 and gives 41.
        if (OwnedItem(prize.firstPiece + i)) continue;
        const InvenItem& item = tables_.itemData.items.at(prize.gear[i]);
        playerItemInfors.push_back(
            {.Id = item.id, .type = item.type, .index = item.index, .p_index = prize.firstPiece + i});
        isGearGiven = true;
    }
    // The gear must be stored before the debt is cleared below; the other way round, a kill in
    // between would lose the pieces.
    if (isGearGiven) Store(kGearFile);

    const Preferences::Batch batch(*prefs_);
    AddCoins(static_cast<float>(prize.coins));
    AddGems(static_cast<float>(prize.gems));
    prefs_->SetString(key::kOwedPrize, "");
}

void GameManager::SetPlayerHeroInfor(std::vector<PlayerHeroInfor> heroes) { Replace(kHeroFile, std::move(heroes)); }
void GameManager::SetPlayerItemInfor(std::vector<PlayerItemInfor> items) { Replace(kGearFile, std::move(items)); }
void GameManager::SetPlayerSpell(std::vector<PlayerSpellInfor> spells) { Replace(kSpellFile, std::move(spells)); }
void GameManager::SetP_Quest(std::vector<Quest> quests) { Replace(kQuestFile, std::move(quests)); }
void GameManager::SetPlayerLeftBoss(BossModeInfor slot) { Replace(kLeftBossFile, std::move(slot)); }
void GameManager::SetPlayerRightBoss(BossModeInfor slot) { Replace(kRightBossFile, std::move(slot)); }

void GameManager::SetClaimStates(HardMode mode, std::vector<StageClaimInfor> stages) {
    Replace(mode == HardMode::Elite ? kEliteClaimFile : kNormalClaimFile, std::move(stages));
}

void GameManager::ChangeHeroInfor(const PlayerHeroInfor& hero) {
    for (PlayerHeroInfor& stored : playerHeroInfor) {
        // A hero whose type is not in the list changes nothing; none is added.
        if (stored.type == hero.type) stored = hero;
    }
    Store(kHeroFile);
}

void GameManager::UpdateOtherItemValue(OtherItemType type, int amount) {
    auto item = std::ranges::find(playerOtherItem, type, &PlayerOtherItemInfor::type);
    if (item == playerOtherItem.end()) {
        // The new entry's index is the size before the insertion, so the third type gets 2. The
        // iterator is taken from `insert` because the old one is no longer valid.
        item = playerOtherItem.insert(item, {.index = static_cast<int>(playerOtherItem.size()), .type = type});
    }
    item->count += amount;
    Store(kOtherItemFile);
}

void GameManager::AddNewInvenItemHasLevl(const InvenItem& item, int level, int count) {
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) {
        playerItemInfors.push_back({.Id = item.id,
                                    .type = item.type,
                                    .index = item.index,
                                    .levelUpCount = level,
                                    .p_index = maxItemIndex + i});
    }
    // From 12, a count of 3 uses 12 to 14 and leaves 15 as the next number. The counter moves
    // before the gear is stored, so a kill in between wastes numbers instead of giving them out
    // twice.
    SetMaxIndexItem(maxItemIndex + count);
    Store(kGearFile);
}

// The list is taken by value, so a caller may pass `playerItemInfors` itself without the loop
// walking a list that it erases from.
void GameManager::RemoveListItem(std::vector<PlayerItemInfor> items) {
    for (const PlayerItemInfor& item : items) std::erase(playerItemInfors, item);
    Store(kGearFile);
}

void GameManager::UpgradeItem(const PlayerItemInfor& item) {
    for (PlayerItemInfor& stored : playerItemInfors) {
        // The number identifies the piece, and the stored level is the one raised, so an outdated
        // level in `item` does not matter.
        if (stored.p_index == item.p_index) ++stored.levelUpCount;
    }
    Store(kGearFile);
}

void GameManager::UpdateLevel(HardMode mode, const CampaignLevelInfor& result) {
    const bool isElite = mode == HardMode::Elite;
    const auto& file = isElite ? kEliteLevelFile : kNormalLevelFile;
    std::vector<CampaignLevelInfor>& levels = this->*file.member;
    int& passed = isElite ? maxEliteLevelPass : maxCampaignLevelPass;

    // The list holds an entry for the level that is next to be passed, so `passed` is a valid
    // index. With 4 passed, a result for level 4 fills that entry, appends entry 5 and makes the
    // count 5. A result for level 2 counts only with more stars than before, and one for level 5
    // is ignored.
    const bool isFirstClear = result.index == passed;
    const bool isBetter = result.index < passed && result.starCount > levels[result.index].starCount;
    if (!isFirstClear && !isBetter) return;

    levels[result.index] = result;
    if (isFirstClear) levels.push_back({.index = ++passed});
    // The count follows the list it speaks for: killed in between, the next launch counts the list.
    Store(file);
    prefs_->SetInt(isElite ? key::kElitePass : key::kCampaignPass, passed);
}

void GameManager::SetMaxIndexItem(int index) { prefs_->SetInt(key::kMaxIndexItem, maxItemIndex = index); }
void GameManager::SetMaxDefenseModePass(int levels) { prefs_->SetInt(key::kDefensePass, maxDefenseModePass = levels); }
void GameManager::SetIsSoundOn(int isOn) { prefs_->SetInt(key::kSoundOn, isSoundOn = isOn); }
void GameManager::SetIsMusicOn(int isOn) { prefs_->SetInt(key::kMusicOn, isMusicOn = isOn); }
void GameManager::SetSoundValue(float volume) { prefs_->SetFloat(key::kSoundValue, soundValue = volume); }
void GameManager::SetMusicValue(float volume) { prefs_->SetFloat(key::kMusicValue, musicValue = volume); }
void GameManager::SetColorCharacter(int option) { prefs_->SetInt(key::kColorCharacter, colorCharacter = option); }
// The preference stores the opposite of the member: a notch is saved as 0.
void GameManager::SetIsIphoneX(bool hasNotch) { prefs_->SetInt(key::kNoNotch, !(isIphoneX = hasNotch)); }

void GameManager::SetMaxDefenseModeElitePass(int levels) {
    prefs_->SetInt(key::kDefenseElitePass, maxDefenseModeElitePass = levels);
}

}  // namespace ember
