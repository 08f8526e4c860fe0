#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/save_enums.h"

namespace ember {

inline constexpr int kSkillCount = 4;

/// A hero's base stats and skills.
struct PlayerInfor {
    std::string heroName;
    HeroType heroType{};
    float hp = 0;
    float damage = 0;
    float baseSpeed = 0;
    float crit = 0;
    float critDamage = 0;
    float cdSkill1 = 0, cdSkill2 = 0, cdSkill3 = 0, cdSkill4 = 0;
    float percentDamageSkill1 = 0, percentDamageSkill2 = 0, percentDamageSkill3 = 0, percentDamageSkill4 = 0;
    float passiveDamage = 0;
    /// The picture on the attack button: the sword that most heroes strike with, unless the table names its own weapon.
    std::string attackIcon = "battle/hud#attack";
    std::vector<std::string> skillIcons;
    std::vector<std::string> skillNames;
    std::vector<std::string> skillDescriptions;  ///< "@" stands for the skill's damage percentage.

    /// `skill` counts from 0, here and in the lists above.
    float CoolDown(int skill) const;
    float PercentDamage(int skill) const;
};

struct BasePlayerData {
    PlayerInfor infor;
};

/// How one hero grows. Each list has an entry for every evolve step.
struct HeroEvolveInfor {
    std::string skeleton;
    HeroType type{};
    OtherItemType shardType{};
    std::vector<float> baseHP;
    std::vector<float> baseAttack;
    std::vector<float> addHpUpLevel;
    std::vector<float> addAttackUpLevel;

    float Health(int evolveLevel, int level) const;
    float Attack(int evolveLevel, int level) const;
};

struct PlayerEvolveData {
    std::vector<HeroEvolveInfor> infors;  ///< In `HeroType` order.
    std::vector<int> maxLevel;            ///< By evolve step.
    std::vector<int> levelWantToEvolve;
    std::vector<int> shardWantToEvolve;

    const HeroEvolveInfor& Of(HeroType type) const { return infors[static_cast<size_t>(type)]; }
    /// The hero whose shards these are, if they are a hero's.
    std::optional<HeroType> HeroOfShard(OtherItemType shard) const;
};

/// What the hero list asks for a hero.
struct HeroPrice {
    HeroType type{};
    float cost = 0;
    PrizeType prizeType{};
};

/// One mastery level.
struct ThongThao {
    int level = 0;
    std::string skeleton;
    int enemyKillToGet = 0;
    float addDamage = 0;
};

struct ThongThaoData {
    float timeCD = 0;
    float timeBuff = 0;
    std::vector<ThongThao> data;  ///< Entry k - 1 is mastery level k.
};

struct SpellInfor {
    int index = 0;
    std::string spellName;
    SpellType spellType{};
    std::string icon;
    float coolDownTime = 0;
    std::string engDescription;
    float unlockCost = 0;
    PrizeType prizeType{};
};

struct SpellData {
    std::vector<SpellInfor> data;  ///< In `SpellType` order.

    const SpellInfor& Of(SpellType type) const { return data[static_cast<size_t>(type)]; }
};

}  // namespace ember
