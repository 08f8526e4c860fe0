#pragma once

#include "menu/store/store_tables.h"

// What the store's buy buttons do: take the price, grant the goods and show them. A player who has too little is told
// so, and the answer is then false.

namespace ember {

bool OnBuyNormalPack(const PackInfor& pack);
bool OnBuyNormalCurrencies(const Currencies& entry);
bool OnBuyHero(const HeroPack& hero);
bool OnBuyShardHero(const HeroPack& shards);

// There is no purchase service: what is priced in money is simply given.
void GrantHeroPack(PackType pack);
/// The pack from a store card, which then names the heroes it brought.
void OnGetHeroPack(PackType pack);
void GrantGems(const Currencies& entry);

/// Takes the free gem chest if one is ready: the first of a day at once, the others after a video.
void OnFreeReward();
bool FreeChestNeedsVideo();

}  // namespace ember
