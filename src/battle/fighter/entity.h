#pragma once

#include "battle/fighter/damage_state.h"
#include "battle/fighter/grant.h"
#include "battle/fighter/status.h"
#include "core/pools/pool_key_types.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace ember {

class EntityPlayAnimation;

/// A fighter, hero or enemy: its combat record and what a hit's effect does to it.
class Entity : public Component {
public:
    Status status;
    Ref<EntityPlayAnimation> anim;  ///< Found on the same object at creation.
    Ref<Object> hitPoint;           ///< Where hit effects and numbers appear.
    Reduction decreaseDamage;       ///< The share taken off every incoming hit.
    Color numberTint;               ///< Of the damage numbers over this fighter.
    bool isThrownAway = false;
    bool isKeepAway = false;         ///< Being juggled: the one time a thrown fighter can be hit.
    bool isDeathInKeepAway = false;  ///< Killed in the air; dies on landing.
    bool isDeath = false;

    /// `directionEffect` is the X scale of the hit effect `type`.
    virtual void TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit = false,
                             DamageState state = DamageState::None, float time = 0, float directionOrValue = 0) = 0;
    virtual void Dead() = 0;

    virtual void AbateDamage(float time, float value);
    virtual void AbateSpeed(float time, float value);
    virtual void AlphaState(float /*time*/) {}
    virtual void Stun(float time);
    virtual void KnockBack(float time, float direction);
    virtual void ThrownAway(float time);
    virtual void KeepAway(float time);
    virtual void IceStun(float /*time*/) {}

    /// Scales one of this fighter's stats for `seconds` of real time.
    void Buff(Stat& stat, float factor, float seconds, std::string_view kind = {});
    void KillKnockBackTween() { knockBackTween_.Kill(); }

    /// Flashes the figure and shows the effect, which brings its sound; without one there is a plain thud.
    void CreateHitVfx(EffectType type, float directionEffect);
    void CreateDamageTxt(float damage, bool isCrit);

    float GetCurPercentHealth() const { return status.curHealth / status.maxHealth; }
    /// The sign of the X scale.
    float Facing() const { return Sign(object.LocalScale().x); }

    void OnCreate() override;

protected:
    /// Forgets the flags, buffs and timers of the life before, the driver's included.
    void ResetLife();
    /// Calls the operation that `state` stands for.
    void ApplyEffect(DamageState state, float time, float directionOrValue);
    /// Slides along x, no further out of the field than the fighter already stands.
    Tween Push(float distance, float seconds);

private:
    Tween knockBackTween_;
};

}  // namespace ember
