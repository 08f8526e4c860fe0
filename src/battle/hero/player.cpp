#include "battle/hero/player.h"

#include "battle/enemy/enemy.h"
#include "battle/fighter/b10_buff.h"
#include "battle/fighter/fight.h"
#include "battle/hero/get_input.h"
#include "battle/hero/player_play_animation.h"
#include "core/events/event_bus.h"
#include "core/helpers/game_helper.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

constexpr float kShoveDistance = 0.45f, kShoveSeconds = 0.5f;
constexpr float kFallDistance = 1.5f, kFallSeconds = 1;
constexpr float kLieSeconds = 1.8f;  // From the fatal hit until the roster hears of it.
constexpr float kVisionEaseSeconds = 0.2f;
constexpr std::string_view kHeld = "held";

}  // namespace

void Player::OnCreate() {
    Entity::OnCreate();
    input = object.Get<GetInput>();
    driver = object.Get<PlayerPlayAnimation>();
}

void Player::Config(const BasePlayerData& data) {
    infor = data.infor;
    ResetLife();
    if (empowered) empowered->Hide();
    status.maxHealth = status.curHealth = infor.hp;
    status.damage.Reset(infor.damage);
    status.moveSpeed.Reset(infor.baseSpeed * kTableSpeedToUnits);
    status.crit = infor.crit;
    status.critDamage = infor.critDamage;
}

void Player::TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit, DamageState state,
                         float time, float directionOrValue) {
    if (isDeath || GetImmotalStatus()) return;
    damage -= decreaseDamage * damage;
    if (!AdmitHit(damage)) return;

    if (status.shieldHP >= damage) {
        status.shieldHP -= damage;
    } else {
        // A shield that breaks absorbs nothing.
        status.shieldHP = 0;
        status.curHealth = std::max(status.curHealth - damage, 0.f);
    }
    UpdateHealth();
    CreateHitVfx(type, directionEffect);
    CreateDamageTxt(damage, isCrit);

    if (status.curHealth <= 0) return Dead();
    AudioManager::instance->PlayAudio("hero_hurt");
    ApplyEffect(state, time, directionOrValue);
}

void Player::Dead() {
    isDeath = true;
    anim->PlayDie();
    AudioManager::instance->PlayAudio("hero_death");
    MoveTo(object, {object.Position().x - kFallDistance * Facing(), Resolution::Ins->groundY}, kFallSeconds);
    // The roster takes him off the field if a partner is left to take his place.
    DelayedCall(kLieSeconds, [] {
        // A restart leaves the old heroes lying until its load replaces them.
        if (Fight::ins->IsOpen() || Fight::ins->IsDecided()) PostEvent<EventID::OnHeroDead>();
    });
}

void Player::AlphaState(float time) { anim->PlayGetHit(time); }

void Player::KnockBack(float time, float direction) {
    if (!status.isUsingSkill) Entity::KnockBack(time, direction);
}

void Player::IKnockBack(float direction) {
    if (!isDeath && !isSwapping) Push(-kShoveDistance * direction, kShoveSeconds);
}

void Player::SetLockMove(bool isLockMove) {
    status.isLockMove = isLockMove;
    if (isLockMove) {
        status.moveSpeed.Set(kHeld, 0);
    } else {
        status.moveSpeed.Clear(kHeld);
    }
}

HitRoll Player::Roll(AttackType type, CritBonus bonus) const {
    const int skill = static_cast<int>(type) - static_cast<int>(AttackType::Q);
    const float damage = status.damage * (skill >= 0 ? infor.PercentDamage(skill) : 1);
    const bool isCrit = GameHelper::IsCrit(status.crit + bonus.chance);
    return {isCrit ? damage * (1 + status.critDamage + bonus.factor) : damage, isCrit};
}

HitRoll Player::Strike(Enemy& enemy, AttackType type, DamageState state, float time, float directionOrValue) const {
    const HitRoll hit = Roll(type);
    enemy.TakenDamage(hit.damage, 1, impact, hit.isCrit, state, time, directionOrValue);
    return hit;
}

void Player::UpdateHealth() const {
    const HealthInfor health{status.maxHealth, status.curHealth};
    PostEvent<EventID::OnUpdatePlayerHealth>(health);
}

void Player::AddSlowFx(std::string_view icon) {
    if (!isDeath) B10_Buff::Show(object, hitPoint->Position(), icon);
}

void Player::AddHealth(float hp) {
    if (isDeath) return;
    status.curHealth = std::clamp(status.curHealth + hp, 0.f, status.maxHealth);
    // A drain may outlast a swap, and the bar belongs to the hero on the field.
    if (object.IsActive()) UpdateHealth();
}

void Player::DecreaseVision(float time, float size) const {
    Resolution::Ins->DecreaseVision(kVisionEaseSeconds, time, size);
}

void Player::WarpTo(float x) {
    const float edge = Resolution::Ins->maxSizeX;
    object.SetX(std::clamp(x, -edge, edge));
}

void Player::LateUpdate() {
    if (const float x = object.Position().x; std::abs(x) > Resolution::Ins->maxSizeX) WarpTo(x);
}

// A stunned, frozen or thrown hero may be swapped out: it is his way out of the hold.
bool Player::CanLeave() const { return !status.isUsingSkill && !status.isLockMove; }

void Player::Leave() {
    isSwapping = true;
    // The hold ends with him, so that nothing of it waits for his return.
    anim->StopReactions();
    driver->Leave();
}

void Player::Enter(Vec2 position) {
    isSwapping = false;
    object.SetPosition(position);
    object.Show();
    UpdateHealth();
}

}  // namespace ember
