/*
 * Keeps won rewards in a list on the current world until they are granted together.
 */
#include "modes/rewards/pending_rewards.h"

#include <utility>

#include "core/save/game_manager.h"

namespace ember {

void PendingRewards::Hold(Rewards rewards) {
    World::Current().Use<PendingRewards>().held_.push_back(std::move(rewards));
}

void PendingRewards::GrantAll() {
    // The list is emptied before anything is granted, so a repeated call pays nothing twice.
    const std::vector<Rewards> held = std::exchange(World::Current().Use<PendingRewards>().held_, {});
    for (const Rewards& rewards : held) rewards.Grant(*GameManager::ins);
}

}  // namespace ember
