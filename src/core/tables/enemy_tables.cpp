/*
 * Turns the enemy, boss, boss-mode and rocket-path JSON into the matching parts of Tables.
 * ReadEnemyTables is the way in, and the Read overloads each fill one struct, chosen by its type.
 * Values are checked soon after they are read, so a bad one is reported against the JSON it came
 * from. Rows are appended to the enemy, mini boss and boss lists, so those must start out empty.
 */
#include "core/pools/enemy_type.h"
#include "core/tables/table_readers.h"

namespace ember {

static constexpr size_t kRocketPaths = 5;

static void Read(const Json& json, EnemyInfor& enemy) {
    READ_FIELD(json, enemy, name);
    READ_FIELD(json, enemy, hp);
    READ_FIELD(json, enemy, damage);
    READ_FIELD(json, enemy, speed);
    READ_RANGE(json, enemy, attackCountDownMin, attackCountDownMax);
    READ_RANGE(json, enemy, minRangeNormalAttack, maxRangeNormalAttack);
    READ_FIELD(json, enemy, rangeSkill);
    READ_FIELD(json, enemy, skillTimeCountDown);
    READ_FIELD(json, enemy, rangePlusSpeed);
    READ_FIELD(json, enemy, percentSkill);
    READ_FIELD(json, enemy, startPosY);
    READ_FIELD(json, enemy, rangeNormalAttackInDefenseMode);
    READ_FIELD(json, enemy, speedOnDefenseMode);
    // startPosY is in neither list, so a negative position passes.
    ExpectPositive(json, {"hp", "damage", "speed", "attackCountDownMin", "maxRangeNormalAttack", "skillTimeCountDown",
                          "rangeNormalAttackInDefenseMode", "speedOnDefenseMode"});
    ExpectNotNegative(json, {"minRangeNormalAttack", "rangeSkill", "rangePlusSpeed", "percentSkill"});
    // The chance is a share of 1: 0.25 passes, 25 is rejected.
    if (enemy.percentSkill > 1) json["percentSkill"].Fail("expected a chance of 1 at most");
}

static void Read(const Json& json, BossInfor& boss) {
    READ_FIELD(json, boss, bossID);
    READ_FIELD(json, boss, bossName);
    READ_FIELD(json, boss, skeleAsset);
    READ_FIELD(json, boss, mixAnim);
    READ_FIELD(json, boss, idleName);
    READ_FIELD(json, boss, skillShowName);
    READ_FIELD(json, boss, baseHP);
    READ_FIELD(json, boss, baseDmg);
    READ_FIELD(json, boss, baseSpeed);
    READ_RANGE(json, boss, minRangeNormalAttack, maxRangeNormalAttack);
    READ_FIELD(json, boss, percentDmg);
    READ_FIELD(json, boss, skillRange);
    READ_RANGE(json, boss, minCDSkill, maxCDSkill);
    READ_RANGE(json, boss, minCDNormalAT, maxCDNormalAT);
    READ_FIELD(json, boss, inforDescription);
    // Some bosses stand still.
    ExpectPositive(json, {"baseHP", "baseDmg", "maxRangeNormalAttack", "minCDSkill", "minCDNormalAT"});
    ExpectNotNegative(json, {"baseSpeed", "minRangeNormalAttack", "percentDmg", "skillRange"});
}

// This struct and the next two wrap a single member, so their JSON is the bare value: a level
// written as [0.6, 0.4] becomes two items with probality 0.6 and 0.4.
static void Read(const Json& json, ProbalityBossModeItem& item) { Read(json, item.probality); }
static void Read(const Json& json, BossModeLevelDropItem& level) { Read(json, level.items); }
// Two points are the fewest that make a line to fly along.
static void Read(const Json& json, PathWay& way) { way.path = ListOfAtLeast<Vec2>(json, 2); }

static void Read(const Json& json, BaseBossModeData& ladder) {
    READ_FIELD(json, ladder, baseHP);
    READ_FIELD(json, ladder, plusHP);
    READ_FIELD(json, ladder, baseDamage);
    READ_FIELD(json, ladder, plusDamage);
    READ_RANGE(json, ladder, minBaseCoin, maxBaseCoin);
    READ_FIELD(json, ladder, plusCoin);
    READ_RANGE(json, ladder, minBaseGem, maxBaseGem);
    READ_FIELD(json, ladder, plusGem);
    READ_RANGE(json, ladder, minBaseExp, maxBaseExp);
    READ_FIELD(json, ladder, plusExp);
    READ_RANGE(json, ladder, minBaseShard, maxBaseShard);
    READ_FIELD(json, ladder, plusShard);
    READ_RANGE(json, ladder, minBaseDropItem, maxBaseDropItem);
    READ_FIELD(json, ladder, plusDropItem);
    ladder.itemDrops = ListOfSize<BossModeLevelDropItem>(json["itemDrops"], BossModeLevelDropItem::kLevels);
    ExpectPositive(json, {"baseHP", "baseDamage"});
    // Reward bases and steps may be 0, while the base health and damage of a fight may not.
    ExpectNotNegative(json, {"plusHP", "plusDamage", "minBaseCoin", "plusCoin", "minBaseGem", "plusGem", "minBaseExp",
                             "plusExp", "minBaseShard", "plusShard", "minBaseDropItem", "plusDropItem"});
}

static void ReadFamily(const Json& json, Tables& tables) {
    json.AllowOnly({"variants", "miniBoss"});
    for (const Json& variant : json["variants"].Items()) {
        // The row must be finished within this turn of the loop, since the next emplace_back may
        // move the vector's storage and leave the reference dangling.
        EnemyInfor& row = tables.enemyData.infors.emplace_back(variant.As<EnemyInfor>());
        // Read here and not in the shared EnemyInfor reader, because a mini boss goes through that
        // reader too and has no pool key.
        READ_FIELD(variant, row, type);
    }
    // A family without a mini boss leaves the key out.
    if (const std::optional<Json> miniBoss = json.Find("miniBoss")) {
        tables.miniBossData.infors.push_back(miniBoss->As<EnemyInfor>());
    }
}

void ReadEnemyTables(const TableSource& source, Tables& tables) {
    const Json growth = source("enemy_growth");
    // Both lists grow by the same two figures, each keeping its own copy.
    for (EnemyData* table : {&tables.enemyData, &tables.miniBossData}) {
        READ_FIELD(growth, *table, addHP);
        READ_FIELD(growth, *table, addDamage);
        ExpectNotNegative(growth, {"addHP", "addDamage"});
    }
    for (const Json& family : source.Folder("enemies")) ReadFamily(family, tables);

    for (const Json& json : source.Folder("bosses")) {
        const auto boss = json.As<BossInfor>();
        // Looked up before the push, so a match can only come from an earlier file.
        if (tables.bossData.Find(boss.bossID)) json["bossID"].Fail("this boss has another file");
        // xPosition may be left out and is then 0.
        tables.bossData.data.push_back({boss.bossID, {boss}, json.Get("xPosition", 0.f)});
    }

    Read(source("boss_mode"), tables.baseBossModeData);
    tables.pathData.paths = ListOfAtLeast<PathWay>(source("paths")["paths"], kRocketPaths);
}

}  // namespace ember
