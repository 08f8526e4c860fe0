#pragma once

#include "core/tables/enemy_tables.h"
#include "core/tables/hero_tables.h"
#include "core/tables/item_tables.h"

namespace ember {

/// Indices into `Tables::sprites`.
enum RewardSprite { kCoinSprite, kGemSprite, kExpSprite, kShardSprite, kRewardSpriteCount };

/// The authored numbers under `assets/tables/`. Pictures and rigs are held by name and looked up only when drawn.
struct Tables {
    std::vector<BasePlayerData> heroData;  ///< In `HeroType` order.
    PlayerEvolveData evolveData;
    std::vector<HeroPrice> heroPrices;  ///< In the order of the hero list.
    std::vector<int> exps;              ///< `exps[level]` is the experience needed to leave that level.
    int expCardValue = 0;
    ThongThaoData expertData;
    SpellData spellData;

    InvenItemData itemData;
    OtherItemData otherItemData;
    QuestData questData;
    StageRewardData normalStageRewards;
    StageRewardData eliteStageRewards;
    std::vector<int> secondToRewards;  ///< The wait for a free gem chest, by how many were taken today.
    std::vector<std::string> sprites;

    EnemyData enemyData;
    EnemyData miniBossData;
    BossData bossData;
    BaseBossModeData baseBossModeData;
    PathData pathData;

    const BasePlayerData& Hero(HeroType type) const { return heroData[static_cast<size_t>(type)]; }
    const StageRewardData& StageRewards(HardMode mode) const {
        return mode == HardMode::Elite ? eliteStageRewards : normalStageRewards;
    }
};

/// What a stackable item is called where it is shown.
std::string ItemName(OtherItemType type, const PlayerEvolveData& evolve);

/// The game's tables, read and checked on first use. A fault in one is fatal and names its file and field.
const Tables& ShippedTables();

}  // namespace ember
