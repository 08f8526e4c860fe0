#pragma once

#include <span>

#include "menu/daily/daily_tables.h"

namespace ember {

inline constexpr int kSpinCost = 800;
inline constexpr int kSecondsBetweenVideoSpins = 300;
inline constexpr float kSectorDegrees = 360.f / EnumCount<SpinPrize>();

// What the sectors pay. The bundle holds the few coins and the cards too.
inline constexpr int kSpinFewCoins = 500, kSpinManyCoins = 1000;
inline constexpr int kSpinShards = 3, kSpinExpCards = 2, kSpinGems = 5;
inline constexpr int kBundleGems = 2, kBundleShards = 1;

/// All of one spin, decided before the wheel moves.
struct Spin {
    SpinPrize prize{};
    float stopAngle = 0;  ///< Several turns clockwise, to somewhere in the prize's sector.
    float restAngle = 0;  ///< The middle of that sector, in the same turn.
    Rewards rewards;

    std::vector<DropItem> Tiles() const;
};

/// The sector for a roll from 0 to 1. One beyond all the weights takes the last sector that has any.
SpinPrize GetValueInSpine(std::span<const LuckyItem> luckyItems, float roll);

/// The gear star for a roll from 0 to 1. One beyond all the weights takes the lowest.
int GetID(std::span<const float> itemProbalities, float roll);

Rewards OnGetReward(SpinPrize prize, const LuckyWheelData& wheel, Random& random);

Spin DrawSpin(const LuckyWheelData& wheel, Random& random);

}  // namespace ember
