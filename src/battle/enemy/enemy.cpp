/*
 * Takes a fighter through one life, from its set-up to the announcement of its death. Config works
 * out ranges and stats and hands over to BeginLife, which clears what the last life left. Hits
 * come in through TakenDamage and burns through NormalDamage; both lower the health in LoseHealth
 * and let DieIfSpent choose between dying now and waiting for a landing. Ignite and Exhaust share
 * one timer owner, so EndSpell can stop whichever is running.
 */
#include "battle/enemy/enemy.h"

#include "battle/enemy/enemy_ai.h"
#include "battle/enemy/enemy_health_bar.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_setup.h"
#include "battle/fighter/b10_buff.h"
#include "battle/fighter/entity_play_animation.h"
#include "battle/fighter/fight.h"
#include "battle/fighter/hit_feedback.h"
#include "battle/hero/player_manager.h"
#include "core/events/event_bus.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kEliteStats = 2, kEliteExp = 2.5f;
constexpr float kSkillBand = 0.5f;  // To either side of the table's skill range.
constexpr std::string_view kEntrance = "entrance";
constexpr float kMiniBossCallsBelow = 0.5f;

constexpr int kIgniteTicks = 3;
constexpr float kIgniteShare = 0.067f;
constexpr float kExhaustFactor = 0.7f, kExhaustSeconds = 5;
constexpr std::string_view kExhaust = "exhaust";
// The latest gift of damage counts, not their sum.
constexpr float kGiftedDamageSeconds = 8;
constexpr std::string_view kGiftedDamage = "gifted damage";

}  // namespace

// The ranges must be set before BeginLife, which resets the brain, and the brain draws its first
// attack distance from them.
void Enemy::Config(const EnemyTemp& data) {
    const EnemyInfor& row = data.infor;
    id = row.Family();
    minRangeNormalAttack = row.minRangeNormalAttack;
    maxRangeNormalAttack = row.maxRangeNormalAttack;
    // A table range of 3 gives a band from 2.5 to 3.5.
    minRangeSkill = row.rangeSkill - kSkillBand;
    maxRangeSkill = row.rangeSkill + kSkillBand;
    rangePlusSpeed = row.rangePlusSpeed;
    attackRangeDefenseMode = row.rangeNormalAttackInDefenseMode;
    speedOnDefenseMode = row.speedOnDefenseMode;
    reinforcementShare_ = kind == EnemyKind::MiniBoss ? kMiniBossCallsBelow : 0;

    const bool isElite = data.hardMode == HardMode::Elite;
    // Growth is linear and starts from level 1, which has the plain base. A base of 100 with a
    // growth of 0.1 gives 150 at level 6, and 300 for an elite.
    const auto grown = [&](float base, float growth) {
        return (isElite ? kEliteStats : 1) * base * (growth * static_cast<float>(data.level.levelEnemy - 1) + 1);
    };
    const EnemyData& table = EnemyManager::ins->enemyData;
    // The fraction is dropped: an elite worth 25 gives 62, not 62.5.
    expInGame = static_cast<int>(static_cast<float>(data.level.exp) * (isElite ? kEliteExp : 1));
    BeginLife(grown(row.hp, table.addHP), grown(row.damage, table.addDamage), row.speed);
    // Filled here and not in BeginLife, which bosses use too, and they have no bar of their own.
    healthBar->Fill();
}

void Enemy::Config(const EnemyInDefenseMode& data) {
    isRight = data.isRight;
    startWave = data.startWave;
    Config(data.enemy);
}

void Enemy::BeginLife(float health, float damage, float tableSpeed) {
    // Stops a burn or an exhaust timer of the previous life from reaching into this one.
    EndSpell();
    marks->DisableImprint();
    status.maxHealth = status.curHealth = health;
    status.damage.Reset(damage);
    status.moveSpeed.Reset(tableSpeed * kTableSpeedToUnits);
    col_obj->Show();
    ai->ResetLife();
    ResetLife();
}

// Call it after Config, whose reset of the brain would drop the entrance hold. The immunity and
// the hold are both lifted when the fade completes.
void Enemy::Reveal(float seconds) {
    EffectPooler::ins->GetObject(EffectType::E_SpawnFx, object.Position());
    object.Show();
    ai->FaceTarget();
    status.isImmortal.Set(kEntrance);
    ai->Hold(BrainHold::Entrance, true);
    anim->skeleAnim->SetAlpha(0);
    TweenField(*anim->skeleAnim, anim->skeleAnim->color.a, 1, seconds).OnComplete([this] {
        status.isImmortal.Clear(kEntrance);
        ai->Hold(BrainHold::Entrance, false);
    });
}

void Enemy::TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit, DamageState state,
                        float time, float directionOrValue) {
    // A thrown enemy takes no hits until a juggle has caught it.
    if ((isThrownAway && !isKeepAway) || status.isImmortal || isDeath || !object.IsActive()) return;
    // Its health is already spent and it only waits to land, so the hit prolongs the juggle and
    // takes nothing.
    if (state == DamageState::KeepThrown && isDeathInKeepAway) return KeepAway(time);

    // The mark banks the damage before the reduction. With decreaseDamage at 0.2, a hit of 50
    // banks 50 but takes 40.
    marks->BankForZed(damage);
    CreateHitVfx(type, directionEffect);
    damage -= decreaseDamage * damage;
    CreateDamageTxt(damage, isCrit);
    LoseHealth(damage);
    // Comes before the death check, so one blow from above the share straight to zero still calls
    // for help.
    CallReinforcements();
    // A killing blow applies no state and plays no flinch.
    if (status.curHealth <= 0) return DieIfSpent();

    ApplyEffect(state, time, directionOrValue);
    if (state == DamageState::None || state == DamageState::AbateSpeed) GetHit();
}

void Enemy::NormalDamage(float damage) {
    LoseHealth(damage);
    DieIfSpent();
}

void Enemy::LoseHealth(float damage) {
    status.curHealth -= damage;
    UpdateHealthbar();
}

// Does nothing after the death, so several hits in one frame cannot kill twice.
void Enemy::DieIfSpent() {
    if (status.curHealth > 0 || isDeath) return;
    // A juggle without a throw has no landing to wait for.
    if (isKeepAway && isThrownAway) {
        isDeathInKeepAway = true;
    } else {
        Dead();
    }
}

// A share of 0 means there is nothing to call, and clearing it before the spawn keeps the call to
// one per life. Health exactly at the share does not call yet.
void Enemy::CallReinforcements() {
    const auto& caller = EnemyManager::ins->reinforcements;
    if (reinforcementShare_ == 0 || GetCurPercentHealth() >= reinforcementShare_) return;
    if (Fight::ins->Mode() != GameMode::CampaignMode || !caller) return;
    reinforcementShare_ = 0;
    kind == EnemyKind::Boss ? caller->SpawnB() : caller->SpawnMB();
}

// Sets isDeath first, which the guards in Dead, DieIfSpent and the spells go by. Kills count in
// every mode, experience in the campaign only.
void Enemy::EndLife() {
    isDeath = true;
    EndSpell();
    col_obj->Hide();
    PlayerManager::ins->AddKillEnemiesCount();
    if (Fight::ins->Mode() == GameMode::CampaignMode) PlayerManager::ins->UpdateExpToHero(expInGame);
    anim->PlayDie();
    if (kind != EnemyKind::Normal) PostEvent<EventID::OnResetValueCampaign>();
}

void Enemy::Dead() {
    if (isDeath) return;
    // Hidden here rather than in EndLife, which a boss without a bar also runs.
    healthBar->object.Hide();
    EndLife();
    PostEvent<EventID::OnEnemyDie>(*this);
}

void Enemy::GetHit() { anim->PlayGetHit(0); }

void Enemy::UpdateHealthbar() { healthBar->SetShare(GetCurPercentHealth()); }

void Enemy::IceStun(float time) {
    anim->Silent(time);
    // The sign mirrors the ice along x: a scaler of 1.5 gives 1.5 when the enemy stands right of
    // its target and -1.5 otherwise.
    HoldEffect(EffectType::Ashe_FreezeIce, downPos->Position(), {AwayFromTarget() * iceScaler, iceScaler}, time);
}

float Enemy::AwayFromTarget() const {
    if (!ai->p) return Facing();
    return object.Position().x > ai->p->Position().x ? 1.f : -1.f;
}

void Enemy::AddIgnite() {
    if (isDeath) return;
    // Ends an exhaust, and also a burn in progress, so a second ignite starts the ticks over
    // instead of adding to them.
    EndSpell();
    flames->Show();
    spell_.StartRoutine(Burn());
}

// Three ticks a second apart, each a share of the maximum health: 1000 loses 67 a tick, 201 in
// all. The wait follows the last tick too, so the flames stay for one more second.
Routine Enemy::Burn() {
    for (int tick = 0; tick < kIgniteTicks && !isDeath && object.IsActive(); ++tick) {
        NormalDamage(kIgniteShare * status.maxHealth);
        co_await Seconds{1};
    }
    flames->Hide();
}

void Enemy::AddExhaust() {
    if (isDeath) return;
    EndSpell();
    rays->Show();
    // Damage of 100 counts as 70 until EndSpell clears this key.
    status.damage.Set(kExhaust, kExhaustFactor);
    // Runs on spell_, so that a newer spell cancels it and is not cut short by it.
    spell_.Invoke(kExhaustSeconds, [this] { EndSpell(); });
}

void Enemy::EndSpell() {
    spell_.CancelTimers();
    status.damage.Clear(kExhaust);
    flames->Hide();
    rays->Hide();
}

void Enemy::AddDamage(std::string_view icon, float value) {
    if (isDeath) return;
    B10_Buff::Show(object, topPos->Position(), icon);
    // A value of 0.3 is passed on as a factor of 1.3.
    Buff(status.damage, 1 + value, kGiftedDamageSeconds, kGiftedDamage);
}

void Enemy::AddHealth(float value, float scaler) {
    EnemyObjPooler::ins->GetObject(EnemyObjType::B10_BuffHealth, downPos->Position()).SetLocalScale(scaler);
    // Capped at the maximum: 150 of 200 with a value of 0.5 ends at 200, not 250.
    status.curHealth = std::min(status.maxHealth, status.curHealth + status.maxHealth * value);
    UpdateHealthbar();
}

}  // namespace ember
