/*
 * Reads gear, other items, quests, star chests and reward settings into Tables, starting from
 * ReadItemTables. The Read overloads check a row by itself, and ReadGear and ReadQuests then check
 * what takes the whole list, such as its order or a repeated name. Gear is later looked up by
 * position, so a catalogue out of order is refused at load.
 */
#include <set>

#include "core/tables/table_readers.h"

namespace ember {

// One row for each star of each kind: 16 stars and three kinds make 48.
static constexpr int kCatalogueSize = kGearStars * EnumCount<InvenItemType>();

static void Read(const Json& json, InvenItem& item) {
    READ_FIELD(json, item, id);
    READ_FIELD(json, item, type);
    READ_FIELD(json, item, starKind);
    READ_FIELD(json, item, itemName);
    READ_FIELD(json, item, icon);
    READ_FIELD(json, item, upgradeStarCost);
    READ_FIELD(json, item, maxLevelUpgrade);
    READ_FIELD(json, item, baseUpgradeCost);
    READ_FIELD(json, item, addCostUpLevel);
    ExpectPositive(json, {"baseUpgradeCost", "upgradeStarCost", "maxLevelUpgrade"});
    ExpectNotNegative(json["addCostUpLevel"]);
    // Worked out here and not read, so that ReadGear can compare it with the row's place in the
    // list. A type of value 1 with starKind 3 gives 1 * 16 + 3 = 19.
    item.index = CatalogueIndex(item.type, item.starKind);

    // Stats of the other kinds stay 0, so Attack on an armor gives 0 at any level.
    if (item.type == InvenItemType::Weapon) {
        READ_FIELD(json, item, baseAttack);
        READ_FIELD(json, item, addAttackUpLevel);
        ExpectPositive(json["baseAttack"]);
        ExpectNotNegative(json["addAttackUpLevel"]);
    } else if (item.type == InvenItemType::Armor) {
        READ_FIELD(json, item, baseHp);
        READ_FIELD(json, item, addHpUpLevel);
        ExpectPositive(json["baseHp"]);
        ExpectNotNegative(json["addHpUpLevel"]);
    } else {
        READ_FIELD(json, item, baseCrit);
        READ_FIELD(json, item, addCritUpLevel);
        READ_FIELD(json, item, baseCritDamage);
        READ_FIELD(json, item, addCritDamageUpLevel);
        ExpectNotNegative(json, {"baseCrit", "addCritUpLevel", "baseCritDamage", "addCritDamageUpLevel"});
    }
}

static void Read(const Json& json, OtherItemInfor& item) {
    READ_FIELD(json, item, type);
    READ_FIELD(json, item, icon);
    READ_FIELD(json, item, frameIcon);
}

static void Read(const Json& json, PrizeQuest& prize) {
    READ_FIELD(json, prize, type);
    READ_FIELD(json, prize, count);
    ExpectPositive(json["count"]);
}

static void Read(const Json& json, Quest& quest) {
    READ_FIELD(json, quest, questName);
    READ_FIELD(json, quest, questDescription);
    READ_FIELD(json, quest, id);
    READ_FIELD(json, quest, countToGet);
    READ_FIELD(json, quest, prizes);
    READ_FIELD(json, quest, idCall);
    READ_FIELD(json, quest, moveCall);
    ExpectPositive(json["countToGet"]);
    if (!IsCountedDeed(quest.idCall)) json["idCall"].Fail("expected a deed that quests count");
    if (!IsWayToADeed(quest.moveCall)) json["moveCall"].Fail("expected the way to a deed");
    if (quest.prizes.empty() || quest.prizes.size() > kMaxQuestPrizes) json["prizes"].Fail("expected one to three");
}

static void Read(const Json& json, StageRewardInfor& chest) {
    READ_FIELD(json, chest, stageID);
    READ_FIELD(json, chest, starValue);
    READ_FIELD(json, chest, coinValue);
    READ_FIELD(json, chest, gemValue);
    READ_FIELD(json, chest, expValue);
    READ_FIELD(json, chest, shardValue);
    READ_FIELD(json, chest, itemID);
    ExpectNotNegative(json, {"coinValue", "gemValue", "expValue", "shardValue"});
    // kNoItem is -1 and stands for a chest without gear, so -1 passes and -2 does not. The highest
    // value allowed is kCatalogueSize - 1.
    if (chest.itemID < kNoItem || chest.itemID >= kCatalogueSize) json["itemID"].Fail("not in the gear catalogue");
}

static InvenItemData ReadGear(const Json& json) {
    InvenItemData gear;
    // 16 stars in pairs need 8 frames, and FrameOf reaches index 15 / 2 = 7 for the top star.
    gear.frameIcons = ListOfSize<std::string>(json["frameIcons"], kGearStars / 2);
    gear.items = ListOfSize<InvenItem>(json["items"], kCatalogueSize);
    for (int i = 0; i < kCatalogueSize; ++i) {
        // InvenItemData::Of uses a piece's index as a position in this list, so each row must sit
        // at its own index.
        if (gear.items[i].index != i) json["items"][i].Fail("expected weapons, armors and rings, each by star");
    }
    return gear;
}

static std::vector<Quest> ReadQuests(const Json& json) {
    std::vector<Quest> quests = ListOfAtLeast<Quest>(json, 1);
    std::set<std::string> names;
    for (size_t i = 0; i < quests.size(); ++i) {
        // The quests keep the order of the JSON list, so i also finds the repeated row to report.
        if (!names.insert(quests[i].questName).second) json[i]["questName"].Fail("another quest has this name");
    }
    return quests;
}

void ReadItemTables(const TableSource& source, Tables& tables) {
    tables.itemData = ReadGear(source("gear"));
    tables.otherItemData.data = OneRowEach(source("other_items")["data"], &OtherItemInfor::type);
    tables.questData.quests = ReadQuests(source("quests")["quests"]);
    Read(source("star_chests_normal")["data"], tables.normalStageRewards.data);
    Read(source("star_chests_elite")["data"], tables.eliteStageRewards.data);

    const Json rewards = source("rewards");
    // DataConfig picks the wait by how many chests were taken today, from 0 to kFreeChestsPerDay -
    // 1, so each of those counts needs an entry. A wait of 0 makes the chest ready at once.
    tables.secondToRewards = ListOfAtLeast<int>(rewards["secondToRewards"], kFreeChestsPerDay);
    ExpectNotNegative(rewards["secondToRewards"]);
    tables.sprites = ListOfAtLeast<std::string>(rewards["sprites"], kRewardSpriteCount);
}

}  // namespace ember
