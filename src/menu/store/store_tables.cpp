#include "menu/store/store_tables.h"

#include <fmt/core.h>

#include "core/tables/table_readers.h"
#include "menu/store/store_rules.h"

namespace ember {

static void ReadGoods(const Json& json, Goods& goods) {
    READ_FIELD(json, goods, packName);
    READ_FIELD(json, goods, packDescription);
    READ_FIELD(json, goods, tint);
    goods.icon = json.Get<std::string>("icon", "");
}

static void ReadPrice(const Json& json, StoreEntry& entry) {
    READ_FIELD(json, entry, cost);
    ExpectPositive(json["cost"]);
}

static void ReadEntry(const Json& json, StoreEntry& entry) {
    ReadGoods(json, entry);
    READ_FIELD(json, entry, prizeType);
    if (entry.prizeType == PrizeType::Gem) ReadPrice(json, entry);
}

static void Read(const Json& json, PackInfor& pack) {
    ReadEntry(json, pack);
    READ_FIELD(json, pack, packType);
    const bool holdsItems = pack.packType >= PackType::RandomGear1 && pack.packType <= PackType::GoldExp;
    if (pack.prizeType == PrizeType::Gem && !holdsItems) json["packType"].Fail("gems buy only gear and experience");
    if (pack.prizeType == PrizeType::Money && HeroesOf(pack.packType).empty()) {
        json["packType"].Fail("expected a pack of heroes");
    }
}

static void Read(const Json& json, Currencies& entry) {
    ReadEntry(json, entry);
    if (IsFreeChest(entry)) return;
    entry.isRemoveAds = json.Get("isRemoveAds", false);
    READ_FIELD(json, entry, rewardValue);
    ExpectPositive(json["rewardValue"]);
}

static void Read(const Json& json, OfferPack& offer) {
    ReadGoods(json, offer);
    READ_FIELD(json, offer, packType);
}

static HeroPack ReadHeroPack(const Json& json) {
    HeroPack pack;
    READ_FIELD(json, pack, heroReward);
    pack.packName = NameOf(pack.heroReward);
    return pack;
}

/// A hero costs the same here as in the hero list.
static HeroPack ReadHero(const Json& json) {
    HeroPack hero = ReadHeroPack(json);
    READ_FIELD(json, hero, packDescription);
    hero.isComingSoon = json.Get("isComingSoon", false);
    const HeroPrice& price = *std::ranges::find(ShippedTables().heroPrices, hero.heroReward, &HeroPrice::type);
    hero.prizeType = price.prizeType;
    hero.cost = price.cost;
    return hero;
}

static HeroPack ReadShards(const Json& json) {
    HeroPack shards = ReadHeroPack(json);
    READ_FIELD(json, shards, prizeType);
    ReadPrice(json, shards);
    const Tables& tables = ShippedTables();
    shards.icon = tables.otherItemData.Of(tables.evolveData.Of(shards.heroReward).shardType).icon;
    shards.packDescription = fmt::format("<b>{} shards</b> to summon or evolve {}", kShardsInAPack, shards.packName);
    return shards;
}

static StoreTables LoadStoreTables() {
    const auto rows = [](const std::string& name) { return TableSource{}("store/" + name)["data"]; };
    StoreTables tables;
    Read(rows("packs"), tables.packData);
    Read(rows("currencies"), tables.currenciesData);
    for (const Json& row : rows("heroes").Items()) tables.heroData.push_back(ReadHero(row));
    for (const Json& row : rows("shards").Items()) tables.shardData.push_back(ReadShards(row));
    tables.offerData = OneRowEach(rows("offers"), &OfferPack::packType);
    return tables;
}

const StoreTables& ShippedStoreTables() {
    static const StoreTables tables = LoadStoreTables();
    return tables;
}

}  // namespace ember
