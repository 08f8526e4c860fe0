/*
 * Decides a whole spin before anything moves: the sector, the angles that the wheel will show, and
 * the rewards. `DrawSpin` draws the sector first, because both the angles and the rewards follow
 * from it.
 */
#include "menu/daily/spin_rules.h"

#include "engine/base/random.h"

namespace ember {
namespace {

constexpr int kFewestTurns = 5, kMostTurns = 6;

OtherItemType DrawShardKind(const LuckyWheelData& wheel, Random& random) {
    // The draw is an offset from `AsheShard`, so the shard kinds must stay next to each other in
    // `OtherItemType`.
    return OtherItemType(static_cast<int>(OtherItemType::AsheShard) + random.Int(0, wheel.maxShard));
}

}  // namespace

std::vector<DropItem> Spin::Tiles() const {
    std::vector<DropItem> tiles = rewards.Tiles();
    // Each of these tiles is a single piece, and needs no number.
    if (prize == SpinPrize::Shards || prize == SpinPrize::Gear || prize == SpinPrize::GearSet) {
        // Only the copied tiles change; `rewards` keeps its amounts.
        for (DropItem& tile : tiles) tile.value = 0;
    }
    return tiles;
}

SpinPrize GetValueInSpine(std::span<const LuckyItem> luckyItems, float roll) {
    SpinPrize prize{};
    float sum = 0;
    for (const LuckyItem& item : luckyItems) {
        // Sectors without weight are passed over, and the last one with weight is the answer when
        // rounding leaves the sum below the roll. With weights 0.5, 0 and 0.5, a roll of 0.5 gives
        // the third.
        if (item.probality > 0) prize = item.itemID;
        sum += item.probality;
        if (roll < sum) break;
    }
    return prize;
}

int GetID(std::span<const float> itemProbalities, float roll) {
    float sum = 0;
    for (int star = 0; star < std::ssize(itemProbalities); ++star) {
        sum += itemProbalities[star];
        if (roll < sum) return star;
    }
    // A roll beyond the weights gives the lowest star, as does an empty list: with 0.7 and 0.2, a
    // roll of 0.95 ends here.
    return 0;
}

Rewards OnGetReward(SpinPrize prize, const LuckyWheelData& wheel, Random& random) {
    Rewards rewards;
    switch (prize) {
        case SpinPrize::FewCoins: rewards.AddCoins(kSpinFewCoins); break;
        case SpinPrize::ManyCoins: rewards.AddCoins(kSpinManyCoins); break;
        case SpinPrize::Gems: rewards.AddGems(kSpinGems); break;
        case SpinPrize::ExpCards: rewards.AddOtherItem(OtherItemType::Exp, kSpinExpCards); break;
        case SpinPrize::Gear: rewards.AddRandomGear(GetID(wheel.itemProbalities, random.Value()), random); break;
        case SpinPrize::GearSet: rewards.AddGearSet(GetID(wheel.itemProbalities, random.Value())); break;
        case SpinPrize::Shards:
            // Each shard is drawn by itself and kinds may repeat, whereas a bundle's shards are
            // all of one kind.
            for (int i = 0; i < kSpinShards; ++i) rewards.AddOtherItem(DrawShardKind(wheel, random), 1);
            break;
        case SpinPrize::Bundle:
            rewards.AddCoins(kSpinFewCoins);
            rewards.AddGems(kBundleGems);
            rewards.AddOtherItem(OtherItemType::Exp, kSpinExpCards);
            rewards.AddOtherItem(DrawShardKind(wheel, random), kBundleShards);
            break;
    }
    return rewards;
}

Spin DrawSpin(const LuckyWheelData& wheel, Random& random) {
    Spin spin;
    spin.prize = GetValueInSpine(wheel.luckyItems, random.Value());
    // Whole turns do not change where the wheel rests: sector 2 after 5 turns is 90 - 1800 =
    // -1710, which looks like 90. The minus makes it turn clockwise.
    spin.restAngle = static_cast<int>(spin.prize) * kSectorDegrees - 360 * random.Between(kFewestTurns, kMostTurns);
    // The offset is at most half a sector, so the wheel stops within the drawn one, and `Settle`
    // then moves it to the centre.
    spin.stopAngle = spin.restAngle + random.Range(-kSectorDegrees / 2, kSectorDegrees / 2);
    spin.rewards = OnGetReward(spin.prize, wheel, random);
    return spin;
}

}  // namespace ember
