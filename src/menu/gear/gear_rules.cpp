/*
 * Holds the arithmetic and the ordering behind the gear screens, as functions that work only on
 * what they are given. The list functions filter and sort a copy of the owned pieces. ForgeResult
 * turns the upgrades of the picks into a credit and the credit into a starting level, while
 * GetCoinFromItem prices a sale.
 */
#include "menu/gear/gear_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ember {
namespace {

constexpr int kRefundTenths = 8;
constexpr float kCoinsPerStar = 200;

/// A price in whole coins. A piece of a damaged or edited save may claim a level no forge reaches, whose worth would
/// not fit: it is worth the most there is, never a debt.
int WholeCoins(double worth) {
    // The clamp comes before the cast, because converting a double that does not fit an int is
    // undefined: 3e9 becomes 2147483647 and -5 becomes 0.
    return static_cast<int>(std::clamp<double>(std::floor(worth), 0, std::numeric_limits<int>::max()));
}

// Stars count from 0. The catalogue must keep the stars of one item side by side in rising order,
// since ForgeResult takes index + 1 as the next star.
int StarOf(const PlayerItemInfor& piece) { return piece.index % kGearStars; }

Pieces Unworn(Pieces pieces) {
    std::erase_if(pieces, [](const PlayerItemInfor& piece) { return piece.isEquipment; });
    return pieces;
}

}  // namespace

Pieces ForgeList(Pieces owned, InvenItemType kind) {
    std::erase_if(owned, [kind](const PlayerItemInfor& piece) { return piece.type != kind; });
    // With a single kind left, the second sort key always ties, so only the star decides.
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

// With a base cost of 100, a step of 10 and level 2, the worth is 200 + 10 * 3 * 2 / 2 = 230, and
// eight tenths of it, 184, count.
int GetCoinUpradeYet(const InvenItem& entry, int level) {
    // Each level is valued one step above what it cost, which makes forging kinder than selling.
    const double worth = entry.baseUpgradeCost * double(level) + entry.addCostUpLevel * (level + 1.0) * level / 2;
    return WholeCoins(std::trunc(worth) * kRefundTenths / 10);
}

int LevelsBought(const InvenItem& entry, std::int64_t credit) {
    int level = 0;
    while (credit > 0 && entry.UpgradeCost(level) < credit) credit -= static_cast<int>(entry.UpgradeCost(++level));
    return level;
}

std::optional<PlayerItemInfor> ForgeResult(std::span<const PlayerItemInfor> picks, const InvenItemData& catalogue) {
    if (picks.empty() || StarOf(picks.front()) == kGearStars - 1) return std::nullopt;

    // Each credit can reach the largest int, so the sum needs 64 bits.
    std::int64_t credit = 0;
    for (const PlayerItemInfor& pick : picks) credit += GetCoinUpradeYet(catalogue.Of(pick), pick.levelUpCount);
    // Only the first pick is looked at for the star and the entry; the caller must see to it that
    // all are alike. The result is not in the save yet, so its p_index is kEmptySlot.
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

// With a base cost of 100, a step of 10 and level 2, 210 was spent; 168 of it comes back, plus 200
// for star 0, which makes 368. A piece at level 0 still brings the part for its star.
int GetCoinFromItem(const InvenItem& entry, int level) {
    const double spent = entry.baseUpgradeCost * double(level) + entry.addCostUpLevel * (level - 1.0) * level / 2;
    return WholeCoins(spent * kRefundTenths / 10 + kCoinsPerStar * (entry.starKind + 1));
}

}  // namespace ember
