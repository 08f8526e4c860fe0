/*
 * Checks the rules for a hero's stats, experience and health display with plain function calls,
 * without entering an arena. Stats and experience run on tables small enough to work out by hand,
 * and AddExperience changes the hero it is given, so each case builds its own.
 */
#include "battle/hero/hero_rules.h"

#include <gtest/gtest.h>

#include "battle/hud/hero_plate.h"
#include "core/tables/tables.h"

namespace ember {
namespace {

Tables SmallTables() {
    Tables tables;
    // This crit must not reach the result: the stats test expects 0 for a hero without gear.
    tables.heroData = {{.infor = {.crit = 0.9f}}};
    tables.evolveData.infors = {
        {.baseHP = {100, 1000}, .baseAttack = {10, 50}, .addHpUpLevel = {1, 20}, .addAttackUpLevel = {1, 2}}};
    tables.evolveData.maxLevel = {2, 4};
    tables.exps = {0, 100, 200, 300, 400};
    tables.itemData.items = {
        {.index = 0, .type = InvenItemType::Weapon, .baseAttack = 7, .addAttackUpLevel = 3},
        {.index = 1, .type = InvenItemType::Armor, .baseHp = 70, .addHpUpLevel = 30},
        {.index = 2, .type = InvenItemType::Ring, .baseCrit = 0.25f, .addCritUpLevel = 0.125f, .baseCritDamage = 0.5f}};
    return tables;
}

TEST(HeroRules, StatsComeFromStepLevelAndTheGearThatIsWorn) {
    const std::vector<PlayerItemInfor> owned = {
        {.type = InvenItemType::Weapon, .index = 0, .levelUpCount = 9, .p_index = 4},
        {.type = InvenItemType::Weapon, .index = 0, .levelUpCount = 2, .p_index = 5},
        {.type = InvenItemType::Armor, .index = 1, .levelUpCount = 1, .p_index = 6},
        {.type = InvenItemType::Ring, .index = 2, .levelUpCount = 2, .p_index = 7}};
    PlayerHeroInfor hero{.level = 3, .evolveLevel = 1};

    // evolveLevel 1 picks the second entry of each list, and level 3 adds two raises: 1000 + 2 *
    // 20 = 1040 health, 50 + 2 * 2 = 54 attack.
    const PlayerInfor bare = GetPlayerData(hero, owned, SmallTables()).infor;
    EXPECT_EQ(std::tuple(bare.hp, bare.damage, bare.crit), std::tuple(1040.f, 54.f, 0.f));

    // Gear is matched by p_index, not by item index: both weapons are item 0, but 5 picks the one
    // raised twice, worth 7 + 2 * 3 = 13, so 54 becomes 67.
    hero.p_WeaponIndex = 5;
    hero.p_ArmroIndex = 6;
    hero.p_RingIndex = 7;
    const PlayerInfor armed = GetPlayerData(hero, owned, SmallTables()).infor;
    EXPECT_EQ(std::tuple(armed.hp, armed.damage, armed.crit, armed.critDamage), std::tuple(1140.f, 67.f, 0.5f, 0.5f));
}

TEST(HeroRules, ExperienceStopsAtTheCapMayLeapItAndNeverLeavesTheTable) {
    // Every case starts with 50 experience, and exps[level] is the price of leaving that level.
    // The cap only stops a hero who already stands at it: 350 at level 1 pays 100 and 200 and ends
    // at level 3 with 50 left, past the cap of 2. In the last row the table ends at level 4, so
    // 99000 stays unspent.
    const struct {
        int step, level, gain, levelAfter, expAfter;
        float bar;
    } cases[] = {{0, 1, 25, 1, 75, 0.75f},
                 {0, 1, 50, 2, 0, 0},
                 {0, 2, 999, 2, 50, 0.25f},
                 {0, 1, 300, 3, 50, 0.02f},
                 {1, 3, 99250, 4, 99000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        PlayerHeroInfor hero{.level = c.level, .curExp = 50, .evolveLevel = c.step};
        EXPECT_EQ(AddExperience(hero, c.gain, SmallTables()), c.levelAfter - c.level);
        EXPECT_EQ(hero.curExp, c.expAfter);
        EXPECT_FLOAT_EQ(ExperienceShare(hero, SmallTables()), c.bar);
    }
}

TEST(HeroRules, StarsAndTheBarsColourFollowTheHealthLeft) {
    // A share exactly on a bound, 0.5 or 0.1, earns the lower rating.
    for (const auto& [share, stars] : {std::pair{0.51f, 3}, {0.5f, 2}, {0.11f, 2}, {0.1f, 1}, {0.f, 1}}) {
        EXPECT_EQ(StarsFor(share), stars) << share;
    }
    EXPECT_EQ(HealthColor(0.75f), (Color{0.5f, 1, 0}));
    EXPECT_EQ(HealthColor(0.25f), (Color{1, 0.5f, 0}));
}

}  // namespace
}  // namespace ember
