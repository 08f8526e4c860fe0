#include "menu/gear/gear_rules.h"

#include <algorithm>

namespace ember {
namespace {

constexpr int kRefundTenths = 8;
constexpr float kCoinsPerStar = 200;

int StarOf(const PlayerItemInfor& piece) { return piece.index % kGearStars; }

Pieces Unworn(Pieces pieces) {
    std::erase_if(pieces, [](const PlayerItemInfor& piece) { return piece.isEquipment; });
    return pieces;
}

}  // namespace

Pieces ForgeList(Pieces owned, InvenItemType kind) {
    std::erase_if(owned, [kind](const PlayerItemInfor& piece) { return piece.type != kind; });
    return UpgradeList(std::move(owned));
}

Pieces BagList(Pieces owned, InvenItemType kind) { return ForgeList(Unworn(std::move(owned)), kind); }

Pieces UpgradeList(Pieces owned) {
    std::ranges::stable_sort(owned, {}, [](const auto& piece) { return std::pair(-StarOf(piece), piece.type); });
    return owned;
}

Pieces SellList(Pieces owned) {
    owned = Unworn(std::move(owned));
    std::ranges::stable_sort(owned, {}, [](const auto& piece) { return std::pair(StarOf(piece), piece.type); });
    return owned;
}

int GetCoinUpradeYet(const InvenItem& entry, int level) {
    // Each level is valued one step above what it cost, which makes forging kinder than selling.
    const float worth = entry.baseUpgradeCost * level + entry.addCostUpLevel * (level + 1) * level / 2;
    return static_cast<int>(worth) * kRefundTenths / 10;
}

int LevelsBought(const InvenItem& entry, int credit) {
    int level = 0;
    while (credit > 0 && entry.UpgradeCost(level) < credit) credit -= static_cast<int>(entry.UpgradeCost(++level));
    return level;
}

std::optional<PlayerItemInfor> ForgeResult(std::span<const PlayerItemInfor> picks, const InvenItemData& catalogue) {
    if (picks.empty() || StarOf(picks.front()) == kGearStars - 1) return std::nullopt;

    int credit = 0;
    for (const PlayerItemInfor& pick : picks) credit += GetCoinUpradeYet(catalogue.Of(pick), pick.levelUpCount);
    const InvenItem& entry = catalogue.items.at(picks.front().index + 1);
    return PlayerItemInfor{.Id = entry.id,
                           .type = entry.type,
                           .index = entry.index,
                           .levelUpCount = LevelsBought(entry, credit),
                           .p_index = kEmptySlot};
}

void EmptySlotsOf(std::span<const PlayerItemInfor> pieces, std::vector<PlayerHeroInfor>& heroes) {
    for (PlayerHeroInfor& hero : heroes) {
        for (const PlayerItemInfor& piece : pieces) {
            if (hero.Slot(piece.type) == piece.p_index) hero.Slot(piece.type) = kEmptySlot;
        }
    }
}

int GetCoinFromItem(const InvenItem& entry, int level) {
    const float spent = entry.baseUpgradeCost * level + entry.addCostUpLevel * (level - 1) * level / 2;
    return static_cast<int>(spent * kRefundTenths / 10 + kCoinsPerStar * (entry.starKind + 1));
}

}  // namespace ember
