/*
 * Works out from the save and the shipped tables which star chest a stage offers, and hands it
 * over. `NextChest` only reads; `ClaimNextChest` asks it again and then writes to the save.
 */
#include "modes/campaign/star_chests.h"

#include <algorithm>

#include "core/save/game_manager.h"
#include "core/tables/tables.h"

namespace ember {
namespace {

int StarsOfStage(const SaveState& save, HardMode mode, int stage) {
    int stars = 0;
    for (const CampaignLevelInfor& level : save.Levels(mode)) {
        // Levels count from 0 through all stages, so level 23 belongs to stage 2.
        if (level.index / kLevelsPerStage == stage) stars += level.starCount;
    }
    return stars;
}

Rewards ContentsOf(const StageRewardInfor& row) {
    Rewards rewards;
    rewards.AddCoins(row.coinValue);
    if (row.gemValue > 0) rewards.AddGems(row.gemValue);
    rewards.AddOtherItem(OtherItemType::Exp, row.expValue);
    rewards.AddOtherItem(OtherItemType::RandomShard, row.shardValue);
    if (row.itemID != kNoItem) rewards.AddGear(row.itemID);
    return rewards;
}

}  // namespace

std::optional<StarChest> NextChest(const SaveState& save, HardMode mode, int stage) {
    if (stage >= std::ssize(save.ClaimStates(mode))) return std::nullopt;
    const std::vector<RewardStar>& chests = save.ClaimStates(mode)[stage].rewardState;
    // Takes the first unclaimed chest in list order, whatever its mark.
    const auto next = std::ranges::find(chests, RewardState::NoClaim, &RewardStar::state);
    const bool isTaken = next == chests.end();
    const int mark = isTaken ? chests.back().star : next->star;

    // The table counts stages from 1.
    const StageRewardInfor* row = ShippedTables().StageRewards(mode).Find(stage + 1, mark);
    if (!row) return std::nullopt;
    // A taken chest reports its own mark as the stars earned, so it reads as exactly full even if
    // the stage holds more.
    return StarChest{mode, stage, isTaken ? mark : StarsOfStage(save, mode, stage), mark, isTaken, ContentsOf(*row)};
}

void ClaimNextChest(GameManager& save, HardMode mode, int stage) {
    const std::optional<StarChest> chest = NextChest(save, mode, stage);
    if (!chest || !chest->CanClaim()) return;
    chest->rewards.Grant(save);
    std::vector<StageClaimInfor> stages = save.ClaimStates(mode);
    // Found by its star mark, so no two chests of a stage may share one. The search always hits,
    // as the mark came from this same list.
    std::ranges::find(stages[stage].rewardState, chest->maxStar, &RewardStar::star)->state = RewardState::Claim;
    save.SetClaimStates(mode, std::move(stages));
}

}  // namespace ember
