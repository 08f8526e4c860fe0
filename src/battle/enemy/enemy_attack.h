#pragma once

#include <optional>

#include "battle/fighter/damage_state.h"
#include "core/pools/pool_key_types.h"
#include "engine/scene/component.h"

namespace ember {

/// An enemy's hit-box. Each arming hits one hero or turret: the first that it touches.
class EnemyAttack final : public Component {
public:
    bool isCanAT = false;  ///< Armed.
    EffectType effectType = kNoEffect;

    /// For a blow that breaks the ground: what it leaves there, and at what size.
    std::optional<EnemyObjType> hitType;
    float scaler = 1;

    /// Arms it. `type` counts only while the box has no effect of its own; `scalerDirection` is that effect's X scale.
    void SetDamage(float damage, DamageState state = DamageState::None, float time = 0, float directionOrValue = 0,
                   EffectType type = kNoEffect, float scalerDirection = 1);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { TryHit(other); }

private:
    void TryHit(Collider& other);

    float damage_ = 0;
    DamageState state_ = DamageState::None;
    float time_ = 0;
    float directionOrValue_ = 0;
    float scalerDirection_ = 1;
};

}  // namespace ember
