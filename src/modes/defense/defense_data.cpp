/*
 * Reads the waves, turrets and rewards of Defense mode from JSON and rolls fights and prizes from
 * them. The readers nest, from level to wave to turn to enemy ids, and report bad data while
 * reading, so the rolling code can index and pick without checks of its own. Levels are read anew
 * on each load, the tables once. Stages count from 0 in the code, and chance comes from the
 * caller's `Random`.
 */
#include "modes/defense/defense_data.h"

#include <fmt/core.h>

#include <array>

#include "core/save/game_manager.h"
#include "core/tables/table_readers.h"
#include "engine/base/random.h"

namespace ember {

constexpr int kLeaderExpFactor = 2;
constexpr int kEliteCoins = 500, kEliteShards = 2, kElitePicks = 2;

static std::vector<std::string> ReadIds(const Json& json, bool isDrawnFrom) {
    const Tables& tables = ShippedTables();
    for (const Json& item : json.Items()) {
        const auto id = item.As<std::string>();
        // The first letter decides the table: ids with a leading E are looked up among the
        // enemies, all others among the mini bosses.
        if ((id.starts_with('E') ? tables.enemyData : tables.miniBossData).Family(id).empty()) {
            item.Fail(fmt::format("no table knows {}", id));
        }
    }
    // An empty list is allowed only where nothing is drawn from it, since `RollTurns` could not
    // pick from one.
    return ListOfAtLeast<std::string>(json, isDrawnFrom ? 1 : 0);
}

static void Read(const Json& json, EnemyInTurn& turn) {
    READ_RANGE(json, turn, minDD, maxDD);
    READ_RANGE(json, turn, minS, maxS);
    READ_FIELD(json, turn, exp);
    ExpectNotNegative(json, {"minDD", "minS", "exp"});
    // Relies on `maxDD` having been read above: a turn that can bring no leaders may leave the
    // list empty.
    turn.mbDanDau = ReadIds(json["mbDanDau"], turn.maxDD > 0);
    turn.enemySau = ReadIds(json["enemySau"], turn.maxS > 0);
}

static void Read(const Json& json, EnemyInWave& wave) {
    wave.turns = ListOfSize<EnemyInTurn>(json["turns"], kTurnsInWave);
}

static void Read(const Json& json, TurretInfor& turret) {
    READ_FIELD(json, turret, health);
    READ_FIELD(json, turret, damage);
    // The main turret only stands.
    ExpectPositive(json["health"]);
    ExpectNotNegative(json["damage"]);
}

/// Leaves out the stars above the finest that can drop.
static BossModeLevelDropItem ReadDrops(const Json& json) {
    BossModeLevelDropItem drops;
    // The position in the list stands for the star, so only zeros at the end are dropped: 0.6, 0,
    // 0.4, 0 keeps three entries, with the zero in the middle.
    for (const Json& item : json.Items()) drops.items.push_back({item.Get<float>("probality")});
    while (!drops.items.empty() && drops.items.back().probality <= 0) drops.items.pop_back();
    // A list of nothing but zeros has been emptied by now and is refused too.
    if (drops.items.empty() || drops.items.size() > kGearStars) json.Fail("expected chances for the stars of gear");
    return drops;
}

template <class T>
static void ReadByStage(const Json& json, std::vector<T>& list) {
    // Demands an entry for every stage, so that later code can index by stage.
    list = ListOfAtLeast<T>(json, kDefenseStages);
}

static void Read(const Json& json, DefenseReward& reward) {
    ReadByStage(json["minCoins"], reward.minCoins);
    ReadByStage(json["maxCoins"], reward.maxCoins);
    ReadByStage(json["minShards"], reward.minShards);
    ReadByStage(json["maxShards"], reward.maxShards);
    ReadByStage(json["minItems"], reward.minItems);
    ReadByStage(json["maxItems"], reward.maxItems);
    ReadByStage(json["rewardInFirstWins"], reward.rewardInFirstWins);
    for (const Json& drops : json["itemDrops"].Items()) reward.itemDrops.push_back(ReadDrops(drops["items"]));
    if (reward.itemDrops.size() < kDefenseStages) json["itemDrops"].Fail("expected a list for every stage");
}

DefenseModeLevelData LoadDefenseLevel(int stage) {
    const Json json = Json::Load(fmt::format("DefenseMode/Level{}.json", stage + 1));
    DefenseModeLevelData level{ListOfAtLeast<EnemyInWave>(json["waves"], kWavesInStage)};
    // Shorter lists have already been refused, so this only cuts off surplus waves.
    level.waves.resize(kWavesInStage);
    return level;
}

// Flattens the waves into one list of turns in file order. Each enemy is picked on its own and
// gets its own entry with a count of 1, so one turn can mix kinds.
std::vector<RolledTurn> RollTurns(const DefenseModeLevelData& level, Random& random) {
    std::vector<RolledTurn> turns;
    const auto add = [&](int count, const std::vector<std::string>& ids, int exp) {
        for (; count > 0; --count)
            turns.back().push_back({.Id = random.Pick(ids), .count = 1, .exp = exp, .levelEnemy = 0});
    };
    for (const EnemyInWave& wave : level.waves) {
        for (const EnemyInTurn& turn : wave.turns) {
            // Added even if nothing is rolled, so every turn keeps its place in the list. `add`
            // writes into the last entry, so this has to come first.
            turns.emplace_back();
            // Leaders are worth double: a turn with `exp` 15 gives 30 for each of them.
            add(random.Between(turn.minDD, turn.maxDD), turn.mbDanDau, kLeaderExpFactor * turn.exp);
            add(random.Between(turn.minS, turn.maxS), turn.enemySau, turn.exp);
        }
    }
    return turns;
}

// An upper bound for each kind, not a possible roll: since every pick may fall on the same id,
// each one is listed with the full maximum. Two leader ids and a `maxDD` of 3 give 3 of both,
// though no more than 3 leaders come.
RolledTurn MostOfTurn(const EnemyInTurn& turn) {
    RolledTurn most;
    for (const std::string& id : turn.mbDanDau) most.push_back({.Id = id, .count = turn.maxDD});
    for (const std::string& id : turn.enemySau) most.push_back({.Id = id, .count = turn.maxS});
    return most;
}

Rewards DefenseReward::Roll(int stage, HardMode mode, bool isFirstWin, Random& random) const {
    const auto roll = [&](const std::vector<int>& min, const std::vector<int>& max, int eliteBonus) {
        // Elite adds a fixed bonus on top of the roll: a range of 100 to 200 coins becomes 600 to
        // 700.
        return random.Between(min[stage], max[stage]) + (mode == HardMode::Elite ? eliteBonus : 0);
    };
    Rewards rewards;
    // Paid in addition to the rolled coins, not in place of them.
    if (isFirstWin) rewards.AddCoins(rewardInFirstWins[stage]);
    rewards.AddCoins(roll(minCoins, maxCoins, kEliteCoins));
    rewards.AddOtherItem(OtherItemType::RandomShard, roll(minShards, maxShards, kEliteShards));
    // The number of picks is rolled once, before the loop; a roll of 0 adds no gear.
    for (int picks = roll(minItems, maxItems, kElitePicks); picks > 0; --picks) {
        rewards.AddPickedGear(itemDrops[stage], random);
    }
    return rewards;
}

const DefenseTables& ShippedDefenseTables() {
    // Read on the first call and shared from then on. If reading throws, the next call starts
    // over.
    static const DefenseTables tables = [] {
        DefenseTables read;
        const TableSource source;
        const Json turrets = source("turrets");
        ReadByStage(turrets["simpleTurretData"], read.simpleTurretData.data);
        ReadByStage(turrets["mainTurretData"], read.mainTurretData.data);
        Read(source("defense_rewards"), read.rewardData);
        return read;
    }();
    return tables;
}

std::string MainTurretSkin(int stage) {
    constexpr std::array<int, kDefenseStages> kSkins{1, 1, 1, 2, 2, 3, 3, 4, 5, 6};
    // Stage 3 has skin 2 and gives "Ne2". `at` throws for a stage outside the list instead of
    // reading past it.
    return fmt::format("Ne{}", kSkins.at(stage));
}

int DefenseStagesPassed(const GameManager& save, HardMode mode) {
    return mode == HardMode::Elite ? save.maxDefenseModeElitePass : save.maxDefenseModePass;
}

}  // namespace ember
