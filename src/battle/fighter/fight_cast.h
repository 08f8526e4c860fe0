#pragma once

#include <optional>
#include <vector>

#include "core/pools/pool_needs.h"
#include "core/save/save_enums.h"

namespace ember {

struct EnemyInLevel;

/// The heroes who will take the field: the tried hero alone, or the saved main and support heroes.
FightCast TeamCast(std::optional<HeroType> triedHero = {});

/// Adds a level's entries: no more of a regular family at once than `mostOnField`, and every mini boss and boss.
void AddEnemies(FightCast& cast, const std::vector<EnemyInLevel>& entries, int mostOnField);

}  // namespace ember
