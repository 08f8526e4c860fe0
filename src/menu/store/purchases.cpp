/*
 * Turns a tap on a buy button into payment, goods and the popup or message that shows them. The
 * OnBuy functions share Pay and grant nothing when it fails, while the Grant functions and
 * OnGetHeroPack take no price at all. The free chest reaches OnCompleteReward either directly or
 * through a rewarded video.
 */
#include "menu/store/purchases.h"

#include <fmt/core.h>

#include "core/events/event_bus.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/manager_ads.h"
#include "core/tables/data_config.h"
#include "menu/common/price.h"
#include "menu/store/free_reward_popup.h"
#include "menu/store/show_buy_hero.h"
#include "menu/store/store_rules.h"

namespace ember {
namespace {

void PlayOpening() { AudioManager::instance->PlayAudio(AudioType::Chest_Opening); }

// Once this answers true the caller has to deliver. The gems argument is only the word for the
// message when the price is not in coins.
bool Pay(const StoreEntry& entry, const char* gems = "gems") {
    if (TryPay({entry.cost, entry.prizeType})) {
        PlayOpening();
        return true;
    }
    AudioManager::instance->PlayAudio("denied");
    DataConfig::Toatse(fmt::format("You don't have enough {}!", entry.prizeType == PrizeType::Coin ? "coins" : gems));
    return false;
}

void OnCompleteReward(bool isPaid) {
    // Two videos may have been asked for before the first paid.
    if (!isPaid || !DataConfig::Ins->isCanGetReward) return;
    PlayOpening();
    // The reward is taken before the event goes out, so listeners find the state that follows it.
    DataConfig::Ins->OnGetReward();
    PostEvent<EventID::OnOpenFreeChest>();
}

}  // namespace

bool OnBuyNormalPack(const PackInfor& pack) {
    if (!Pay(pack)) return false;
    ShowFreeOrBuyItem(ContentsOf(pack.packType, Rng()));
    return true;
}

bool OnBuyNormalCurrencies(const Currencies& entry) {
    if (!Pay(entry, "gem")) return false;
    GameManager::ins->AddCoins(entry.rewardValue);
    return true;
}

bool OnBuyHero(const HeroPack& hero) {
    if (!Pay(hero)) return false;
    GameManager& save = *GameManager::ins;
    const std::array bought{hero.heroReward};
    // A hero already owned costs the same but brings shards. A new one is not unlocked here,
    // because Welcome does that itself.
    if (save.Hero(hero.heroReward).isUnlock) {
        ShowFreeOrBuyItem(ShardsForOwned(save, bought));
    } else {
        ShowBuyHero::ins->Welcome(bought);
    }
    return true;
}

bool OnBuyShardHero(const HeroPack& shards) {
    if (!Pay(shards)) return false;
    Rewards bought;
    bought.AddShards(shards.heroReward, kShardsInAPack);
    ShowFreeOrBuyItem(bought);
    return true;
}

void GrantHeroPack(PackType pack) {
    PlayOpening();
    UnlockHeroes(*GameManager::ins, HeroesOf(pack));
}

void OnGetHeroPack(PackType pack) {
    std::vector<HeroType> fresh = HeroesOf(pack);
    // The new heroes must be picked out before the grant; after it the whole pack is unlocked and
    // the list would come out empty.
    std::erase_if(fresh, [](HeroType hero) { return GameManager::ins->Hero(hero).isUnlock; });
    GrantHeroPack(pack);
    if (fresh.empty()) return DataConfig::Toatse("You already have every hero of this pack");
    // More names than the largest group pack holds would not fit on one line.
    constexpr size_t kMostNamed = 5;
    // Five new heroes are still named, six are only counted.
    if (fresh.size() > kMostNamed) return DataConfig::Toatse(fmt::format("Now yours: {} more heroes", fresh.size()));
    std::string names;
    for (const HeroType hero : fresh) names += (names.empty() ? "" : ", ") + std::string(NameOf(hero));
    DataConfig::Toatse("Now yours: " + names);
}

void GrantGems(const Currencies& entry) {
    PlayOpening();
    if (entry.isRemoveAds) ManagerAds::Ins->RemoveAds();
    GameManager::ins->AddGems(entry.rewardValue);
}

// The store button takes its video icon from this same test, so it agrees with what a tap will do.
bool FreeChestNeedsVideo() { return GameManager::ins->freeRewardCount > 0; }

void OnFreeReward() {
    if (!DataConfig::Ins->isCanGetReward) return;
    // Comes before the network check, so a chest that needs no video can be taken offline.
    if (!FreeChestNeedsVideo()) return OnCompleteReward(true);
    if (!ManagerAds::Ins->IsNetworkReachable()) return DataConfig::Toatse("No internet connection!");
    ManagerAds::Ins->ShowRewardedVideo(OnCompleteReward);
}

}  // namespace ember
