/*
 * Generates the tables for a hero's growth and for gear. The hero's level cap, which rises with
 * each evolving step, sets both the evolving requirements and the length of the experience table.
 * Gear rows follow the shipped items one for one: identity is copied, while stats and costs come
 * from curves read at the item's star.
 */
#include <nlohmann/json.hpp>

#include "core/tables/tables.h"
#include "levels/curve.h"
#include "levels/generate.h"
#include "levels/plan.h"

namespace ember {
namespace {

constexpr int kShardsRoundedTo = 10;
/// One large gain can carry a hero past the cap, so the table runs on beyond the last.
constexpr int kLevelsPastCap = 10;

// With 20 levels by step, the caps are 20, 40, 60 and so on, starting from step 0.
int LevelCap(const Json& hero, int step) { return hero.Get<int>("levelsByStep") * (step + 1); }

TableNode Evolving(const Json& hero) {
    const int evolves = hero.Get<int>("evolves");
    TableNode table;
    // One entry more than the lists below: the last step has a cap, but nothing left to evolve
    // into.
    for (int step = 0; step <= evolves; ++step) table["maxLevel"].push_back(LevelCap(hero, step));
    for (int step = 0; step < evolves; ++step) {
        table["levelWantToEvolve"].push_back(LevelCap(hero, step));
        // Rounds to the nearest ten, so 47 becomes 50.
        table["shardWantToEvolve"].push_back(Whole(Curve(hero["shardsByStep"]).At(step) / kShardsRoundedTo) *
                                             kShardsRoundedTo);
    }
    table["expCardValue"] = hero.Get<int>("expCardValue");
    return table;
}

TableNode Experience(const Json& hero) {
    const Curve curve(hero["expByLevel"]);
    TableNode exps;
    // The level is the index, so the count starts at 0 and includes the end: a final cap of 60
    // gives 71 entries.
    for (int level = 0; level <= LevelCap(hero, hero.Get<int>("evolves")) + kLevelsPastCap; ++level)
        exps.push_back(Tidy(curve.At(level)));
    return {{"expForLevels", exps}};
}

/// The piece keeps its name and its picture.
TableNode GearRow(const InvenItem& item, const Json& gear) {
    // `starKind` counts from 0 and the curves from 1. The value comes back unrounded, so gains
    // taken as a share of it do not inherit the rounding of the base.
    const auto value = [&](std::string_view curve) { return Curve(gear[curve]).At(item.starKind + 1); };
    TableNode row{{"id", item.id},
                  {"type", NameOf(item.type)},
                  {"starKind", item.starKind},
                  {"itemName", item.itemName},
                  {"icon", item.icon}};
    switch (item.type) {
        case InvenItemType::Weapon:
            row["baseAttack"] = Tidy(value("attack"));
            row["addAttackUpLevel"] = Whole(value("attack") * value("upgradeShare"));
            break;
        case InvenItemType::Armor:
            row["baseHp"] = Tidy(value("health"));
            row["addHpUpLevel"] = Tidy(value("health") * value("upgradeShare"));
            break;
        case InvenItemType::Ring:
            // Rounded as a percentage and then stored as a fraction: 12.4 becomes 0.12.
            row["baseCrit"] = Whole(value("critPercent")) / 100.0;
            // Gains by upgrade can be under one percent, so they keep three decimals: 0.64 percent
            // is stored as 0.006.
            row["addCritUpLevel"] = Fraction(value("critPercentByUpgrade") / 100);
            row["baseCritDamage"] = Whole(value("critDamagePercent")) / 100.0;
            row["addCritDamageUpLevel"] = Fraction(value("critDamagePercentByUpgrade") / 100);
            break;
    }
    row["maxLevelUpgrade"] = Whole(value("upgrades"));
    row["baseUpgradeCost"] = Tidy(value("upgradeCost"));
    row["addCostUpLevel"] = Tidy(value("upgradeCost") * value("upgradeCostRise"));
    row["upgradeStarCost"] = Tidy(value("forgeCost"));
    return row;
}

}  // namespace

void AddProgressTables(const Plan& plan, TableFiles& files) {
    files["tables/evolve.json"] = TableText(Evolving(plan.curves["hero"]));
    files["Exp/exp.json"] = TableText(Experience(plan.curves["hero"]));

    // The frame icons are carried over, because this file holds the whole gear table.
    TableNode gear{{"frameIcons", plan.tables.itemData.frameIcons}};
    for (const InvenItem& item : plan.tables.itemData.items)
        gear["items"].push_back(GearRow(item, plan.curves["gear"]));
    files["tables/gear.json"] = TableText(gear);
}

}  // namespace ember
