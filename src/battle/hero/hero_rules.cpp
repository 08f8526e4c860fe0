/*
 * Works out a hero's stats, level and experience share from the tables and his saved progress, and
 * the stars and advice for a battle from the health left. Nothing is kept between calls, and only
 * `AddExperience` changes what it is given. `StarsFor` and `StarAdvice` use the same two limits,
 * so the advice follows when they change.
 */
#include "battle/hero/hero_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/tables/tables.h"

namespace ember {
namespace {

constexpr float kThreeStarHealth = 0.5f, kTwoStarHealth = 0.1f;
constexpr float kPastCapShare = 0.02f;

int LevelCap(const PlayerHeroInfor& hero, const Tables& tables) {
    return tables.evolveData.maxLevel.at(hero.evolveLevel);
}

void AddGear(PlayerInfor& stats, const InvenItem& item, float level) {
    switch (item.type) {
        case InvenItemType::Weapon: stats.damage += item.baseAttack + item.addAttackUpLevel * level; break;
        case InvenItemType::Armor: stats.hp += item.baseHp + item.addHpUpLevel * level; break;
        case InvenItemType::Ring:
            // A ring sets its values, while a weapon or armor adds to what growth gave.
            stats.crit = item.baseCrit + item.addCritUpLevel * level;
            stats.critDamage = item.baseCritDamage + item.addCritDamageUpLevel * level;
            break;
    }
}

}  // namespace

BasePlayerData GetPlayerData(const PlayerHeroInfor& hero, std::span<const PlayerItemInfor> ownedGear,
                             const Tables& tables) {
    BasePlayerData data = tables.Hero(hero.type);
    const HeroEvolveInfor& growth = tables.evolveData.Of(hero.type);
    data.infor.hp = growth.Health(hero.evolveLevel, hero.level);
    data.infor.damage = growth.Attack(hero.evolveLevel, hero.level);
    // The table's own values are dropped, so a hero without a ring has no critical hits from here.
    data.infor.crit = data.infor.critDamage = 0;

    for (const PlayerItemInfor& piece : ownedGear) {
        // Of all the gear owned, only the piece in the hero's slot for its type counts. One that
        // the catalogue does not list adds nothing.
        if (piece.p_index != hero.Slot(piece.type)) continue;
        const auto& catalogue = tables.itemData.items;
        const auto item = std::ranges::find(catalogue, piece.index, &InvenItem::index);
        if (item != catalogue.end()) AddGear(data.infor, *item, static_cast<float>(piece.levelUpCount));
    }
    return data;
}

int AddExperience(PlayerHeroInfor& hero, int exp, const Tables& tables) {
    if (hero.level >= LevelCap(hero, tables)) return 0;
    // The loop stops at the last entry, so a level that starts inside the table remains a valid
    // index.
    const int lastLevel = static_cast<int>(tables.exps.size()) - 1;
    const int levelBefore = hero.level;
    // With levels costing 100, 150 and 200 ahead and nothing saved up, a gain of 270 pays for two
    // of them and leaves 20.
    hero.curExp += exp;
    while (hero.level < lastLevel && hero.curExp >= tables.exps[hero.level]) hero.curExp -= tables.exps[hero.level++];
    return hero.level - levelBefore;
}

float ExperienceShare(const PlayerHeroInfor& hero, const Tables& tables) {
    if (hero.level > LevelCap(hero, tables)) return kPastCapShare;
    // Experience left over at the table's last level can exceed its entry, hence the clamp.
    return Clamp01(static_cast<float>(hero.curExp) / static_cast<float>(tables.exps.at(hero.level)));
}

// Both limits must be exceeded: exactly half the health gives two stars, and a tenth gives one.
int StarsFor(float healthShare) { return healthShare > kThreeStarHealth ? 3 : healthShare > kTwoStarHealth ? 2 : 1; }

std::string StarAdvice(int stars, bool isTeam) {
    // Rounds, because a share times 100 can fall just short of a whole number and a bare cast
    // would then show one percent too few.
    const auto percent = [](float share) { return static_cast<int>(std::lround(share * 100)); };
    // Stars count the health of both heroes of a team, that of the one who waits too.
    const std::string_view whose = isTeam ? "your team's" : "your";
    if (stars >= 3) return {};
    if (stars == 2) {
        return fmt::format("Win with more than {}% of {} health left for three stars", percent(kThreeStarHealth),
                           whose);
    }
    return fmt::format("Win with more than {}% of {} health left for two stars, {}% for three", percent(kTwoStarHealth),
                       whose, percent(kThreeStarHealth));
}

}  // namespace ember
