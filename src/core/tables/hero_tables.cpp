/*
 * Loads the hero side of Tables: growth by evolve step, base stats and skills, prices, mastery and
 * spells. ReadLevelling runs first, because the number of level caps it reads sets how long each
 * hero's stat lists must be. Each hero file then feeds both evolveData.infors and heroData at the
 * slot of its HeroType, so the order of the files doesn't matter. Duplicate and missing heroes are
 * both refused, which is what makes indexing those lists by type work.
 */
#include <set>

#include "core/tables/table_readers.h"
#include "engine/base/fatal.h"

namespace ember {

static constexpr size_t kMasteryLevels = 8;

static void Read(const Json& json, PlayerInfor& hero) {
    READ_FIELD(json, hero, heroName);
    READ_FIELD(json, hero, heroType);
    READ_FIELD(json, hero, baseSpeed);
    READ_FIELD(json, hero, passiveDamage);
    ExpectPositive(json["baseSpeed"]);
    ExpectNotNegative(json["passiveDamage"]);
    if (json.Has("attackIcon")) READ_FIELD(json, hero, attackIcon);

    const Json skills = json["skills"];
    if (skills.Size() != kSkillCount) skills.Fail("expected four skills");
    // Maps a skill's position to its numbered fields: at i = 2 the loop fills cdSkill3 and
    // percentDamageSkill3.
    const std::array coolDowns{&hero.cdSkill1, &hero.cdSkill2, &hero.cdSkill3, &hero.cdSkill4};
    const std::array factors{&hero.percentDamageSkill1, &hero.percentDamageSkill2, &hero.percentDamageSkill3,
                             &hero.percentDamageSkill4};
    for (size_t i = 0; i < kSkillCount; ++i) {
        const Json skill = skills[i];
        ExpectPositive(skill["coolDown"]);
        ExpectNotNegative(skill["percentDamage"]);
        Read(skill["coolDown"], *coolDowns[i]);
        Read(skill["percentDamage"], *factors[i]);
        // Appended in step with i, so entry i of these lists belongs to skill i as long as the
        // hero starts with empty lists.
        Read(skill["icon"], hero.skillIcons.emplace_back());
        Read(skill["name"], hero.skillNames.emplace_back());
        Read(skill["description"], hero.skillDescriptions.emplace_back());
    }
}

static void Read(const Json& json, ThongThao& mastery) {
    READ_FIELD(json, mastery, level);
    READ_FIELD(json, mastery, skeleton);
    READ_FIELD(json, mastery, enemyKillToGet);
    READ_FIELD(json, mastery, addDamage);
    ExpectPositive(json["enemyKillToGet"]);
    ExpectNotNegative(json["addDamage"]);
}

static void Read(const Json& json, SpellInfor& spell) {
    READ_FIELD(json, spell, spellName);
    READ_FIELD(json, spell, spellType);
    READ_FIELD(json, spell, icon);
    READ_FIELD(json, spell, coolDownTime);
    READ_FIELD(json, spell, engDescription);
    READ_FIELD(json, spell, unlockCost);
    READ_FIELD(json, spell, prizeType);
    ExpectPositive(json["coolDownTime"]);
    ExpectNotNegative(json["unlockCost"]);
}

static void Read(const Json& json, HeroPrice& price) {
    READ_FIELD(json, price, type);
    READ_FIELD(json, price, cost);
    READ_FIELD(json, price, prizeType);
    ExpectPositive(json["cost"]);
}

static std::vector<HeroPrice> ReadHeroPrices(const Json& json) {
    std::vector prices = ListOfSize<HeroPrice>(json, EnumCount<HeroType>());
    for (const HeroType type : EnumValues<HeroType>()) {
        // There are as many rows as types, so if no type is missing, none can appear twice. The
        // rows keep the file's order, so look one up by its type and not by position.
        if (std::ranges::count(prices, type, &HeroPrice::type) == 0)
            json.Fail(fmt::format("no row for {}", NameOf(type)));
    }
    return prices;
}

static HeroEvolveInfor ReadEvolveRow(const Json& json, size_t steps) {
    const auto byStep = [&](std::string_view field) {
        ExpectPositive(json[field]);
        return ListOfSize<float>(json[field], steps);
    };
    HeroEvolveInfor row;
    Read(json["heroType"], row.type);
    READ_FIELD(json, row, skeleton);
    READ_FIELD(json, row, shardType);
    row.baseHP = byStep("baseHP");
    row.baseAttack = byStep("baseAttack");
    row.addHpUpLevel = byStep("addHpUpLevel");
    row.addAttackUpLevel = byStep("addAttackUpLevel");
    return row;
}

static void ReadLevelling(const TableSource& source, Tables& tables) {
    const Json json = source("evolve");
    PlayerEvolveData& evolve = tables.evolveData;
    READ_FIELD(json, evolve, shardWantToEvolve);
    const size_t evolves = evolve.shardWantToEvolve.size();
    evolve.levelWantToEvolve = ListOfSize<int>(json["levelWantToEvolve"], evolves);
    // The caps also cover the step before the first evolution: 5 evolutions need 5 shard prices, 5
    // levels to reach and 6 caps.
    evolve.maxLevel = ListOfSize<int>(json["maxLevel"], evolves + 1);
    ExpectPositive(json, {"maxLevel", "levelWantToEvolve", "shardWantToEvolve"});
    READ_FIELD(json, tables, expCardValue);
    ExpectPositive(json["expCardValue"]);

    const Json exps = source.load("Exp/exp.json")["expForLevels"];
    // The extra entry keeps the highest cap a valid index: a top level of 60 needs 61 entries.
    // maxLevel can't be empty here, which std::ranges::max relies on.
    tables.exps = ListOfAtLeast<int>(exps, std::ranges::max(evolve.maxLevel) + 1);
    ExpectPositive(exps);
}

static void ReadHeroes(const TableSource& source, Tables& tables) {
    tables.heroData.resize(EnumCount<HeroType>());
    tables.evolveData.infors.resize(EnumCount<HeroType>());
    std::set<HeroType> heroes;
    // Starting with the two kinds that belong to no hero lets a single insert reject them along
    // with a shard that another hero already uses.
    std::set<OtherItemType> takenShards{OtherItemType::Exp, OtherItemType::RandomShard};
    for (const Json& json : source.Folder("heroes")) {
        const HeroEvolveInfor row = ReadEvolveRow(json, tables.evolveData.maxLevel.size());
        if (!heroes.insert(row.type).second) json["heroType"].Fail("this hero has another file");
        if (!takenShards.insert(row.shardType).second) json["shardType"].Fail("not a shard of this hero's own");

        const auto index = static_cast<size_t>(row.type);
        tables.evolveData.infors[index] = row;
        PlayerInfor& hero = tables.heroData[index].infor;
        Read(json, hero);
        // The reader above doesn't set these two: base health and damage are the figures of evolve
        // step 0.
        hero.hp = row.baseHP.front();
        hero.damage = row.baseAttack.front();
    }
    for (const HeroType type : EnumValues<HeroType>()) {
        // Without this stop, a hero with no file would keep the default row that resize put in its
        // slot.
        if (!heroes.contains(type)) Fatal("tables/heroes: no file has the heroType {}", NameOf(type));
    }
}

void ReadHeroTables(const TableSource& source, Tables& tables) {
    ReadLevelling(source, tables);
    ReadHeroes(source, tables);
    tables.heroPrices = ReadHeroPrices(source("hero_prices")["data"]);

    const Json mastery = source("mastery");
    READ_FIELD(mastery, tables.expertData, timeCD);
    READ_FIELD(mastery, tables.expertData, timeBuff);
    ExpectPositive(mastery, {"timeCD", "timeBuff"});
    tables.expertData.data = ListOfSize<ThongThao>(mastery["data"], kMasteryLevels);

    // SpellData::Of uses the enum value as a position, so there must be a row for each type, in
    // enum order.
    tables.spellData.data = OneRowEach(source("spells")["data"], &SpellInfor::spellType);
}

}  // namespace ember
