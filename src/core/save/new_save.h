#pragma once

#include "core/save/save_state.h"

namespace ember {

class Random;
struct Tables;

inline constexpr HeroType kStartingHero = HeroType::MasterYin;
inline constexpr const char* kFirstLeftBoss = "B1";
inline constexpr const char* kFirstRightBoss = "B2";
/// The stages, from the first, that have star chests.
inline constexpr int kChestStageCount = 10;

/// What a new player's files hold.
SaveState NewSave(const Tables& tables, Random& random, bool unlockAllHeroes);

/// The level list of a player who has passed `passed` levels, with the fewest stars that the chests he has claimed
/// allow, and never fewer than a win gives.
std::vector<CampaignLevelInfor> PassedLevels(int passed, const std::vector<StageClaimInfor>& claims);

/// Gives every hero that has no record a fresh one.
void AddMissingHeroes(std::vector<PlayerHeroInfor>& heroes, bool isUnlock);

}  // namespace ember
