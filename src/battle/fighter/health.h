#pragma once

#include "battle/fighter/damage_state.h"
#include "core/pools/pool_key_types.h"
#include "engine/base/math.h"

namespace ember {

/// The payload of a health update.
struct HealthInfor {
    float maxHealth = 0;
    float curHealth = 0;

    float Share() const { return maxHealth > 0 ? Clamp01(curHealth / maxHealth) : 0; }
};

/// What enemy attacks damage: a hero or a turret. Found in the parents of a collider tagged "Player".
class IHealth {
public:
    virtual void TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit = false,
                             DamageState state = DamageState::None, float time = 0, float directionOrValue = 0) = 0;
    /// Area attacks skip a target for which this holds.
    virtual bool GetAlphaStatus() const = 0;
    virtual void SetLockSkill(bool isLock) = 0;
    virtual void SetLockMove(bool isLockMove) = 0;
    virtual float GetLocalScaleX() const = 0;
    virtual Vec2 GetHitPoint() const = 0;
    /// A shove without a stun, against `direction`.
    virtual void IKnockBack(float direction) = 0;
    virtual bool GetImmotalStatus() const = 0;

protected:
    virtual ~IHealth() = default;
};

/// What heroes can damage besides enemies. Found on a collider tagged "USung".
class IEnemy {
public:
    virtual void TakenDamage(float damage, EffectType type) = 0;
    virtual bool IsDeath() const = 0;

protected:
    virtual ~IEnemy() = default;
};

}  // namespace ember
