#pragma once

#include <span>
#include <string>

#include "core/save/save_records.h"
#include "core/tables/hero_tables.h"

namespace ember {

struct Tables;

/// The hero's base record with the health, damage and critical stats that his step, level and gear give.
BasePlayerData GetPlayerData(const PlayerHeroInfor& hero, std::span<const PlayerItemInfor> ownedGear,
                             const Tables& tables);

/// Credits experience and returns the levels gained. A hero at his step's cap gains nothing, but one large gain
/// may carry him past it, as far as the experience table goes.
int AddExperience(PlayerHeroInfor& hero, int exp, const Tables& tables);

/// How full the experience bar is.
float ExperienceShare(const PlayerHeroInfor& hero, const Tables& tables);

/// A won stage's stars, from the share of the heroes' health that is left.
int StarsFor(float healthShare);
/// What a win with `stars` stars would have needed for more, or nothing after a perfect one.
std::string StarAdvice(int stars, bool isTeam);

}  // namespace ember
