#pragma once

#include "modes/rewards/rewards.h"

namespace ember {

/// An amount from `min` to `max` that drops with a chance of `percent`.
struct DropRule {
    int min = 0;
    int max = 0;
    float percent = 100;
};

/// A number of pieces of gear, each of the tier `id`, which counts stars from 1.
struct ItemDropInfor {
    int id = 1;
    DropRule picks;
};

/// What one campaign level pays, from `Drop/Level<N>.json`.
struct DropCampaignData {
    DropRule coins, gems, expCards, shards;
    std::vector<ItemDropInfor> itemDrops;
};

DropCampaignData LoadCampaignDrops(int level);

/// The coins, doubled in elite, are always the first tile. A first clear adds a card to a drop of experience cards.
Rewards RollDrops(const DropCampaignData& drops, HardMode mode, bool isFirstClear, Random& random);

/// What a video would multiply the coins by, for a `roll` in [0, 1). At 1 there is no offer.
int CoinMultiplier(float roll);

}  // namespace ember
