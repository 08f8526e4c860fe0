/*
 * Builds the records of a new player and rebuilds lost ones in memory, leaving it to the callers
 * to store them. NewSave fills a whole SaveState, which LoadSave also asks for on each load, to
 * have a replacement ready for a file it cannot use. PassedLevels and AddMissingHeroes mend a
 * single list. What is built here must pass the IsSound checks when it is read back.
 */
#include "core/save/new_save.h"

#include <algorithm>

#include "core/tables/tables.h"
#include "engine/base/random.h"

namespace ember {
namespace {

BossModeInfor InitBossData(const char* bossID, Random& random) {
    return {.bossID = bossID,
            .coinDrop = random.Between(2000, 2500),
            .gemDrop = random.Between(2, 4),
            .expDrop = random.Between(2, 4),
            .itemDrop = random.Between(1, 3)};
}

std::vector<StageClaimInfor> UnclaimedChests() {
    std::vector<StageClaimInfor> stages;
    for (int stageID = 1; stageID <= kChestStageCount; ++stageID) {
        stages.push_back({.stageID = stageID});
        for (const int star : kChestStars) stages.back().rewardState.push_back({.star = star});
    }
    return stages;
}

}  // namespace

SaveState NewSave(const Tables& tables, Random& random, bool unlockAllHeroes) {
    SaveState save;
    // Pushed first, so that AddMissingHeroes finds his type present and adds no second, plain
    // record.
    save.playerHeroInfor.push_back(
        {.type = kStartingHero, .heroName = "Master Yin", .isUnlock = true, .state = HeroEquipState::MainHero});
    AddMissingHeroes(save.playerHeroInfor, unlockAllHeroes);

    save.campaignLevels = save.eliteLevelInfors = {CampaignLevelInfor{}};
    save.normalClaimStates = save.eliteClaimStates = UnclaimedChests();
    save.leftBoss = InitBossData(kFirstLeftBoss, random);
    save.rightBoss = InitBossData(kFirstRightBoss, random);

    for (const SpellType spell : EnumValues<SpellType>()) {
        save.playerSpell.push_back({.index = static_cast<int>(spell), .spellType = spell});
    }
    for (const OtherItemInfor& item : tables.otherItemData.data) {
        save.playerOtherItem.push_back({.index = item.index, .type = item.type});
    }
    save.playerQuest = tables.questData.quests;
    return save;
}

std::vector<CampaignLevelInfor> PassedLevels(int passed, const std::vector<StageClaimInfor>& claims) {
    // The count comes from the preferences, whose check lets through numbers far beyond the last
    // level.
    passed = std::clamp(passed, 0, kLastLevel);
    std::vector<CampaignLevelInfor> levels;
    for (int index = 0; index < passed; ++index) {
        int claimedStars = 0;
        if (const int stage = index / kLevelsPerStage; stage < std::ssize(claims)) {
            for (const RewardStar& chest : claims[stage].rewardState) {
                if (chest.state == RewardState::Claim) claimedStars = std::max(claimedStars, chest.star);
            }
        }
        // Rounds up the stars each level needs for the highest claimed chest: one star more than
        // kLevelsPerStage gives 2 for each level. With no chest claimed the quotient is 0, which
        // the clamp raises to 1.
        const int stars = std::clamp((claimedStars + kLevelsPerStage - 1) / kLevelsPerStage, 1, kMaxStars);
        levels.push_back({.index = index, .starCount = stars, .state = LevelState::Pass});
    }
    // The level open next follows the passed ones: 3 passed gives indexes 0 to 2 as Pass, then 3.
    levels.push_back({.index = passed});
    return levels;
}

void AddMissingHeroes(std::vector<PlayerHeroInfor>& heroes, bool isUnlock) {
    for (const HeroType type : EnumValues<HeroType>()) {
        if (std::ranges::count(heroes, type, &PlayerHeroInfor::type) > 0) continue;
        heroes.push_back({.type = type, .heroName = std::string(NameOf(type)), .isUnlock = isUnlock});
    }
}

}  // namespace ember
