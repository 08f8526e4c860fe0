#pragma once

#include "core/save/save_records.h"
#include "core/tables/enemy_tables.h"
#include "modes/rewards/rewards.h"

namespace ember {

struct Tables;

// The rules of boss mode's two slots.

const BossModeInfor& SavedSlot(bool isLeft);
void SaveSlot(bool isLeft, BossModeInfor slot);

/// The slot's boss as it fights at the slot's level, with its skill cool-downs times `speedScaler`.
BaseBossData ScaledBoss(const BossModeInfor& slot, float speedScaler, const Tables& tables);

/// The same level and rewards, with another boss at full health.
BossModeInfor Rerolled(BossModeInfor slot, const Tables& tables, Random& random);

/// What takes a beaten slot's place: another boss, one level up, with new rewards.
BossModeInfor NextRung(const BossModeInfor& beaten, const Tables& tables, Random& random);

/// The chance of each gear star for a win at that level.
BossModeLevelDropItem GearOdds(int level, const BaseBossModeData& ladder);

/// What the slot's card promises, with its gear picks made.
Rewards RewardsOf(const BossModeInfor& slot, const Tables& tables, Random& random);

}  // namespace ember
