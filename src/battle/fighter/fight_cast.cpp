#include "battle/fighter/fight_cast.h"

#include <algorithm>

#include "battle/enemy/enemy_setup.h"
#include "core/save/game_manager.h"

namespace ember {

FightCast TeamCast(std::optional<HeroType> triedHero) {
    if (triedHero) return {{std::string(NameOf(*triedHero)), 1}};
    FightCast cast;
    for (const HeroEquipState role : {HeroEquipState::MainHero, HeroEquipState::SupportHero}) {
        if (const PlayerHeroInfor* hero = GameManager::ins->HeroIn(role)) cast[std::string(NameOf(hero->type))] = 1;
    }
    return cast;
}

void AddEnemies(FightCast& cast, const std::vector<EnemyInLevel>& entries, int mostOnField) {
    for (const EnemyInLevel& entry : entries) {
        int& count = cast[entry.Id];
        count += entry.count;
        if (entry.Id.starts_with('E')) count = std::min(count, mostOnField);
    }
}

}  // namespace ember
