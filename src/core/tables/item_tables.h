#pragma once

#include <string>
#include <vector>

#include "core/save/save_records.h"

namespace ember {

/// Each kind of gear comes in this many rarities.
inline constexpr int kGearStars = 16;
inline constexpr int kNoItem = -1;

/// The catalogue lists all the weapons, then the armors, then the rings. `star` counts from 0.
constexpr int CatalogueIndex(InvenItemType type, int star) { return static_cast<int>(type) * kGearStars + star; }

/// One entry of the gear catalogue. A stat or price at upgrade level L is its base plus L times its step.
struct InvenItem {
    std::string id;
    int index = 0;
    InvenItemType type{};
    int starKind = 0;
    std::string itemName;
    std::string icon;
    float upgradeStarCost = 0;  ///< The price of forging up to this entry.
    float baseAttack = 0, addAttackUpLevel = 0;
    float baseHp = 0, addHpUpLevel = 0;
    float baseCrit = 0, addCritUpLevel = 0;
    float baseCritDamage = 0, addCritDamageUpLevel = 0;
    int maxLevelUpgrade = 0;
    float baseUpgradeCost = 0, addCostUpLevel = 0;

    float Attack(int level) const { return baseAttack + addAttackUpLevel * level; }
    float Hp(int level) const { return baseHp + addHpUpLevel * level; }
    float Crit(int level) const { return baseCrit + addCritUpLevel * level; }
    float CritDamage(int level) const { return baseCritDamage + addCritDamageUpLevel * level; }
    float UpgradeCost(int level) const { return baseUpgradeCost + addCostUpLevel * level; }
};

struct InvenItemData {
    /// A piece's stars show as the colour of its frame, one for each pair, and one or two star marks within it.
    static constexpr int kStarsPerFrame = 2;

    std::vector<std::string> frameIcons;  ///< One for each pair of stars.
    std::vector<InvenItem> items;

    const InvenItem& Of(const PlayerItemInfor& piece) const { return items.at(piece.index); }
    const std::string& FrameOf(const InvenItem& item) const { return frameIcons.at(item.starKind / kStarsPerFrame); }
    static int MarksOf(const InvenItem& item) { return 1 + item.starKind % kStarsPerFrame; }
};

struct OtherItemInfor {
    int index = 0;
    OtherItemType type{};
    std::string icon;
    std::string frameIcon;
};

struct OtherItemData {
    std::vector<OtherItemInfor> data;  ///< In `OtherItemType` order.

    const OtherItemInfor& Of(OtherItemType type) const { return data[static_cast<size_t>(type)]; }
};

struct QuestData {
    std::vector<Quest> quests;
};

/// What one star chest holds.
struct StageRewardInfor {
    int stageID = 0;
    int starValue = 0;
    int coinValue = 0;
    int gemValue = 0;
    int expValue = 0;
    int shardValue = 0;
    int itemID = kNoItem;
};

struct StageRewardData {
    std::vector<StageRewardInfor> data;

    /// Null when the table has no such chest.
    const StageRewardInfor* Find(int stageID, int starValue) const;
};

}  // namespace ember
