/*
 * Measures heroes against each other by bringing them to the progress a recorded career had at a
 * level and letting the bot fight that level. The progress comes from a short table, is written
 * into the current save as levels and worn gear, and the bouts are returned in the order of the
 * playable heroes.
 */
#include "playtest/parity.h"

#include <algorithm>
#include <iterator>

#include "core/save/game_manager.h"
#include "core/tables/tables.h"
#include "menu/heroes/progress_rules.h"
#include "playtest/fights.h"
#include "playtest/playtest.h"
#include "playtest/rich_save.h"

namespace ember {
namespace {

/// Read off careers on seeds 1 to 4: the step, level, gear and mastery their first hero had on winning these levels.
constexpr std::pair<int, Progress> kCareer[] = {
    {1, {}},
    {5, {.level = 8, .gearStar = 2, .upgrades = 3, .mastery = 1}},
    {10, {.evolveStep = 1, .level = 9, .gearStar = 3, .upgrades = 5, .mastery = 1}},
    {34, {.evolveStep = 2, .level = 17, .gearStar = 5, .upgrades = 9, .mastery = 3}},
    {50, {.evolveStep = 3, .level = 14, .gearStar = 7, .upgrades = 11, .mastery = 4}},
    {66, {.evolveStep = 3, .level = 30, .gearStar = 9, .upgrades = 13, .mastery = 5}},
    {90, {.evolveStep = 4, .level = 34, .gearStar = 12, .upgrades = 12, .mastery = 6}},
    {127, {.evolveStep = 5, .level = 43, .gearStar = 16, .upgrades = 12, .mastery = 7}},
};

}  // namespace

Progress ProgressAt(int campaignLevel) {
    // Finds the first point beyond the level and steps back one, so 40 stops at 50 and returns the
    // point for 34, as 34 itself does. A level below 1 has nothing to step back to and takes the
    // first point. The table must stay sorted by level.
    const auto after = std::ranges::upper_bound(kCareer, campaignLevel, {}, &std::pair<int, Progress>::first);
    return after == std::begin(kCareer) ? after->second : std::prev(after)->second;
}

void Reach(HeroType type, const Progress& progress) {
    GameManager& save = *GameManager::ins;
    PlayerHeroInfor hero = save.Hero(type);
    hero.isUnlock = true;
    hero.evolveLevel = progress.evolveStep;
    hero.level = progress.level;
    hero.curExp = 0;
    hero.thongThaoLevel = progress.mastery;
    for (const InvenItemType kind : EnumValues<InvenItemType>()) {
        // Read before the piece is added, because the new piece is then worn under this index.
        const int piece = save.maxItemIndex;
        save.AddNewInvenItemHasLevl(ShippedTables().itemData.items[CatalogueIndex(kind, progress.gearStar - 1)],
                                    progress.upgrades);
        std::vector<PlayerItemInfor> owned = save.playerItemInfors;
        Wear(hero, owned, piece);
        save.SetPlayerItemInfor(std::move(owned));
    }
    save.ChangeHeroInfor(hero);
}

std::vector<HeroBout> CompareHeroes(Playtest& game, int campaignLevel, float seconds, float decisionsASecond) {
    std::vector<HeroBout> bouts;
    for (const HeroType hero : PlayableHeroes()) {
        game.Relaunch();
        // Comes after the relaunch, so that it writes to the save of the game that will fight.
        Reach(hero, ProgressAt(campaignLevel));
        ChooseTeam(hero);
        FightCampaign(game, campaignLevel);
        bouts.push_back({hero, RunBout(game, seconds, decisionsASecond)});
    }
    return bouts;
}

}  // namespace ember
