#pragma once

#include <optional>
#include <vector>

#include "core/pools/pool_needs.h"
#include "core/save/save_enums.h"

namespace ember {

struct EnemyInLevel;

/// The heroes who will take the field: the tried hero alone, or the saved main and support heroes.
FightCast TeamCast(std::optional<HeroType> triedHero = {});

/// Adds a fight's entries, each kind counted no more often than it can be on the field at once.
void AddEnemies(FightCast& cast, const std::vector<EnemyInLevel>& entries, int mostOnField);

/// Fills the enemy pool with every variant of the cast's regular families, since each spawn draws one anew, and the
/// field pools with what the whole cast can have out at once. It runs under the loading overlay.
void WarmFight(const FightCast& cast);

}  // namespace ember
