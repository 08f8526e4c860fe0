/*
 * Holds the rules for roles, gear, levels, evolving, mastery and summoning. The functions work on
 * the records and tables they are given and store nothing themselves, so a caller can try a change
 * on copies and write them back if it holds. AssignRole, Wear and TakeOff change their arguments
 * in place, while Evolved and WithNextMastery return a changed hero.
 */
#include "menu/heroes/progress_rules.h"

#include <algorithm>

#include "core/save/save_state.h"
#include "core/tables/hero_tables.h"
#include "engine/base/random.h"
#include "menu/common/price.h"

namespace ember {

void AssignRole(std::vector<PlayerHeroInfor>& heroes, HeroType type, HeroEquipState role) {
    // The type must be in the list, as the result is dereferenced untested.
    PlayerHeroInfor& hero = *std::ranges::find(heroes, type, &PlayerHeroInfor::type);
    const auto holder = std::ranges::find(heroes, role, &PlayerHeroInfor::state);
    // Many heroes can share NoneEquip, so a swap there would hand the support role to the first
    // idle hero found.
    if (role != HeroEquipState::NoneEquip && holder != heroes.end()) {
        std::swap(hero.state, holder->state);
    } else if (hero.state != HeroEquipState::MainHero) {
        // A main hero is passed over, so the list is not left without one.
        hero.state = role;
    }
}

bool Wear(PlayerHeroInfor& hero, std::vector<PlayerItemInfor>& owned, int p_index) {
    const auto piece = std::ranges::find(owned, p_index, &PlayerItemInfor::p_index);
    if (piece == owned.end() || piece->isEquipment) return false;
    // Clears the old piece's flag before its slot is overwritten. For an empty slot TakeOff
    // returns false, which does not matter here.
    TakeOff(hero, owned, hero.Slot(piece->type));
    hero.Slot(piece->type) = p_index;
    piece->isEquipment = true;
    return true;
}

bool TakeOff(PlayerHeroInfor& hero, std::vector<PlayerItemInfor>& owned, int p_index) {
    const auto piece = std::ranges::find(owned, p_index, &PlayerItemInfor::p_index);
    if (piece == owned.end() || hero.Slot(piece->type) != p_index) return false;
    hero.Slot(piece->type) = kEmptySlot;
    piece->isEquipment = false;
    return true;
}

bool CheckCanUpLevel(const PlayerHeroInfor& hero, const PlayerEvolveData& table) {
    return hero.level < table.maxLevel.at(hero.evolveLevel);
}

std::optional<EvolveNeeds> NextEvolve(const PlayerHeroInfor& hero, const PlayerEvolveData& table) {
    // evolveLevel counts the steps taken and indexes both tables. A table level of 10 gives a need
    // of 9.
    if (hero.evolveLevel >= std::ssize(table.shardWantToEvolve)) return std::nullopt;
    // A hero may evolve one level short of the table's.
    return EvolveNeeds{table.levelWantToEvolve.at(hero.evolveLevel) - 1, table.shardWantToEvolve[hero.evolveLevel]};
}

PlayerHeroInfor Evolved(PlayerHeroInfor hero) {
    ++hero.evolveLevel;
    hero.level = 1;
    hero.curExp = 0;
    return hero;
}

std::optional<PlayerHeroInfor> WithNextMastery(PlayerHeroInfor hero, const ThongThaoData& table) {
    if (hero.thongThaoLevel >= std::ssize(table.data)) return std::nullopt;
    // The cost is read at the old level, then the level rises. With a cost of 100, 130 kills leave
    // 30, while 80 give -20 and so nothing.
    hero.enemyKill -= table.data[hero.thongThaoLevel++].enemyKillToGet;
    return hero.enemyKill >= 0 ? std::optional(hero) : std::nullopt;
}

bool CanSummon(OtherItemType type, const SaveState& save, const PlayerEvolveData& table) {
    const auto hero = table.HeroOfShard(type);
    // The hero is tested first because the next test dereferences it.
    return hero && !save.Hero(*hero).isUnlock && save.GetCountOtherItem(type) >= kShardsToSummon;
}

std::vector<OtherItemType> GetShard(int count, const PlayerEvolveData& table, Random& random) {
    std::vector<OtherItemType> shards;
    // Each draw stands alone, so one hero's shard can come up several times.
    for (int i = 0; i < count; ++i) shards.push_back(random.Pick(table.infors).shardType);
    return shards;
}

std::string SkillDescription(const PlayerInfor& hero, int skill) {
    // PercentDamage is a fraction, so 1.5 is written as 150%, and it replaces each '@' in the
    // text.
    const std::string percent = Highlighted(NumberText(hero.PercentDamage(skill) * 100) + "%");
    std::string text;
    for (const char letter : hero.skillDescriptions.at(skill)) text += letter == '@' ? percent : std::string{letter};
    return text;
}

}  // namespace ember
