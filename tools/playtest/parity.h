#pragma once

#include <vector>

#include "core/save/save_enums.h"
#include "playtest/bot.h"

namespace ember {

class Playtest;

/// What a career has made of a hero by some campaign level: its step, level and mastery, and three alike pieces of
/// gear of one star (counted from 1), each upgraded so many times.
struct Progress {
    int evolveStep = 0, level = 1, gearStar = 1, upgrades = 0, mastery = 0;
};

/// Where a career that spends what it earns stands at a campaign level: the last point of its record at or before it.
Progress ProgressAt(int campaignLevel);

/// Unlocks the hero and gives it that progress, with new gear of its own.
void Reach(HeroType hero, const Progress& progress);

/// How one hero fared.
struct HeroBout {
    HeroType hero;
    Bout bout;
};

/// Fields each hero with a kit alone, at the progress a career has there, in the same campaign level, and plays it
/// with the bot. Each fight follows a relaunch, so that what one hero draws does not hang on how the others fared.
std::vector<HeroBout> CompareHeroes(Playtest& game, int campaignLevel, float seconds, float decisionsASecond);

}  // namespace ember
