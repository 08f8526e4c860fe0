#pragma once

#include "battle/fighter/health.h"
#include "battle/fighter/turret_type.h"
#include "core/pools/pool_key_types.h"
#include "engine/scene/component.h"

namespace ember {

class TurretPlayAnimation;
struct TurretInfor;

inline constexpr std::string_view kSideTurretRig = "modes/defense/side_turret";
inline constexpr std::string_view kMainTurretRig = "modes/defense/main_turret";
/// The pool census measures the two side turrets together, as one fighter of this name.
inline constexpr std::string_view kShootingTurrets = "Turrets";

/// A turret's health. Enemies hit it as they hit a hero, but nothing stuns, slows or moves it.
class Turret : public Component, public IHealth {
public:
    const TurretType turretType;
    Ref<Object> hitPoint;
    Ref<TurretPlayAnimation> anim;
    bool isDestroy = false;
    float maxHealth = 0, curHealth = 0;
    float curDamage = 0;  ///< Of each of its bullets.

    explicit Turret(TurretType type) : turretType(type) {}

    /// Raises it anew, at full health.
    virtual void Config(const TurretInfor& infor);

    void TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit = false,
                     DamageState state = DamageState::None, float time = 0, float directionOrValue = 0) override;
    bool GetAlphaStatus() const override { return isAlpha_; }
    void SetLockSkill(bool) override {}
    void SetLockMove(bool) override {}
    float GetLocalScaleX() const override { return object.LocalScale().x; }
    Vec2 GetHitPoint() const override { return hitPoint->Position(); }
    void IKnockBack(float) override {}
    bool GetImmotalStatus() const override { return false; }

protected:
    virtual void TurretDestroy();

private:
    void PostHealth() const;

    bool isAlpha_ = false;
};

/// The turret in the centre, which does not shoot and whose fall loses the stage.
class MainTurret final : public Turret {
public:
    MainTurret() : Turret(TurretType::Center) {}

    void Config(const TurretInfor& infor) override;

private:
    void TurretDestroy() override;
};

}  // namespace ember
