#include "modes/boss/boss_mode_controller.h"

#include <fmt/core.h>

#include "battle/enemy/boss.h"
#include "battle/fighter/fight_cast.h"
#include "battle/hud/on_play_manager.h"
#include "core/events/event_bus.h"
#include "core/pools/templates.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "core/tables/tables.h"
#include "modes/boss/boss_ladder.h"
#include "modes/rewards/pending_rewards.h"

namespace ember {

namespace {

constexpr int kLeftmostSpawn = -3, kRightmostSpawn = 2;

/// The heroes and the boss, who fights alone.
void WarmPools(const BossModeInfor& slot) {
    FightCast cast = TeamCast();
    cast.fighters[slot.bossID] = 1;
    cast.foesAtOnce = 1;
    WarmFight(cast);
}

}  // namespace

void BossModeController::OnCreate() {
    Fight::ins->SetController(GameMode::BossMode, *this);
    RegisterListener<EventID::OnLoadNewBossMode>(this, [this](const BossModeInfor& slot) { OnLoadNewBossMode(slot); });
}

void BossModeController::PlaySlot(bool isLeftSlot) {
    isLeft = isLeftSlot;
    Fight::ins->Prepare(GameMode::BossMode);
    const BossModeInfor slot = SavedSlot(isLeft);
    WarmPools(slot);
    LoadBehindOverlay([slot] { PostEvent<EventID::OnLoadNewBossMode>(slot); });
}

void BossModeController::FightAgain() {
    // What the overlay would have done.
    OnPlayManager::HiddenPoolers();
    AudioManager::instance->PlayMusic(MusicType::CampaignMusic);
    const BossModeInfor slot = SavedSlot(isLeft);
    WarmPools(slot);
    PostEvent<EventID::OnLoadNewBossMode>(slot);
}

std::string BossModeController::StageTitle() const {
    const BossInfor& boss = ShippedTables().bossData.Find(infor.bossID)->bossData.infor;
    return fmt::format("Boss: {} - Level: {}", boss.bossName, infor.bossLevel);
}

void BossModeController::OnLoadNewBossMode(const BossModeInfor& slot) {
    infor = slot;
    const Vec2 position{Rng().Between(kLeftmostSpawn, kRightmostSpawn), Resolution::Ins->groundY};
    Boss& boss = Templates::Create(infor.bossID, position).Get<Boss>();
    boss.ConfigBoss(ScaledBoss(infor, speedScaler, ShippedTables()), infor.healthPercent);
}

void BossModeController::UpdateBossMode() {
    rewards = RewardsOf(infor, ShippedTables(), Rng());
    PendingRewards::Hold(rewards);
    SaveSlot(isLeft, NextRung(infor, ShippedTables(), Rng()));
}

void BossModeController::StoreBossHealth() const {
    BossModeInfor slot = infor;
    slot.healthPercent = OnPlayManager::Ins->bossHealthPercent;
    SaveSlot(isLeft, std::move(slot));
}

}  // namespace ember
