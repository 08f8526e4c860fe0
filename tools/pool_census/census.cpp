#include "pool_census/census.h"

#include <fmt/core.h>

#include <set>

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_ai.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/hero/player.h"
#include "battle/hero/player_manager.h"
#include "core/pools/item_pool_controller.h"
#include "core/pools/pool_needs.h"
#include "core/pools/templates.h"
#include "core/save/game_manager.h"
#include "playtest/bot.h"
#include "playtest/census.h"
#include "playtest/fights.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

constexpr float kEndlessHealth = 1e9f;
constexpr float kHeroSeconds = 60, kEnemySeconds = 40, kBossSeconds = 120, kFallSeconds = 6;
// From a few enemies at once to thirteen, and a boss.
constexpr int kHeroLevels[] = {1, 5, 10, 32};
constexpr float kEnemyDistance = 3;
// Stands in front of every enemy: any hero would do, and this one is always there.
constexpr HeroType kTarget = HeroType::MasterYin;

void MakeEndless(Entity& fighter) { fighter.status.maxHealth = fighter.status.curHealth = kEndlessHealth; }

/// Raises `peaks` to the most objects of each field pool key that were showing after any step of `play`.
void Watch(Playtest& game, std::map<std::string, int>& peaks, const std::function<void()>& play) {
    game.afterStep = [&peaks] {
        std::map<std::string, int> showing;
        ForEachObject([&showing](Object& object) {
            if (object.IsActive() && object.Find<ItemPoolController>() && IsFieldPoolKey(object.name))
                ++showing[object.name];
        });
        for (const auto& [key, count] : showing) peaks[key] = std::max(peaks[key], count);
    };
    play();
    game.afterStep = {};
}

/// Real levels, for the bot uses a hero's whole kit only against enemies that fight back. What the enemies take
/// is theirs, so the hero keeps only the keys that no enemy took, and the numbers over the enemies it hits.
void HeroCensus(Playtest& game, HeroType hero, const std::set<std::string>& enemyKeys,
                std::map<std::string, int>& peaks) {
    std::map<std::string, int> seen;
    ChooseTeam(hero);
    for (const int level : kHeroLevels) {
        FightCampaign(game, level);
        MakeEndless(*PlayerManager::ins->p);
        Watch(game, seen, [&] { RunBot(game, kHeroSeconds); });
    }
    for (const auto& [key, count] : seen) {
        if (!enemyKeys.contains(key) || key == NameOf(EffectType::DamageTxt)) peaks[key] = count;
    }
}

/// `spawn` brings in the fighter measured.
void EnemyCensus(Playtest& game, const std::function<Enemy&()>& spawn, std::map<std::string, int>& peaks,
                 float seconds = kEnemySeconds) {
    ChooseTeam(kTarget);
    FightArena(game);
    MakeEndless(*PlayerManager::ins->p);
    Watch(game, peaks, [&] {
        Enemy& enemy = spawn();
        enemy.Reveal();
        game.Wait(seconds);
        enemy.TakenDamage(enemy.status.curHealth + 1, 1, EffectType::None);
        game.Wait(kFallSeconds);
    });
}

std::string FamilyOf(const std::string& variant) { return variant.substr(0, variant.find('.')); }

}  // namespace

PoolPeaks TakePoolCensus() {
    Playtest game;
    game.ClosePopups();
    PoolPeaks peaks;
    const EnemyManager& roster = *EnemyManager::ins;
    for (const EnemyInfor& row : roster.enemyData.infors) {
        EnemyCensus(
            game, [&]() -> Enemy& { return SpawnVariant(row.name, kEnemyDistance); }, peaks[FamilyOf(row.name)]);
    }
    for (const EnemyInfor& row : roster.miniBossData.infors) {
        EnemyCensus(
            game, [&]() -> Enemy& { return Spawn(row.name, kEnemyDistance); }, peaks[row.name]);
    }
    for (const BossInitInfor& boss : roster.bossData.data) {
        if (!Templates::Has(boss.bossID)) continue;
        EnemyCensus(
            game, [&]() -> Enemy& { return Spawn(boss.bossID, kEnemyDistance); }, peaks[boss.bossID], kBossSeconds);
    }

    std::set<std::string> enemyKeys;
    for (const auto& [enemy, needs] : peaks) {
        for (const auto& [key, count] : needs) enemyKeys.insert(key);
    }
    // Choosing a team rewrites the saved list of heroes.
    const std::vector<PlayerHeroInfor> heroes = GameManager::ins->playerHeroInfor;
    for (const PlayerHeroInfor& hero : heroes) {
        if (Templates::Has(hero.type)) HeroCensus(game, hero.type, enemyKeys, peaks[std::string(NameOf(hero.type))]);
    }
    return peaks;
}

std::string NeedsJson(const PoolPeaks& peaks) {
    std::string json = "{\n";
    for (const auto& [fighter, needs] : peaks) {
        std::string list;
        for (const auto& [key, count] : needs)
            list += fmt::format("{}\"{}\": {}", list.empty() ? "" : ", ", key, count);
        json += fmt::format("  \"{}\": {{{}}},\n", fighter, list);
    }
    if (json.ends_with(",\n")) json.erase(json.size() - 2, 1);
    return json + "}\n";
}

}  // namespace ember
