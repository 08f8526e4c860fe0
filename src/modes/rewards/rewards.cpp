/*
 * Collects winnings as a list of entries and turns that one list into two forms: tiles to look at,
 * through TileOf, and an OwedPrize for the save, through Owed. Grant pays exactly what Owed
 * returns. Gear is merged as it is added, while stackable items keep an entry per call and are
 * merged only in Owed.
 */
#include "modes/rewards/rewards.h"

#include <algorithm>

#include "core/save/game_manager.h"
#include "core/tables/tables.h"
#include "engine/base/random.h"

namespace ember {

void Rewards::AddOtherItem(OtherItemType type, int amount) {
    if (amount > 0) entries_.push_back({Kind::OtherItem, static_cast<int>(type), amount});
}

void Rewards::AddShards(HeroType hero, int amount) {
    // Shards are a stackable item of the hero's own type, so an amount of 0 or less adds nothing
    // here either.
    AddOtherItem(ShippedTables().evolveData.Of(hero).shardType, amount);
}

void Rewards::AddGear(int catalogueIndex) {
    const auto same = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.kind == Kind::Gear && entry.index == catalogueIndex; });
    if (same == entries_.end()) {
        entries_.push_back({Kind::Gear, catalogueIndex, 1});
    } else {
        ++same->amount;
    }
}

void Rewards::AddRandomGear(int star, Random& random) {
    AddGear(CatalogueIndex(static_cast<InvenItemType>(random.Int(0, EnumCount<InvenItemType>())), star));
}

// Walks the list, taking each chance off the roll until it falls below zero. With chances 0.5 and
// 0.3, a roll of 0.6 goes to 0.1 and then -0.2, which picks star 1; a roll of 0.9 outlasts both
// and gives nothing. The position in the list is the star.
void Rewards::AddPickedGear(const BossModeLevelDropItem& drops, Random& random) {
    float roll = random.Value();
    for (int star = 0; star < std::ssize(drops.items); ++star) {
        roll -= drops.items[star].probality;
        if (roll < 0) return AddRandomGear(star, random);
    }
}

void Rewards::AddGearSet(int star) {
    for (const InvenItemType kind : EnumValues<InvenItemType>()) AddGear(CatalogueIndex(kind, star));
}

DropItem Rewards::TileOf(const Entry& entry) {
    const Tables& tables = ShippedTables();
    if (entry.kind == Kind::Gear) {
        const InvenItem& item = tables.itemData.items.at(entry.index);
        return {item.icon, entry.amount, tables.itemData.FrameOf(item), InvenItemData::MarksOf(item), item.itemName};
    }
    if (entry.kind == Kind::OtherItem) {
        // The type's number serves as the row, so the table must keep the order of OtherItemType.
        const OtherItemInfor& item = tables.otherItemData.data[entry.index];
        return {item.icon, entry.amount, item.frameIcon, 0, ItemName(item.type, tables.evolveData)};
    }
    const bool isCoins = entry.kind == Kind::Coins;
    return {tables.sprites[isCoins ? kCoinSprite : kGemSprite], entry.amount, {}, 0, isCoins ? "Coins" : "Gems"};
}

std::vector<DropItem> Rewards::Tiles() const {
    std::vector<DropItem> tiles;
    for (const Entry& entry : entries_) tiles.push_back(TileOf(entry));
    return tiles;
}

int Rewards::Coins() const {
    int coins = 0;
    for (const Entry& entry : entries_) coins += entry.kind == Kind::Coins ? entry.amount : 0;
    return coins;
}

int Rewards::NoticeCount() const {
    int count = 0;
    for (const Entry& entry : entries_) {
        // Amounts are counted, not tiles: one entry of two equal rings adds 2.
        if (entry.kind == Kind::OtherItem || entry.kind == Kind::Gear) count += entry.amount;
    }
    return count;
}

void Rewards::Grant(GameManager& save) const { save.Pay(Owed()); }

OwedPrize Rewards::Owed() const {
    OwedPrize prize;
    for (const auto& [kind, index, amount] : entries_) {
        switch (kind) {
            case Kind::Coins: prize.coins += amount; break;
            case Kind::Gems: prize.gems += amount; break;
            case Kind::OtherItem: {
                const auto type = static_cast<OtherItemType>(index);
                auto item = std::ranges::find(prize.otherItems, type, &PlayerOtherItemInfor::type);
                // Two entries of 3 and 2 of one type become a single record of 5. The iterator is
                // taken anew because inserting may invalidate the old one.
                if (item == prize.otherItems.end()) item = prize.otherItems.insert(item, {.type = type});
                item->count += amount;
                break;
            }
            // The prize lists gear piece by piece, so an amount of 2 writes the index twice. A
            // negative amount must not reach insert, whose count is unsigned.
            case Kind::Gear: prize.gear.insert(prize.gear.end(), std::max(amount, 0), index); break;
        }
    }
    return prize;
}

}  // namespace ember
