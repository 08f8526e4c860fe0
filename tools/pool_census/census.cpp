#include "pool_census/census.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <set>

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_ai.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/hero/player.h"
#include "battle/hero/player_manager.h"
#include "core/pools/effect_type.h"
#include "core/pools/item_pool_controller.h"
#include "core/pools/pool_needs.h"
#include "core/pools/templates.h"
#include "core/save/game_manager.h"
#include "modes/boss/boss_ladder.h"
#include "modes/defense/defense_mode_controller.h"
#include "modes/defense/turret.h"
#include "playtest/bot.h"
#include "playtest/census.h"
#include "playtest/fights.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

constexpr float kEndlessHealth = 1e9f;
constexpr float kHeroSeconds = 60, kEnemySeconds = 40, kBossSeconds = 120, kFallSeconds = 6;
constexpr float kJumpSeconds = 0.4f, kSwapSeconds = 3, kTurretSeconds = 90;
// From a few enemies at once to thirteen, and a boss.
constexpr int kHeroLevels[] = {1, 5, 10, 32};
constexpr int kTurretStage = kDefenseStages;
constexpr float kEnemyDistance = 3;
// Numbers and sparks outlast the enemy they were over, so a hero's crowd is the most it faced this long ago.
constexpr int kCrowdMemorySteps = 2 * kStepsPerSecond;
// Stands in front of every enemy: any hero would do, and this one is always there.
constexpr HeroType kTarget = HeroType::MasterYin;
constexpr std::string_view kSandbag = "E3.1";
constexpr int kJumps = 3;

void MakeEndless(Entity& fighter) { fighter.status.maxHealth = fighter.status.curHealth = kEndlessHealth; }

/// Raises `peaks` to the most objects of each field pool key that were showing after any step of `play`, and each
/// key's share for the enemies fought.
void Watch(Playtest& game, FighterPeaks& peaks, const std::function<void()>& play) {
    std::deque<int> crowds;
    game.afterStep = [&peaks, &crowds] {
        crowds.push_back(static_cast<int>(EnemyManager::ins->enemies.size()));
        if (std::ssize(crowds) > kCrowdMemorySteps) crowds.pop_front();
        const int foes = std::max(1, std::ranges::max(crowds));
        peaks.foes = std::max(peaks.foes, foes);
        std::map<std::string, int> showing;
        ForEachObject([&showing](Object& object) {
            if (object.IsActive() && object.Find<ItemPoolController>() && IsFieldPoolKey(object.name))
                ++showing[object.name];
        });
        for (const auto& [key, count] : showing) {
            peaks.most[key] = std::max(peaks.most[key], count);
            peaks.perFoe[key] = std::max(peaks.perFoe[key], static_cast<float>(count) / static_cast<float>(foes));
        }
    };
    play();
    game.afterStep = {};
}

/// Takes `key` from `seen` into `peaks`, at the higher of the two. Only a hero's keys have shares for each foe.
void Keep(const FighterPeaks& seen, const std::string& key, FighterPeaks& peaks) {
    peaks.most[key] = std::max(peaks.most[key], seen.most.at(key));
    if (const auto share = seen.perFoe.find(key); share != seen.perFoe.end()) {
        peaks.perFoe[key] = std::max(peaks.perFoe[key], share->second);
        peaks.foes = std::max(peaks.foes, seen.foes);
    }
}

/// Real levels, for the bot uses a hero's whole kit only against enemies that fight back. What the enemies take
/// is theirs, so here the hero keeps only the keys that no enemy took, and the numbers over the enemies it hits.
void LevelCensus(Playtest& game, HeroType hero, const std::set<std::string>& enemyKeys, FighterPeaks& peaks) {
    FighterPeaks seen;
    ChooseTeam(hero);
    for (const int level : kHeroLevels) {
        FightCampaign(game, level);
        MakeEndless(*PlayerManager::ins->p);
        Watch(game, seen, [&] { RunBot(game, kHeroSeconds); });
    }
    for (const auto& [key, count] : seen.most) {
        if (!enemyKeys.contains(key) || key == NameOf(EffectType::DamageTxt)) Keep(seen, key, peaks);
    }
}

/// The keys a hero shares with enemies (the dust of a jump, the flash of a swap) are measured where nothing else
/// takes any: against a sandbag that never enters, so never moves or strikes, and through jumps and a swap to
/// `partner` and back.
void SparringCensus(Playtest& game, HeroType hero, HeroType partner, FighterPeaks& peaks) {
    ChooseTeam(hero, partner);
    FightArena(game);
    MakeEndless(*PlayerManager::ins->p);
    Enemy& sandbag = SpawnVariant(kSandbag, kEnemyDistance);
    sandbag.ai->Hold(BrainHold::Entrance, true);
    MakeEndless(sandbag);
    FighterPeaks seen;
    Watch(game, seen, [&] {
        RunBot(game, kHeroSeconds);
        for (int jump = 0; jump < kJumps; ++jump) {
            game.Press("Up");
            game.Release("Up");
            game.Wait(kJumpSeconds);
        }
        for (int swap = 0; swap < 2; ++swap) {
            if (game.CanTap("swapBtn")) game.Tap("swapBtn");
            game.Wait(kSwapSeconds);
        }
    });
    for (const auto& [key, count] : seen.most) Keep(seen, key, peaks);
}

/// `enter` starts a fight and brings in the fighter measured.
void EnemyCensus(Playtest& game, const std::function<Enemy&()>& enter, FighterPeaks& peaks,
                 float seconds = kEnemySeconds) {
    ChooseTeam(kTarget);
    Watch(game, peaks, [&] {
        Enemy& enemy = enter();
        MakeEndless(*PlayerManager::ins->p);
        game.Wait(seconds);
        enemy.TakenDamage(enemy.status.curHealth + 1, 1, EffectType::None);
        game.Wait(kFallSeconds);
    });
    peaks.perFoe.clear();
}

Enemy& InArena(Playtest& game, Enemy& (*spawn)(std::string_view, float, int), std::string_view name) {
    FightArena(game);
    Enemy& enemy = spawn(name, kEnemyDistance, 1);
    enemy.Reveal();
    return enemy;
}

/// Boss mode, whose quicker skills make a boss busier than a campaign level does.
Enemy& InBossMode(Playtest& game, const std::string& id) {
    SaveSlot(true, {.bossID = id});
    FightBoss(game, true);
    return *EnemyManager::ins->enemies.front();
}

/// The busiest stage, with turrets that never fall and a hero who stands aside. The turrets keep the keys no one
/// else took, and the numbers: those over the enemies they hit, and some over the turrets and the hero.
void TurretCensus(Playtest& game, const std::set<std::string>& othersKeys, FighterPeaks& peaks) {
    ChooseTeam(kTarget);
    FightDefense(game, kTurretStage);
    MakeEndless(*PlayerManager::ins->p);
    const DefenseModeController& field = *DefenseModeController::ins;
    for (Turret* turret : {field.leftTurret.Get(), field.rightTurret.Get(), field.mainTurret.Get()})
        turret->maxHealth = turret->curHealth = kEndlessHealth;
    FighterPeaks seen;
    Watch(game, seen, [&] { game.Wait(kTurretSeconds); });
    for (const auto& [key, count] : seen.most) {
        if (!othersKeys.contains(key) || key == NameOf(EffectType::DamageTxt)) peaks.most[key] = count;
    }
}

std::set<std::string> KeysOf(const PoolPeaks& peaks) {
    std::set<std::string> keys;
    for (const auto& [fighter, needs] : peaks) {
        for (const auto& [key, count] : needs.most) keys.insert(key);
    }
    return keys;
}

/// One run, on its own random stream.
PoolPeaks CensusOfOneRun(uint64_t seed) {
    Playtest game({.seed = seed});
    game.ClosePopups();
    PoolPeaks peaks;
    const EnemyManager& roster = *EnemyManager::ins;
    for (const EnemyInfor& row : roster.enemyData.infors) {
        EnemyCensus(
            game, [&]() -> Enemy& { return InArena(game, SpawnVariant, row.name); }, peaks[row.Family()]);
    }
    for (const EnemyInfor& row : roster.miniBossData.infors) {
        EnemyCensus(
            game, [&]() -> Enemy& { return InArena(game, Spawn, row.name); }, peaks[row.name]);
    }
    for (const BossInitInfor& boss : roster.bossData.data) {
        if (!Templates::Has(boss.bossID)) continue;
        // A run may leave out an attack, so a boss is measured in both its fights.
        EnemyCensus(
            game, [&]() -> Enemy& { return InArena(game, Spawn, boss.bossID); }, peaks[boss.bossID], kBossSeconds);
        EnemyCensus(
            game, [&]() -> Enemy& { return InBossMode(game, boss.bossID); }, peaks[boss.bossID], kBossSeconds);
    }

    const std::set<std::string> enemyKeys = KeysOf(peaks);
    // Choosing a team rewrites the saved list, so it is read once.
    const std::vector<HeroType> heroes = FieldableHeroes();
    for (size_t i = 0; i < heroes.size(); ++i) {
        FighterPeaks& hero = peaks[std::string(NameOf(heroes[i]))];
        LevelCensus(game, heroes[i], enemyKeys, hero);
        SparringCensus(game, heroes[i], heroes[(i + 1) % heroes.size()], hero);
    }
    const std::set<std::string> othersKeys = KeysOf(peaks);
    TurretCensus(game, othersKeys, peaks[std::string(kShootingTurrets)]);
    return peaks;
}

}  // namespace

PoolPeaks TakePoolCensus(int runs) {
    PoolPeaks peaks;
    for (int run = 1; run <= runs; ++run) {
        for (const auto& [fighter, seen] : CensusOfOneRun(run)) {
            for (const auto& [key, count] : seen.most) Keep(seen, key, peaks[fighter]);
        }
    }
    return peaks;
}

std::string NeedsJson(const PoolPeaks& peaks) {
    std::string json = "{\n";
    for (const auto& [fighter, needs] : peaks) {
        std::string list, shares;
        for (const auto& [key, count] : needs.most)
            list += fmt::format("{}\"{}\": {}", list.empty() ? "" : ", ", key, count);
        for (const auto& [key, share] : needs.perFoe)
            shares += fmt::format("{}\"{}\": {:.2f}", shares.empty() ? "" : ", ", key, share);
        if (!shares.empty()) list += fmt::format(", \"perFoe\": {{{}}}, \"foes\": {}", shares, needs.foes);
        json += fmt::format("  \"{}\": {{{}}},\n", fighter, list);
    }
    if (json.ends_with(",\n")) json.erase(json.size() - 2, 1);
    return json + "}\n";
}

}  // namespace ember
