/*
 * Turns a level's JSON into lists of regular enemies, mini bosses and bosses, and fails on a level
 * that could not be won. AddEntry asks the tables which kind an entry is; ExpectWinnable then
 * holds the totals against the thresholds that bring the leaders in. The campaign controller
 * builds its queues on these checks.
 */
#include "modes/campaign/campaign_level.h"

#include <fmt/core.h>

#include "core/tables/table_readers.h"
#include "engine/base/assets.h"

namespace ember {
namespace {

std::string PathOf(int level) { return fmt::format("Campaign/Level{}.json", level); }

int CountOf(const std::vector<EnemyInLevel>& entries) {
    int count = 0;
    for (const EnemyInLevel& entry : entries) count += entry.count;
    return count;
}

void AddEntry(const Json& json, const Tables& tables, CampaignLevelData& level) {
    EnemyInLevel entry;
    READ_FIELD(json, entry, Id);
    READ_FIELD(json, entry, count);
    READ_FIELD(json, entry, exp);
    if (entry.count < 0) json["count"].Fail("expected 0 or more");
    ExpectNotNegative(json["exp"]);

    const bool isBoss = tables.bossData.Find(entry.Id);
    const bool isMiniBoss = !tables.miniBossData.Family(entry.Id).empty();
    // Bosses state their own health and damage, while the other kinds state a level. An Id found
    // in both leader tables is treated as a boss, here and in the choice of list below.
    if (isBoss) {
        READ_FIELD(json, entry, damage);
        READ_FIELD(json, entry, health);
        ExpectPositive(json, {"health", "damage"});
    } else if (isMiniBoss || !tables.enemyData.Family(entry.Id).empty()) {
        READ_FIELD(json, entry, levelEnemy);
        ExpectPositive(json["levelEnemy"]);
    } else {
        json["Id"].Fail(fmt::format("no table knows {}", entry.Id));
    }
    // An entry with a count of 0 is checked like the others but left out, so every listed entry
    // brings at least one enemy.
    if (entry.count > 0) (isBoss ? level.bosses : isMiniBoss ? level.miniBosses : level.regulars).push_back(entry);
}

/// Past its threshold every death brings the next of a kind, so it is enough that the first can come.
void ExpectWinnable(const Json& json, const CampaignLevelData& level) {
    const int regulars = CountOf(level.regulars), bosses = CountOf(level.bosses);
    const bool hasMiniBoss = !level.miniBosses.empty();
    ExpectPositive(json["minInGame"]);
    if (level.maxInGame < level.minInGame) json["maxInGame"].Fail("less than minInGame");
    if (level.maxInGame > regulars) json["maxInGame"].Fail("the first turn is longer than the queue of enemies");
    if (!json.Get<bool>("isHasBoss") && bosses > 0) json["isHasBoss"].Fail("false, but the level has a boss");
    if (!json.Get<bool>("isHasMiniBoss") && hasMiniBoss) json["isHasMiniBoss"].Fail("false, but it has a mini boss");
    // Three regulars and 13 bosses make 16, so the first boss waits for 16 / 4 = 4 deaths and only
    // three can happen. Mini bosses don't help, as their threshold is never the earlier one.
    if (bosses > 0 && regulars < level.Total() / kBossDivisor) {
        json["enemies"].Fail("too few regular enemies to bring the first boss");
    }
    // Bosses count here because their threshold comes no later, so they can fall before the first
    // mini boss is due.
    if (hasMiniBoss && regulars + bosses < level.Total() / kMiniBossDivisor) {
        json["enemies"].Fail("too few other enemies to bring the first mini boss");
    }
}

}  // namespace

int CampaignLevelData::Total() const { return CountOf(regulars) + Leaders(); }

int CampaignLevelData::Leaders() const { return CountOf(miniBosses) + CountOf(bosses); }

// The upper limit holds even if a file for a later level exists.
bool HasCampaignLevel(int level) { return level <= kLastLevel && AssetExists(PathOf(level)); }

CampaignLevelData LoadCampaignLevel(int level) { return ReadCampaignLevel(Json::Load(PathOf(level)), ShippedTables()); }

CampaignLevelData ReadCampaignLevel(const Json& json, const Tables& tables) {
    CampaignLevelData level;
    READ_FIELD(json, level, minInGame);
    READ_FIELD(json, level, maxInGame);
    for (const Json& entry : json["enemies"].Items()) AddEntry(entry, tables, level);
    ExpectWinnable(json, level);
    return level;
}

}  // namespace ember
