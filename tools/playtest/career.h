#pragma once

#include <functional>
#include <string>

#include "engine/base/enum.h"

namespace ember {

class Playtest;

/// How one level of a career went.
struct LevelRecord {
    int level = 0;
    int tries = 0;
    int replays = 0;    ///< Of earlier levels, for their loot, after a defeat at this one.
    int stars = 0;      ///< 0 if the player gave up.
    float seconds = 0;  ///< The length of the last try.
    float health = 0;   ///< The share left after it.
    float combos = 0;   ///< How many of the hero's the level's usual enemy takes.
};

/// A player either spends on the first hero, its gear and a spell as soon as there is enough, or only fights.
EMBER_ENUM(Habit, Spends, NeverUpgrades)

/// Plays the campaign from where the save stands, by taps alone and a stage a day, with nothing but what fights, star
/// chests and quests pay. False if the player gives up before `lastLevel` is won. A fight without end is fatal.
bool RunCareer(Playtest& game, int lastLevel, Habit habit, const std::function<void(const LevelRecord&)>& report);

/// One line: the record, then the hero and the purse as they are now.
std::string Describe(const LevelRecord& record);

}  // namespace ember
