#pragma once

#include <optional>

#include "battle/hero/player_attack.h"
#include "core/pools/pool_key_types.h"
#include "core/pools/poolers.h"
#include "engine/physics/collider.h"

namespace ember {

/// A pooled area, strike or missile that hits for the hero who cast it. It returns to the pool by hiding, which
/// also ends its timers.
class SkillObject : public PlayerAttack {
public:
    Ref<Collider> col;    ///< Its trigger, if it has one on its own object.
    float timeExist = 0;  ///< Seconds until it hides itself; with 0 the subclass decides.

    /// Begins a use, facing the way the hero does. Overrides call this first.
    virtual void OnInstance(Player& hero);

    /// The sign of the X scale.
    float Facing() const { return Sign(object.LocalScale().x); }

    void OnCreate() override;
};

/// A skill object that flies straight: along its right axis, or against it when it faces left.
class Projectile : public SkillObject {
public:
    float speed = 10;
    bool pierces = false;  ///< Flies on through enemies.

    void Update() override;

protected:
    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
    void OnHitGround() override { OnSpent(); }
    /// It has met the ground or, unless it pierces, a target.
    virtual void OnSpent() { object.Hide(); }
};

/// A skill object that stays where it is cast and hits what stands there during one moment of its effect.
class AreaStrike : public SkillObject {
public:
    float hitDelay = 0;
    float hitSeconds = 0.15f;
    float shake = 0;  ///< How far the picture rattles as it hits.

    void OnInstance(Player& hero) override;
};

/// Adds a trigger that meets enemies and the ground.
Collider& AddHeroTrigger(Object& object, Shape shape);

/// For the template of a skill object: adds its trigger and its component.
template <class T = SkillObject>
T& AddSkillObject(Object& object, Shape shape, AttackType type) {
    AddHeroTrigger(object, shape);
    T& skillObject = object.Add<T>();
    skillObject.type = type;
    return skillObject;
}

/// For the template of a skill object that lasts as long as its effect.
void AddSkillEffect(Object& object, std::string_view effect, std::optional<int> sortingOrder = {});

/// Takes a skill object from the pool and starts it for that hero. `degrees` is the climb as seen facing right,
/// and is mirrored with the hero.
template <class T = SkillObject>
T& Cast(PlayerCompositeType key, Player& hero, Vec2 position, float degrees = 0) {
    T& skillObject = PlayerObjPooler::ins->GetObject<T>(key, position, degrees * hero.Facing());
    skillObject.OnInstance(hero);
    return skillObject;
}

}  // namespace ember
