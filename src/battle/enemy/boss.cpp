/*
 * Fights as an Enemy whose stats come from a level entry or a scaled row, and whose health is
 * shown on the HUD. Both set-ups meet in BeginFight, which starts the life and then takes off the
 * health lost earlier. Death shares EndLife with the other enemies, but what is announced after it
 * depends on the mode.
 */
#include "battle/enemy/boss.h"

#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_setup.h"
#include "battle/fighter/fight.h"
#include "battle/hud/on_play_manager.h"
#include "core/events/event_bus.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

constexpr float kBossCallsBelow = 0.25f;
constexpr float kSpeedOutsideCampaign = 1.5f;
constexpr float kCountDelay = 0.01f;
constexpr float kWinDelay = 2;

const BaseBossData& RowOf(std::string_view bossID) {
    const BossInitInfor* row = EnemyManager::ins->bossData.Find(bossID);
    if (!row) Fatal("The boss table has no row for {}", bossID);
    return row->bossData;
}

}  // namespace

Boss::Boss(std::string_view bossID) : Boss(RowOf(bossID)) {}

Boss::Boss(BaseBossData bossData) : Enemy(EnemyKind::Boss), data(std::move(bossData)) { id = data.infor.bossID; }

void Boss::Config(const EnemyInLevel& entry, bool isLevelPassed) {
    reinforcementShare_ = kBossCallsBelow;
    expInGame = isLevelPassed ? entry.exp : entry.exp / 2;
    // Outside the campaign a table speed of 2 becomes 3.
    const float haste = Fight::ins->Mode() == GameMode::CampaignMode ? 1 : kSpeedOutsideCampaign;
    BeginFight(static_cast<float>(entry.health), 1, static_cast<float>(entry.damage), data.infor.baseSpeed * haste);
}

void Boss::ConfigBoss(const BaseBossData& scaled, float healthPercent) {
    data = scaled;
    // Zero switches the call for reinforcements off.
    reinforcementShare_ = 0;
    EnemyManager::ins->Enlist(*this);
    BeginFight(data.infor.baseHP, healthPercent, data.infor.baseDmg, data.infor.baseSpeed);
}

// The ranges come first because BeginLife resets the brain, which reads them. BeginLife also fills
// the health, so the share is applied after it: 1000 health with a share of 0.4 leaves the maximum
// at 1000 and the current health at 400.
void Boss::BeginFight(float health, float healthShare, float damage, float tableSpeed) {
    minRangeNormalAttack = data.infor.minRangeNormalAttack;
    maxRangeNormalAttack = data.infor.maxRangeNormalAttack;
    BeginLife(health, damage, tableSpeed);
    status.curHealth *= healthShare;
    OnPlayManager::Ins->ShowBossHealth(data, healthShare);
}

void Boss::UpdateHealthbar() { OnPlayManager::Ins->UpdateBossHealth(Clamp01(GetCurPercentHealth())); }

void Boss::Dead() {
    if (isDeath) return;
    EndLife();
    EnemyManager::ins->Strike(*this);

    Fight& fight = *Fight::ins;
    if (fight.Mode() != GameMode::BossMode) {
        DelayedCall(kCountDelay, [this] { PostEvent<EventID::OnEnemyDie>(*this); });
    } else if (fight.Decide(Outcome::Win)) {
        // Goes on the fight's timers rather than the boss's own, and only if the fight accepts the
        // win. The event comes 0.01 + 2 = 2.01 after the death.
        fight.Timers().DelayedCall(kCountDelay + kWinDelay, [] { PostEvent<EventID::OnWinBossMode>(); });
    }
}

}  // namespace ember
