#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/tables/item_tables.h"

namespace ember {

using Pieces = std::vector<PlayerItemInfor>;

/// How many pieces of one catalogue entry the forge melts into one of the next.
inline constexpr int kForgePicks = 3;

// The lists of the screens. Pieces that tie keep their order in the save.

/// One kind, best first.
Pieces ForgeList(Pieces owned, InvenItemType kind);
/// The same without those that a hero wears.
Pieces BagList(Pieces owned, InvenItemType kind);
/// Everything, best first, then by kind.
Pieces UpgradeList(Pieces owned);
/// What nobody wears, worst first, then by kind.
Pieces SellList(Pieces owned);

/// The coins that a piece's upgrades count for in the forge.
int GetCoinUpradeYet(const InvenItem& entry, int level);

/// The upgrade level at which that credit starts a forged piece. It may lie above the entry's highest.
int LevelsBought(const InvenItem& entry, std::int64_t credit);

/// What forging the picks, all of one entry, gives. Nothing without a pick, or above the last star.
std::optional<PlayerItemInfor> ForgeResult(std::span<const PlayerItemInfor> picks, const InvenItemData& catalogue);

/// Empties every slot that holds one of the pieces.
void EmptySlotsOf(std::span<const PlayerItemInfor> pieces, std::vector<PlayerHeroInfor>& heroes);

/// What a piece sells for.
int GetCoinFromItem(const InvenItem& entry, int level);

}  // namespace ember
