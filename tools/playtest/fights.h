#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/fighter/fight.h"
#include "core/save/save_enums.h"

namespace ember {

class Enemy;
class Playtest;

// Each of these closes any popup, starts a fight as its button would, and returns when the fight has loaded.

void FightCampaign(Playtest& game, int level, HardMode hardMode = HardMode::Normal);
void FightTrial(Playtest& game, HeroType hero);
void FightBoss(Playtest& game, bool isLeft);
/// `stage` counts from 1.
void FightDefense(Playtest& game, int stage, HardMode hardMode = HardMode::Normal);
/// A campaign fight that sends in nobody, for trying things out.
void FightArena(Playtest& game);

/// Unlocks these heroes and makes them the team of the next fight.
void ChooseTeam(HeroType main, std::optional<HeroType> support = {});

/// The heroes that can take the field, in the order of the saved list.
std::vector<HeroType> FieldableHeroes();

/// Adds an enemy, mini boss or boss ("E4", "MB2", "B1") to the running fight.
Enemy& Spawn(std::string_view id, float x, int level = 1);
/// The same for one variant of a regular enemy ("E4.2").
Enemy& SpawnVariant(std::string_view name, float x, int level = 1);

/// How many result panels of that outcome have been announced since the launch, in all modes.
int ResultsAnnounced(const Playtest& game, Outcome outcome);

}  // namespace ember
