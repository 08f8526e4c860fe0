#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/events/event_id.h"
#include "core/save/save_enums.h"

namespace ember {

inline constexpr int kEmptySlot = -1;
inline constexpr int kLevelsPerStage = 10;
inline constexpr int kStageCount = 13;
inline constexpr int kLastLevel = kStageCount * kLevelsPerStage;
/// Of a campaign level, from 0: the first not yet won, or the last once all are.
constexpr int LevelToPlay(int levelsPassed) { return levelsPassed < kLastLevel ? levelsPassed : kLastLevel - 1; }
inline constexpr int kMaxStars = 3;
/// More coins or gems than years of play bring, and few enough that every count shows as a whole number.
inline constexpr float kMostCurrency = 1'000'000'000;
inline constexpr int kMaxQuestPrizes = 3;
inline constexpr int kFreeChestsPerDay = 3;
inline constexpr int kFreeSpinsPerDay = 1;
inline constexpr int kVideoSpinsPerDay = 4;
/// The stars at which a stage's three chests open.
inline constexpr std::array kChestStars{15, 25, 30};

/// One hero's progress.
struct PlayerHeroInfor {
    HeroType type{};
    std::string heroName;
    bool isUnlock = false;
    int level = 1;
    int curExp = 0;
    int evolveLevel = 0;
    int p_WeaponIndex = kEmptySlot;
    int p_ArmroIndex = kEmptySlot;
    int p_RingIndex = kEmptySlot;
    int shardCount = 0;
    int enemyKill = 0;       ///< Kills not yet spent on mastery.
    int thongThaoLevel = 0;  ///< Mastery level.
    HeroEquipState state = HeroEquipState::NoneEquip;

    /// The `p_index` of the piece of that kind which the hero wears, or `kEmptySlot`.
    int& Slot(InvenItemType kind) {
        return kind == InvenItemType::Weapon  ? p_WeaponIndex
               : kind == InvenItemType::Armor ? p_ArmroIndex
                                              : p_RingIndex;
    }
    int Slot(InvenItemType kind) const { return const_cast<PlayerHeroInfor&>(*this).Slot(kind); }

    bool operator==(const PlayerHeroInfor&) const = default;
};

/// One owned piece of gear.
struct PlayerItemInfor {
    std::string Id;
    InvenItemType type{};
    int index = 0;  ///< Its entry in the gear catalogue.
    int levelUpCount = 0;
    int p_index = 0;  ///< This piece's own number, never reused.
    bool isEquipment = false;

    bool operator==(const PlayerItemInfor&) const = default;
};

struct PlayerSpellInfor {
    int index = 0;
    SpellType spellType{};
    SpellEquipState state = SpellEquipState::Lock;

    bool operator==(const PlayerSpellInfor&) const = default;
};

/// How many of one stackable item the player holds.
struct PlayerOtherItemInfor {
    int index = 0;
    int count = 0;
    OtherItemType type{};

    bool operator==(const PlayerOtherItemInfor&) const = default;
};

/// The best result of one campaign level.
struct CampaignLevelInfor {
    int index = 0;  ///< Counted from 0.
    int starCount = 0;
    LevelState state = LevelState::Unlock;

    bool operator==(const CampaignLevelInfor&) const = default;
};

/// One star chest.
struct RewardStar {
    int star = 0;
    RewardState state = RewardState::NoClaim;

    bool operator==(const RewardStar&) const = default;
};

/// The star chests of one stage.
struct StageClaimInfor {
    int stageID = 1;  ///< Counted from 1.
    std::vector<RewardStar> rewardState;

    bool operator==(const StageClaimInfor&) const = default;
};

struct PrizeQuest {
    QuestPrizeType type{};
    int count = 0;

    bool operator==(const PrizeQuest&) const = default;
};

/// Whether a quest may count that event: the deeds that quests ask for.
constexpr bool IsCountedDeed(EventID id) {
    using enum EventID;
    constexpr std::array kDeeds{OnUpgradeItem, OnForgeItem,       OnOpenFreeChest,
                                OnUsingSpell,  OnWinCampaignMode, OnLoseBoss};
    return std::ranges::find(kDeeds, id) != kDeeds.end();
}

/// Whether a quest's find button may post that event: the ways to the screens where the deeds are done.
constexpr bool IsWayToADeed(EventID id) {
    using enum EventID;
    constexpr std::array kWays{MoveToUpgradeItem, MoveToForgeItem, MoveToOpenFreeChest,
                               MoveToCampainMode, MoveToBossMode,  MoveToSpells};
    return std::ranges::find(kWays, id) != kWays.end();
}

/// A daily quest, or the template of one.
struct Quest {
    std::string questName;
    std::string questDescription;
    int id = 0;
    int countToGet = 1;
    int currentCount = 0;
    QuestState state = QuestState::CanNotClaim;
    std::vector<PrizeQuest> prizes;
    EventID idCall{};    ///< The event it counts.
    EventID moveCall{};  ///< The event its find button posts.

    bool operator==(const Quest&) const = default;
};

/// One of boss mode's two slots.
struct BossModeInfor {
    std::string bossID;
    int bossLevel = 1;
    float healthPercent = 1;
    int coinDrop = 0;
    int gemDrop = 0;
    int expDrop = 0;
    int shardDrop = 0;
    int itemDrop = 0;

    bool operator==(const BossModeInfor&) const = default;
};

/// A prize paid for but not yet handed over, as a spin's while the wheel turns. It is stored in the same write as its
/// price, so that a kill between the two cannot lose it: the next launch hands it over.
struct OwedPrize {
    int coins = 0;
    int gems = 0;
    std::vector<PlayerOtherItemInfor> otherItems;  ///< A `count` of each `type`, to add.
    std::vector<int> gear;                         ///< The catalogue index of each piece.
    /// The numbers kept for the pieces while they are owed, from this one up; -1 until the prize is owed.
    int firstPiece = -1;

    bool operator==(const OwedPrize&) const = default;
};

}  // namespace ember
