/*
 * Counts who can take the field and fills the pools to match before the fight starts. `TeamCast`
 * and `AddEnemies` build the cast, and `WarmFight` reads it.
 */
#include "battle/fighter/fight_cast.h"

#include <algorithm>

#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_pooler.h"
#include "battle/enemy/enemy_setup.h"
#include "core/save/game_manager.h"

namespace ember {
namespace {

bool IsRegularFamily(const std::string& id) { return id.starts_with('E'); }

}  // namespace

FightCast TeamCast(std::optional<HeroType> triedHero) {
    if (triedHero) return {{{std::string(NameOf(*triedHero)), 1}}};
    FightCast cast;
    for (const HeroEquipState role : {HeroEquipState::MainHero, HeroEquipState::SupportHero}) {
        // A role without a hero adds nothing to the cast.
        if (const PlayerHeroInfor* hero = GameManager::ins->HeroIn(role))
            cast.fighters[std::string(NameOf(hero->type))] = 1;
    }
    return cast;
}

void AddEnemies(FightCast& cast, const std::vector<EnemyInLevel>& entries, int mostOnField) {
    for (const EnemyInLevel& entry : entries) {
        int& count = cast.fighters[entry.Id];
        // Entries of one kind add up to the cap: with a cap of 10, entries of 8 and 7 give 8, then
        // 10.
        count = std::min(count + entry.count, mostOnField);
    }
}

void WarmFight(const FightCast& cast) {
    // What an object draws as it is made is not the fight's: a seed plays the same with cold pools or warm ones.
    const Random fightStream = Rng();
    for (const auto& [fighter, onField] : cast.fighters) {
        if (!IsRegularFamily(fighter)) continue;
        // Each variant gets the full count, because the draws may all fall on the same one.
        for (const EnemyInfor* variant : EnemyManager::ins->enemyData.Family(fighter))
            EnemyPooler::ins->Fill(variant->type, onField);
    }
    WarmFieldPools(cast);
    // Must follow the last fill, or draws made there would shift the fight's stream.
    Rng() = fightStream;
}

}  // namespace ember
