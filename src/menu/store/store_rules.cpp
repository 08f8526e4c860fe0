#include "menu/store/store_rules.h"

#include <algorithm>

#include "core/save/game_manager.h"
#include "engine/base/fatal.h"
#include "engine/base/random.h"

namespace ember {
namespace {

/// A gear set is of one of three stars in a row. These are the lowest, counted from 0.
constexpr int kPlainStar = 2, kFineStar = 5, kRichStar = 8;
constexpr int kStarsToDrawFrom = 3;
constexpr int kSilverCards = 10, kGoldCards = 50;
constexpr int kGreatGemOffer = 15000, kSmallGemOffer = 2000;

Rewards GearSet(int lowestStar, Random& random) {
    Rewards set;
    set.AddGearSet(random.Int(lowestStar, lowestStar + kStarsToDrawFrom));
    return set;
}

Rewards ExpCards(int count) {
    Rewards cards;
    cards.AddOtherItem(OtherItemType::Exp, count);
    return cards;
}

Rewards Gems(int count) {
    Rewards gems;
    gems.AddGems(count);
    return gems;
}

}  // namespace

bool IsFreeChest(const StoreEntry& entry) {
    return entry.prizeType == PrizeType::Coin || entry.prizeType == PrizeType::Video;
}

std::vector<HeroType> HeroesOf(PackType pack) {
    using enum HeroType;
    switch (pack) {
        case PackType::Hero2015: return {Fio, Lena, Lucy, Zeld};
        case PackType::Hero2016: return {Ashen, Ekoon, Kataria, Hasagi};
        case PackType::Hero2017: return {KraJin, Valkyrie, Viih};
        case PackType::Hero2019: return {Akeni, Pykel, Dgowick, Ineria, JinX};
        case PackType::HeroFull: return EnumValues<HeroType>();
        default: return {};
    }
}

std::vector<HeroType> HeroesOf(OfferType offer) {
    using enum HeroType;
    switch (offer) {
        case OfferType::Ys_Zed: return {Hasagi, Zeld};
        case OfferType::Jinx_Lucian: return {JinX, Lucy};
        case OfferType::Jhin_Pyke: return {KraJin, Pykel};
        case OfferType::Akali_Kata: return {Akeni, Kataria};
        case OfferType::Leona_Vi: return {Lena, Viih};
        case OfferType::Vayne_Irelia: return {Valkyrie, Ineria};
        default: return {};
    }
}

Rewards ContentsOf(PackType pack, Random& random) {
    switch (pack) {
        case PackType::RandomGear1: return GearSet(kPlainStar, random);
        case PackType::RandomGear2: return GearSet(kFineStar, random);
        case PackType::RandomGear3: return GearSet(kRichStar, random);
        case PackType::SilverExp: return ExpCards(kSilverCards);
        case PackType::GoldExp: return ExpCards(kGoldCards);
        default: Fatal("the pack {} holds no items", NameOf(pack));
    }
}

Rewards ContentsOf(OfferType offer, Random& random) {
    switch (offer) {
        case OfferType::Random567: return GearSet(kFineStar, random);
        case OfferType::Random8910: return GearSet(kRichStar, random);
        case OfferType::Gem15000: return Gems(kGreatGemOffer);
        case OfferType::Gem2000: return Gems(kSmallGemOffer);
        default: Fatal("the offer {} holds no items", NameOf(offer));
    }
}

Rewards ShardsForOwned(const GameManager& save, std::span<const HeroType> heroes) {
    Rewards shards;
    for (const HeroType hero : heroes) {
        if (save.Hero(hero).isUnlock) shards.AddShards(hero, kShardsForOwnedHero);
    }
    return shards;
}

void UnlockHeroes(GameManager& save, std::span<const HeroType> heroes) {
    std::vector<PlayerHeroInfor> records = save.playerHeroInfor;
    for (PlayerHeroInfor& record : records) record.isUnlock |= std::ranges::count(heroes, record.type) > 0;
    save.SetPlayerHeroInfor(std::move(records));
}

OfferType DrawOffer(std::span<const OfferType> bought, Random& random) {
    std::vector<OfferType> left;
    for (const OfferType offer : EnumValues<OfferType>()) {
        if (std::ranges::count(bought, offer) == 0) left.push_back(offer);
    }
    return random.Pick(left);
}

}  // namespace ember
