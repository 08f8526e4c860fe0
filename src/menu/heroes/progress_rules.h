#pragma once

#include <optional>

#include "core/save/save_records.h"

namespace ember {

class Random;
struct PlayerEvolveData;
struct PlayerInfor;
struct SaveState;
struct ThongThaoData;

inline constexpr int kShardsToSummon = 50;

/// Gives the hero the main or the support role, or with `NoneEquip` relieves the support hero. Whoever had the role
/// takes the hero's old one. The main hero steps down only for a support hero who takes over.
void AssignRole(std::vector<PlayerHeroInfor>& heroes, HeroType type, HeroEquipState role);

/// Puts a piece that nobody wears on the hero, in place of what its slot held. False for any other.
bool Wear(PlayerHeroInfor& hero, std::vector<PlayerItemInfor>& owned, int p_index);
/// Takes off a piece that this hero wears. False for any other.
bool TakeOff(PlayerHeroInfor& hero, std::vector<PlayerItemInfor>& owned, int p_index);

bool CheckCanUpLevel(const PlayerHeroInfor& hero, const PlayerEvolveData& table);

/// What a hero's next evolve takes.
struct EvolveNeeds {
    int level = 0;
    int shards = 0;

    bool AreMet(const PlayerHeroInfor& hero, int shardsHeld) const {
        return hero.level >= level && shardsHeld >= shards;
    }
};

/// Nothing at the last step.
std::optional<EvolveNeeds> NextEvolve(const PlayerHeroInfor& hero, const PlayerEvolveData& table);
/// The hero one step higher, back at the first level.
PlayerHeroInfor Evolved(PlayerHeroInfor hero);

/// The hero one mastery level higher and poorer by its kills. Nothing with too few, or at the last level.
std::optional<PlayerHeroInfor> WithNextMastery(PlayerHeroInfor hero, const ThongThaoData& table);

/// Nothing for an item that is no hero's shard.
/// Whether these are the shards of a locked hero, and enough to summon.
bool CanSummon(OtherItemType type, const SaveState& save, const PlayerEvolveData& table);
/// What that many random shards turn into: each the shard of any hero.
std::vector<OtherItemType> GetShard(int count, const PlayerEvolveData& table, Random& random);

/// The description of a skill, counted from 0, with its damage percentage written in.
std::string SkillDescription(const PlayerInfor& hero, int skill);

}  // namespace ember
