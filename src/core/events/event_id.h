#pragma once

#include "engine/base/enum.h"

namespace ember {

/// Everything that is announced on the event bus. What each carries is in event_payloads.h.
/// The save holds quests' events as numbers: add values at the end, and neither remove nor reorder any.
EMBER_ENUM(EventID, None, OnEnemyDie, OnEnemySpawn, OnLoadNewGame, OnEndGame, OnLoadNewCampaign, OnChangePlayer,
           OnUpgradeItem, OnForgeItem, OnOpenFreeChest, OnUsingSpell, OnWinCampaignMode, OnLoseBoss, MoveToUpgradeItem,
           MoveToForgeItem, MoveToOpenFreeChest, MoveToCampainMode, MoveToBossMode, MoveToSpells, OnChangeItem,
           OnLoseCampaignMode, OnNextLevelCampaign, OnUpdatePlayerHealth, OnShowMainMenu, OnChangeCameraFollow, OnLog,
           OnLoadNewBossMode, OnWinBossMode, OnLoseBossMode, OnPostNoti, OnDisableOnLose, OnSwapHero, OnHeroDead,
           OnStopEnemy, OnEnemyChangeTarget, OnCacheCampaign, OnResetValueCampaign, OnChangeIphoneX, OnTryGame,
           OnWinTryGame, OnLoseTryGame, OnLoadNewDefenseMode, OnWinDefenseMode, OnLoseDefenseMode, OnChangeEnemy,
           ViewDenfenseMode)

}  // namespace ember
