#include "modes/boss/boss_ladder.h"

#include "core/save/game_manager.h"
#include "core/tables/tables.h"
#include "engine/base/random.h"

namespace ember {
namespace {

// From this level on, the lowest nine stars are equally likely.
constexpr int kEvenOddsLevel = 12, kEvenOddsStars = 9;

}  // namespace

BossModeLevelDropItem GearOdds(int level, const BaseBossModeData& ladder) {
    if (level >= kEvenOddsLevel) return {{kEvenOddsStars, {.probality = 1.f / kEvenOddsStars}}};
    return ladder.itemDrops.at(std::min(level, BossModeLevelDropItem::kLevels) - 1);
}

const BossModeInfor& SavedSlot(bool isLeft) {
    return isLeft ? GameManager::ins->leftBoss : GameManager::ins->rightBoss;
}

void SaveSlot(bool isLeft, BossModeInfor slot) {
    isLeft ? GameManager::ins->SetPlayerLeftBoss(std::move(slot))
           : GameManager::ins->SetPlayerRightBoss(std::move(slot));
}

BaseBossData ScaledBoss(const BossModeInfor& slot, float speedScaler, const Tables& tables) {
    const BaseBossModeData& ladder = tables.baseBossModeData;
    const auto grown = [&](float base, float plus) { return base + plus * static_cast<float>(slot.bossLevel - 1); };
    BaseBossData data = tables.bossData.Find(slot.bossID)->bossData;
    data.infor.baseHP = grown(ladder.baseHP, ladder.plusHP);
    data.infor.baseDmg = grown(ladder.baseDamage, ladder.plusDamage);
    data.infor.minCDSkill *= speedScaler;
    data.infor.maxCDSkill *= speedScaler;
    return data;
}

BossModeInfor Rerolled(BossModeInfor slot, const Tables& tables, Random& random) {
    std::vector<std::string> others;
    for (const BossInitInfor& boss : tables.bossData.data) {
        if (boss.bossID != slot.bossID) others.push_back(boss.bossID);
    }
    if (!others.empty()) slot.bossID = random.Pick(others);
    slot.healthPercent = 1;
    return slot;
}

BossModeInfor NextRung(const BossModeInfor& beaten, const Tables& tables, Random& random) {
    const BaseBossModeData& ladder = tables.baseBossModeData;
    const auto roll = [&](int minBase, int maxBase, float plus) {
        const int growth = static_cast<int>(static_cast<float>(beaten.bossLevel) * plus);
        return growth + random.Int(minBase, maxBase);
    };
    BossModeInfor next = Rerolled(beaten, tables, random);
    ++next.bossLevel;
    next.coinDrop = roll(ladder.minBaseCoin, ladder.maxBaseCoin, ladder.plusCoin);
    next.gemDrop = roll(ladder.minBaseGem, ladder.maxBaseGem, ladder.plusGem);
    next.expDrop = roll(ladder.minBaseExp, ladder.maxBaseExp, ladder.plusExp);
    next.shardDrop = roll(ladder.minBaseShard, ladder.maxBaseShard, ladder.plusShard);
    next.itemDrop = roll(ladder.minBaseDropItem, ladder.maxBaseDropItem, ladder.plusDropItem);
    return next;
}

Rewards RewardsOf(const BossModeInfor& slot, const Tables& tables, Random& random) {
    Rewards rewards;
    rewards.AddCoins(slot.coinDrop);
    rewards.AddGems(slot.gemDrop);
    rewards.AddOtherItem(OtherItemType::Exp, slot.expDrop);
    rewards.AddOtherItem(OtherItemType::RandomShard, slot.shardDrop);
    const BossModeLevelDropItem odds = GearOdds(slot.bossLevel, tables.baseBossModeData);
    for (int i = 0; i < slot.itemDrop; ++i) rewards.AddPickedGear(odds, random);
    return rewards;
}

}  // namespace ember
