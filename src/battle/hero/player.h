#pragma once

#include "battle/fighter/entity.h"
#include "battle/fighter/health.h"
#include "battle/hero/skill.h"
#include "core/pools/pool_key_types.h"
#include "core/tables/hero_tables.h"

namespace ember {

class Enemy;
class GetInput;
class PlayerPlayAnimation;

/// The damage of one hit, after its critical roll.
struct HitRoll {
    float damage = 0;
    bool isCrit = false;
};

/// What a hero's weapon adds to his critical chance and to a critical hit's factor.
struct CritBonus {
    float chance = 0, factor = 0;
};

/// The hero as a fighter: takes hits, deals them, heals, dies, and leaves and enters the field.
class Player : public Entity, public IHealth {
public:
    PlayerInfor infor;
    // Found on the same object at creation.
    Ref<GetInput> input;
    Ref<PlayerPlayAnimation> driver;  ///< `anim`, by its hero type.

    Ref<Object> empowered;          ///< Worn while the mastery lends its strength.
    EffectType impact = kNoEffect;  ///< The spark of this hero's hits.
    bool isCanMoveOnSkill = false;  ///< The running action notes a turn for its end.

    /// Starts a life from a record whose stats include level and gear.
    virtual void Config(const BasePlayerData& data);

    void TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit = false,
                     DamageState state = DamageState::None, float time = 0, float directionOrValue = 0) override;
    void Dead() override;
    void AlphaState(float time) override;
    void KnockBack(float time, float direction) override;
    /// Heroes are neither juggled nor frozen.
    void KeepAway(float /*time*/) override {}

    bool GetAlphaStatus() const override { return status.isAlpha; }
    void SetLockSkill(bool isLock) override { status.isLockSkill = isLock; }
    /// A held hero has no speed at all, whatever buffs come and go meanwhile.
    void SetLockMove(bool isLockMove) override;
    float GetLocalScaleX() const override { return Facing(); }
    Vec2 GetHitPoint() const override { return hitPoint->Position(); }
    void IKnockBack(float direction) override;
    bool GetImmotalStatus() const override { return status.isImmortal || isSwapping; }

    /// The hero's damage times that attack's factor, rolled for a critical hit.
    HitRoll Roll(AttackType type, CritBonus bonus = {}) const;
    /// Rolls and deals one hit without a hit-box, and returns what it dealt.
    HitRoll Strike(Enemy& enemy, AttackType type, DamageState state = DamageState::None, float time = 0,
                   float directionOrValue = 0) const;

    void UpdateHealth() const;
    /// Does nothing for a fallen hero.
    void AddHealth(float hp);
    /// Shows that icon over a hero who has just been slowed.
    void AddSlowFx(std::string_view icon);
    /// Narrows the view to a half-height of `size`, its edges dark, for `time` real seconds.
    void DecreaseVision(float time, float size) const;
    /// Moves along x at once, within the field.
    void WarpTo(float x);

    /// Stops all the hero is doing ahead of a swap. From now until `Enter` he takes neither input nor hits.
    void Leave();
    /// Shows the hero there. The roster announces him, and then gives him the control.
    void Enter(Vec2 position);
    bool CanLeave() const;
    /// Keeps hits off during a swap, apart from `status.isImmortal`, which is the kit's to set and clear.
    bool isSwapping = false;

    void OnCreate() override;
    void LateUpdate() override;

protected:
    /// Sees each hit, already reduced, before it lands; false dodges it.
    virtual bool AdmitHit(float /*damage*/) { return true; }
};

}  // namespace ember
