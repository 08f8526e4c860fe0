#pragma once

#include <string>
#include <vector>

#include "core/save/save_records.h"

namespace ember {

class GameManager;
class Random;
struct BossModeLevelDropItem;

/// What one reward tile shows.
struct DropItem {
    std::string icon;
    int value = 0;
    std::string frame;  ///< Empty for the plain frame.
    int stars = 0;      ///< The star marks of a piece of gear within its frame.
    std::string name;   ///< Shown while the tile is pressed.
};

/// Things a player has won, gathered before they are shown and granted. Whatever pays out (a result panel, a chest,
/// a gift) fills one, so the tiles and the save cannot disagree.
class Rewards {
public:
    // Coins and gems get a tile even at 0; a stackable item only above it.
    void AddCoins(int amount) { entries_.push_back({Kind::Coins, 0, amount}); }
    void AddGems(int amount) { entries_.push_back({Kind::Gems, 0, amount}); }
    void AddOtherItem(OtherItemType type, int amount);
    void AddShards(HeroType hero, int amount);
    /// One piece. Pieces of the same catalogue entry share a tile.
    void AddGear(int catalogueIndex);
    /// A weapon, an armor or a ring of that star (from 0), with equal chance.
    void AddRandomGear(int star, Random& random);
    /// The weapon, the armor and the ring of that star.
    void AddGearSet(int star);
    /// One pick from a drop list: at most one piece, of a star chosen by the entries' `probality`.
    void AddPickedGear(const BossModeLevelDropItem& drops, Random& random);

    /// In the order added.
    std::vector<DropItem> Tiles() const;
    int Coins() const;
    /// The stackable items and pieces of gear, for the menu's badge.
    int NoticeCount() const;

    void Grant(GameManager& save) const;
    /// The same, as the save keeps a prize it owes.
    OwedPrize Owed() const;

private:
    enum class Kind { Coins, Gems, OtherItem, Gear };

    struct Entry {
        Kind kind;
        int index;  ///< Into the stackable items or the gear catalogue.
        int amount;
    };

    static DropItem TileOf(const Entry& entry);

    std::vector<Entry> entries_;
};

}  // namespace ember
