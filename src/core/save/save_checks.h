#pragma once

#include "core/save/save_records.h"
#include "engine/platform/preferences.h"

namespace ember {

struct Tables;

// Whether one file's values, taken by themselves, are such as the game could have written.

bool IsSound(const std::vector<PlayerHeroInfor>& heroes, const Tables& tables);
bool IsSound(const std::vector<PlayerItemInfor>& gear, const Tables& tables);
bool IsSound(const std::vector<PlayerSpellInfor>& spells, const Tables& tables);
bool IsSound(const std::vector<PlayerOtherItemInfor>& items, const Tables& tables);
bool IsSound(const std::vector<CampaignLevelInfor>& levels, const Tables& tables);
bool IsSound(const std::vector<StageClaimInfor>& stages, const Tables& tables);
bool IsSound(const std::vector<Quest>& quests, const Tables& tables);
bool IsSound(const BossModeInfor& slot, const Tables& tables);
bool IsSound(const OwedPrize& prize, const Tables& tables);

bool IsSoundPreference(const std::string& name, const Preferences::Value& value, const Tables& tables);

/// The keys that every save holds from its first launch on, but the marker, which that launch writes last.
std::vector<std::string> RequiredPreferences();

}  // namespace ember
