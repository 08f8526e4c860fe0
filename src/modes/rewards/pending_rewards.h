#pragma once

#include "engine/scene/world.h"
#include "modes/rewards/rewards.h"

namespace ember {

/// Rewards that are won but not yet granted, because their panel is still open. Closing it grants them, and so does
/// quitting the game; either way only once.
class PendingRewards : public System {
public:
    static void Hold(Rewards rewards);
    static void GrantAll();

private:
    std::vector<Rewards> held_;
};

}  // namespace ember
