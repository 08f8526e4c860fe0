#pragma once

#include <span>

#include "menu/store/store_tables.h"
#include "modes/rewards/rewards.h"

namespace ember {

inline constexpr int kShardsInAPack = 10;
/// Paid in place of a hero that the player already has.
inline constexpr int kShardsForOwnedHero = 50;

/// Among the packs and the currencies, whatever is priced in neither gems nor money is the free gem chest.
bool IsFreeChest(const StoreEntry& entry);

// Empty for a pack or an offer of anything else.
std::vector<HeroType> HeroesOf(PackType pack);
std::vector<HeroType> HeroesOf(OfferType offer);

// The gear, cards or gems of a pack or an offer that holds no heroes.
Rewards ContentsOf(PackType pack, Random& random);
Rewards ContentsOf(OfferType offer, Random& random);

/// What is due, should the player be sold these heroes, for those already owned.
Rewards ShardsForOwned(const GameManager& save, std::span<const HeroType> heroes);
/// In one write. Heroes already owned stay as they are.
void UnlockHeroes(GameManager& save, std::span<const HeroType> heroes);

/// Any offer not yet bought, with equal chance.
OfferType DrawOffer(std::span<const OfferType> bought, Random& random);

}  // namespace ember
