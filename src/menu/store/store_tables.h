#pragma once

#include <string>
#include <vector>

#include "core/save/save_enums.h"
#include "engine/base/color.h"

namespace ember {

EMBER_ENUM(PackType, None, Hero2015, Hero2016, Hero2017, HeroFull, RandomGear1, RandomGear2, RandomGear3, SilverExp,
           GoldExp, RewardVideo, Hero2019)
/// Saved as numbers: never reorder them.
EMBER_ENUM(OfferType, Ys_Zed, Jinx_Lucian, Jhin_Pyke, Akali_Kata, Leona_Vi, Vayne_Irelia, Random567, Random8910,
           Gem15000, Gem2000)

/// How something on offer is presented.
struct Goods {
    std::string packName;
    std::string packDescription;
    std::string icon;  ///< Goods that hold heroes are pictured by those, and have none.
    Color tint;        ///< The light behind the picture.
};

/// What every cell of the store has.
struct StoreEntry : Goods {
    PrizeType prizeType{};
    float cost = 0;
};

struct PackInfor : StoreEntry {
    PackType packType{};
};

struct Currencies : StoreEntry {
    bool isRemoveAds = false;
    float rewardValue = 0;  ///< Coins when it is priced in gems, else gems.
};

/// A hero, or some of its shards.
struct HeroPack : StoreEntry {
    HeroType heroReward{};
    bool isComingSoon = false;
};

struct OfferPack : Goods {
    int index = 0;
    OfferType packType{};
};

/// The files under `assets/tables/store/`.
struct StoreTables {
    std::vector<PackInfor> packData;
    std::vector<Currencies> currenciesData;
    std::vector<HeroPack> heroData;
    std::vector<HeroPack> shardData;
    std::vector<OfferPack> offerData;  ///< In `OfferType` order.
};

/// Read and checked on first use. A fault is fatal and names its file and field.
const StoreTables& ShippedStoreTables();

}  // namespace ember
