#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pools/pool_key_types.h"
#include "engine/base/math.h"

namespace ember {

/// The tuning of one enemy variant ("E1.2") or mini boss ("MB1").
struct EnemyInfor {
    std::string name;
    EnemyType type{};  ///< A variant's pool key. A mini boss's template goes by `name` instead.
    float hp = 0;
    float damage = 0;
    float speed = 0;
    float attackCountDownMin = 0, attackCountDownMax = 0;
    float minRangeNormalAttack = 0, maxRangeNormalAttack = 0;
    float rangeSkill = 0;
    float skillTimeCountDown = 0;
    float rangePlusSpeed = 0;
    float percentSkill = 0;
    float startPosY = 0;
    float rangeNormalAttackInDefenseMode = 0;
    float speedOnDefenseMode = 0;

    /// The family a variant belongs to, its name up to the first dot: "E1" for "E1.2". A mini boss is its own.
    std::string Family() const { return name.substr(0, name.find('.')); }
};

struct EnemyData {
    float addHP = 0;  ///< Growth for each enemy level past the first, as a share of the base.
    float addDamage = 0;
    std::vector<EnemyInfor> infors;

    /// The rows whose name, up to its first dot, is `id`.
    std::vector<const EnemyInfor*> Family(std::string_view id) const;
};

struct BossInfor {
    std::string bossID;
    std::string bossName;
    std::string skeleAsset;
    std::string mixAnim, idleName, skillShowName;
    float baseHP = 0;
    float baseDmg = 0;
    float baseSpeed = 0;
    float minRangeNormalAttack = 0, maxRangeNormalAttack = 0;
    std::vector<float> percentDmg;  ///< By skill.
    std::vector<float> skillRange;
    float minCDSkill = 0, maxCDSkill = 0;
    float minCDNormalAT = 0, maxCDNormalAT = 0;
    std::string inforDescription;
};

struct BaseBossData {
    BossInfor infor;
};

/// One boss. Its template goes by `bossID`.
struct BossInitInfor {
    std::string bossID;
    BaseBossData bossData;
    float xPosition = 0;  ///< The height of its picture on a boss-mode card.
};

struct BossData {
    std::vector<BossInitInfor> data;

    /// Null for an unknown boss.
    const BossInitInfor* Find(std::string_view bossID) const;
};

struct ProbalityBossModeItem {
    float probality = 0;
};

/// The chance of each gear star, from the lowest up, at one level of the ladder.
struct BossModeLevelDropItem {
    /// The ladder holds one for each of the levels 1 to 10. Level 11 reads the last of them as well.
    static constexpr int kLevels = 10;

    std::vector<ProbalityBossModeItem> items;
};

/// How boss mode's fights and rewards grow with each level of the ladder.
struct BaseBossModeData {
    int baseHP = 0, plusHP = 0;
    int baseDamage = 0, plusDamage = 0;
    int minBaseCoin = 0, maxBaseCoin = 0, plusCoin = 0;
    int minBaseGem = 0, maxBaseGem = 0, plusGem = 0;
    int minBaseExp = 0, maxBaseExp = 0;
    float plusExp = 0;
    int minBaseShard = 0, maxBaseShard = 0, plusShard = 0;
    int minBaseDropItem = 0, maxBaseDropItem = 0;
    float plusDropItem = 0;
    std::vector<BossModeLevelDropItem> itemDrops;
};

/// A rocket's flight, as offsets from where it is launched.
struct PathWay {
    std::vector<Vec2> path;
};

struct PathData {
    std::vector<PathWay> paths;
};

}  // namespace ember
