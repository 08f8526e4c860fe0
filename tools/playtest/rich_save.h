#pragma once

#include <vector>

#include "core/save/save_enums.h"

namespace ember {

class GameManager;
class Random;

/// The heroes that have a kit.
std::vector<HeroType> PlayableHeroes();

/// Makes a new save that of some player far into the game, often at one of its limits: every mode open, grown heroes,
/// a full bag and a full purse.
void MakeRich(GameManager& save, Random& random);

}  // namespace ember
