#pragma once

#include "core/save/save_records.h"

namespace ember {

/// Everything the game remembers of a player, as plain values. `GameManager` is the one that is stored.
struct SaveState {
    std::vector<CampaignLevelInfor> campaignLevels;  ///< Every level passed, then the one open next.
    std::vector<CampaignLevelInfor> eliteLevelInfors;
    std::vector<StageClaimInfor> normalClaimStates;
    std::vector<StageClaimInfor> eliteClaimStates;
    std::vector<PlayerHeroInfor> playerHeroInfor;  ///< One per hero, but not in `HeroType` order.
    std::vector<PlayerItemInfor> playerItemInfors;
    std::vector<PlayerSpellInfor> playerSpell;  ///< In `SpellType` order.
    std::vector<Quest> playerQuest;
    std::vector<PlayerOtherItemInfor> playerOtherItem;
    BossModeInfor leftBoss;
    BossModeInfor rightBoss;

    int maxCampaignLevelPass = 0;
    int maxEliteLevelPass = 0;
    int maxDefenseModePass = 0;
    int maxDefenseModeElitePass = 0;
    int maxItemIndex = 0;  ///< The next piece's `p_index`.
    float playerCoin = 0;
    float playerGem = 0;

    float soundValue = 1;
    float musicValue = 1;
    int isSoundOn = 1;
    int isMusicOn = 1;
    int colorCharacter = 0;
    bool isIphoneX = false;  ///< The notch layout.

    int freeRewardCount = 0;
    std::string freeRewardTime;
    int luckySpineVideoCount = 0;
    int luckySpineFreeCount = 0;
    int dailyGiftDayGet = 0;
    bool isCanGetDailyGift = false;

    const std::vector<CampaignLevelInfor>& Levels(HardMode mode) const {
        return mode == HardMode::Elite ? eliteLevelInfors : campaignLevels;
    }
    const std::vector<StageClaimInfor>& ClaimStates(HardMode mode) const {
        return mode == HardMode::Elite ? eliteClaimStates : normalClaimStates;
    }
    int LevelsPassed(HardMode mode) const { return mode == HardMode::Elite ? maxEliteLevelPass : maxCampaignLevelPass; }

    const PlayerHeroInfor& Hero(HeroType type) const;
    /// The main or the support hero; null when there is no support.
    const PlayerHeroInfor* HeroIn(HeroEquipState role) const;
    /// Null for `kEmptySlot` and for a piece no longer owned.
    const PlayerItemInfor* OwnedItem(int p_index) const;
    int GetCountOtherItem(OtherItemType type) const;
};

}  // namespace ember
