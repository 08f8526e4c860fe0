/*
 * Answers lookups on the loaded tables, either by index or by scanning the rows in order. A scan
 * that finds nothing gives an empty optional, a null pointer or an empty list, so callers must
 * check before use. Row pointers lead into the table itself and hold no copy, so they are valid
 * only while its rows stay in place.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/tables/tables.h"

namespace ember {

float PlayerInfor::CoolDown(int skill) const { return std::array{cdSkill1, cdSkill2, cdSkill3, cdSkill4}.at(skill); }

float PlayerInfor::PercentDamage(int skill) const {
    return std::array{percentDamageSkill1, percentDamageSkill2, percentDamageSkill3, percentDamageSkill4}.at(skill);
}

// Levels count from 1: with a base of 100 and 10 more per level, level 3 gives 100 + 10 * 2 = 120.
float HeroEvolveInfor::Health(int evolveLevel, int level) const {
    return baseHP.at(evolveLevel) + addHpUpLevel.at(evolveLevel) * (level - 1);
}

float HeroEvolveInfor::Attack(int evolveLevel, int level) const {
    return baseAttack.at(evolveLevel) + addAttackUpLevel.at(evolveLevel) * (level - 1);
}

std::optional<HeroType> PlayerEvolveData::HeroOfShard(OtherItemType shard) const {
    const auto row = std::ranges::find(infors, shard, &HeroEvolveInfor::shardType);
    return row == infors.end() ? std::nullopt : std::optional(row->type);
}

std::string ItemName(OtherItemType type, const PlayerEvolveData& evolve) {
    // Shards of a hero are settled first; what remains and is not RandomShard is named as the
    // experience card.
    if (const auto hero = evolve.HeroOfShard(type)) return fmt::format("{} Shard", NameOf(*hero));
    return type == OtherItemType::RandomShard ? "Random Shard" : "Experience Card";
}

const StageRewardInfor* StageRewardData::Find(int stageID, int starValue) const {
    const auto found = std::ranges::find_if(
        data, [=](const StageRewardInfor& row) { return row.stageID == stageID && row.starValue == starValue; });
    return found == data.end() ? nullptr : &*found;
}

std::vector<const EnemyInfor*> EnemyData::Family(std::string_view id) const {
    std::vector<const EnemyInfor*> family;
    for (const EnemyInfor& row : infors) {
        if (row.Family() == id) family.push_back(&row);
    }
    return family;
}

const BossInitInfor* BossData::Find(std::string_view bossID) const {
    const auto found = std::ranges::find(data, bossID, &BossInitInfor::bossID);
    return found == data.end() ? nullptr : &*found;
}

}  // namespace ember
