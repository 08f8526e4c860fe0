/*
 * Carries out what a hit does to a fighter beyond the loss of health. `ApplyEffect` turns a state
 * into one operation: stuns and throws go to the animation driver, weakening and slowing become
 * timed factors on a stat, and a knock-back adds a slide to a stun. `ResetLife` readies the record
 * first and the driver after it.
 */
#include "battle/fighter/entity.h"

#include "battle/fighter/entity_play_animation.h"
#include "battle/fighter/hit_feedback.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

constexpr float kKnockBackSeconds = 0.3f;

}  // namespace

void Entity::OnCreate() { anim = object.Get<EntityPlayAnimation>(); }

void Entity::ResetLife() {
    // Pending removals from `Buff` go before the stats are reset, so that none of them runs in the
    // next life.
    CancelTimers();
    static_cast<StatusFlags&>(status) = {};
    status.shieldHP = 0;
    status.isImmortal.Reset();
    status.damage.Reset(status.damage.Base());
    status.moveSpeed.Reset(status.moveSpeed.Base());
    decreaseDamage.Reset();
    isThrownAway = isKeepAway = isDeathInKeepAway = isDeath = false;
    // Comes last because the driver ends in `PlayIdle`, which does nothing while `isDeath` is
    // still set.
    anim->ResetLife();
}

void Entity::ApplyEffect(DamageState state, float time, float directionOrValue) {
    switch (state) {
        case DamageState::None: return;
        case DamageState::Stun: return Stun(time);
        case DamageState::AbateDamage: return AbateDamage(time, directionOrValue);
        case DamageState::AbateSpeed: return AbateSpeed(time, directionOrValue);
        case DamageState::KnockBack: return KnockBack(time, directionOrValue);
        case DamageState::IceStun: return IceStun(time);
        case DamageState::ThrownAway: return ThrownAway(time);
        case DamageState::KeepThrown: return KeepAway(time);
        case DamageState::AlphaState: return AlphaState(time);
    }
}

// The timer keeps a reference to `stat`, so pass a member of this fighter, not a local. A value of
// 0.3 given to `AbateDamage` arrives here as the factor 0.7.
void Entity::Buff(Stat& stat, float factor, float seconds, std::string_view kind) {
    DelayedCall(seconds, [&stat, id = stat.Add(factor, kind)] { stat.Remove(id); });
}

void Entity::AbateDamage(float time, float value) { Buff(status.damage, 1 - value, time); }

// Slows do not stack, or a volley of them would root their victim.
void Entity::AbateSpeed(float time, float value) { Buff(status.moveSpeed, 1 - value, time, "slow"); }

void Entity::Stun(float time) { anim->PlayStun(time, true); }
void Entity::ThrownAway(float time) { anim->ThrowAway(time); }
void Entity::KeepAway(float time) { anim->KeepAway(time); }

void Entity::KnockBack(float time, float direction) {
    anim->PlayStun(time, true);
    Push(direction, kKnockBackSeconds).OnComplete([this] {
        // After a shorter stun the fighter is already doing something else.
        if (anim->isStun) anim->PlayIdle();
    });
}

Tween Entity::Push(float distance, float seconds) {
    const float x = object.Position().x;
    const float edge = Resolution::Ins->maxSizeX;
    KillKnockBackTween();
    // The bounds widen to include x, so a fighter outside the field is not snapped back to its
    // edge. With an edge of 10 and x at 12, a push of 3 stays at 12 and a push of -3 ends at 9.
    return knockBackTween_ = MoveXTo(object, std::clamp(x + distance, std::min(-edge, x), std::max(edge, x)), seconds);
}

void Entity::CreateHitVfx(EffectType type, float directionEffect) {
    anim->skeleAnim->Flash();
    ShowHitEffect(hitPoint->Position(), type, directionEffect);
}

void Entity::CreateDamageTxt(float damage, bool isCrit) {
    ShowDamageNumber(object, hitPoint->Position(), damage, isCrit, numberTint);
}

}  // namespace ember
