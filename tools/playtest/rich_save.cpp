/*
 * Fills a save with random but consistent progress: passed levels and bosses first, then heroes,
 * then currency and gear. Bounds come from the shipped tables where they have them, and dependent
 * values are drawn after those that limit them. Everything draws from the caller's generator in a
 * fixed order, so adding or moving a draw changes what the same seed produces.
 */
#include "playtest/rich_save.h"

#include "core/pools/templates.h"
#include "core/save/game_manager.h"
#include "core/tables/tables.h"
#include "menu/shell/ui_controller.h"
#include "modes/campaign/campaign_level.h"
#include "modes/defense/defense_data.h"

namespace ember {
namespace {

// Added to an ordinary draw that may reach the limit as well, so `UpTo(random, 0, 5)` gives 5 in
// at least 30% of calls.
constexpr float kChanceOfLimit = 0.3f;
constexpr int kMostCoins = 50'000'000, kMostGems = 200'000, kMostOfAnItem = 2000, kMostKills = 20'000;
constexpr int kMostKinds = 40, kMostAlike = 6, kHighestBossLevel = 60;

/// Faults gather at the ends of tables, so the top of the range comes often.
int UpTo(Random& random, int min, int max) { return random.Chance(kChanceOfLimit) ? max : random.Between(min, max); }

void PassLevels(GameManager& save, Random& random) {
    // Steps down from the nominal last level to the highest one that exists, so at least one must.
    int last = kLastLevel;
    while (!HasCampaignLevel(last)) --last;
    const int normal = UpTo(random, UIController::kBossModeGate, last);
    // The count for Elite is drawn up to the normal one, so Elite never runs ahead. Levels are
    // indexed from 0: a count of 12 passes 0 to 11.
    for (const auto& [mode, count] :
         {std::pair(HardMode::Normal, normal), {HardMode::Elite, UpTo(random, 0, normal)}}) {
        for (int index = 0; index < count; ++index)
            save.UpdateLevel(mode, {index, UpTo(random, 1, kMaxStars), LevelState::Pass});
    }
    save.SetMaxDefenseModePass(UpTo(random, 0, kDefenseStages));
    // Bounded by the value that the line before has just stored, so the order matters.
    save.SetMaxDefenseModeElitePass(UpTo(random, 0, save.maxDefenseModePass));

    // Any boss of the table may be in either slot, at any rung.
    const std::vector<BossInitInfor>& bosses = ShippedTables().bossData.data;
    for (const bool isLeft : {true, false}) {
        // Works on a copy, so the slot's other fields keep their values when it is stored again.
        BossModeInfor slot = isLeft ? save.leftBoss : save.rightBoss;
        slot.bossID = random.Pick(bosses).bossID;
        slot.bossLevel = UpTo(random, 1, kHighestBossLevel);
        isLeft ? save.SetPlayerLeftBoss(slot) : save.SetPlayerRightBoss(slot);
    }
}

void GrowHeroes(GameManager& save, const Tables& tables, Random& random) {
    const std::vector<int>& maxLevel = tables.evolveData.maxLevel;
    for (const HeroType type : PlayableHeroes()) {
        PlayerHeroInfor hero = save.Hero(type);
        // Drawn before the level, whose limit depends on it. It indexes `maxLevel`, hence the size
        // less one.
        hero.evolveLevel = UpTo(random, 0, static_cast<int>(maxLevel.size()) - 1);
        hero.level = UpTo(random, 1, maxLevel[hero.evolveLevel]);
        hero.thongThaoLevel = UpTo(random, 0, static_cast<int>(tables.expertData.data.size()));
        hero.enemyKill = random.Between(0, kMostKills);
        save.ChangeHeroInfor(hero);
    }
}

void FillBag(GameManager& save, const Tables& tables, Random& random) {
    // A float holds whole numbers exactly up to 16,777,216, so a larger draw may arrive rounded,
    // by at most 2 coins.
    save.AddCoins(static_cast<float>(random.Between(0, kMostCoins)));
    save.AddGems(static_cast<float>(random.Between(0, kMostGems)));
    for (const OtherItemType type : EnumValues<OtherItemType>())
        save.UpdateOtherItemValue(type, random.Between(0, kMostOfAnItem));
    // Draws may repeat an item, so this is the most kinds there can be, not their exact number.
    // Zero adds no gear.
    for (int kinds = random.Between(0, kMostKinds); kinds > 0; --kinds) {
        const InvenItem& item =
            tables.itemData
                .items[CatalogueIndex(random.Pick(EnumValues<InvenItemType>()), UpTo(random, 0, kGearStars - 1))];
        // At least one piece of the drawn kind is added, and each copy draws its own upgrades.
        for (int alike = UpTo(random, 1, kMostAlike); alike > 0; --alike)
            save.AddNewInvenItemHasLevl(item, UpTo(random, 0, item.maxLevelUpgrade));
    }
}

}  // namespace

std::vector<HeroType> PlayableHeroes() {
    std::vector<HeroType> heroes;
    std::ranges::copy_if(EnumValues<HeroType>(), std::back_inserter(heroes),
                         [](HeroType hero) { return Templates::Has(hero); });
    return heroes;
}

void MakeRich(GameManager& save, Random& random) {
    PassLevels(save, random);
    GrowHeroes(save, ShippedTables(), random);
    FillBag(save, ShippedTables(), random);
}

}  // namespace ember
