#pragma once

#include <optional>

#include "modes/rewards/rewards.h"

namespace ember {

struct SaveState;

/// The chest that a stage offers next, or its last once all are taken.
struct StarChest {
    HardMode mode{};
    int stage = 0;    ///< Counted from 0.
    int curStar = 0;  ///< Earned on the stage's levels.
    int maxStar = 0;  ///< Needed to open it.
    bool isTaken = false;
    Rewards rewards;

    bool CanClaim() const { return !isTaken && curStar >= maxStar; }
};

/// Nothing for a stage that has no chests in the save or in the tables.
std::optional<StarChest> NextChest(const SaveState& save, HardMode mode, int stage);

/// Grants the chest and records it as taken, if it can be claimed.
void ClaimNextChest(GameManager& save, HardMode mode, int stage);

}  // namespace ember
