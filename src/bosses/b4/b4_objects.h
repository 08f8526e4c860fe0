#pragma once

#include "battle/enemy/enemy_projectile.h"
#include "engine/time/routine.h"

namespace ember {

class B4_PlayAnimation;
class Effect;

/// A shot of the burst or of the triple shot: it bursts on the hero, or on the ground at the ground line.
class B4_Bullet final : public EnemyProjectile {
public:
    B4_Bullet(const char* look, float flightSpeed, EnemyObjType burst);

    void OnInstance(Vec2 direction);

protected:
    void OnHitGround() override;
};

/// A grenade: lobbed, spinning, harmless in flight. On the ground it waits for the boss's target to come near, or for
/// 30 s, and goes off 0.8 s (0.3 s after the wait) later, hurting whoever the boss aims at within its blast.
class B4_Boom final : public EnemyProjectile {
public:
    B4_Boom();

    void OnInstance(B4_PlayAnimation& boss, float direction);

    void Update() override;

protected:
    void OnHitHero(IHealth& /*victim*/) override {}
    void OnHitGround() override;

private:
    Routine WaitToHide();
    void Exp();
    /// Whom it was thrown at, or whom its boss aims at now while the boss lives.
    Object* Victim();

    Ref<Effect> look_;
    Ref<B4_PlayAnimation> boss_;
    Ref<Object> target_;
    RoutineHandle waiting_;
    bool isRotate_ = true;
};

/// A chain that falls along its slant onto a marked spot, stuns a hero it passes through, lies a while and fades.
class B4_Xich final : public EnemyProjectile {
public:
    B4_Xich();

    /// `timeAddExist` is added to how long it lies once down, so that the chains of a cast go together.
    void OnInstance(float timeAddExist);

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    Routine Alpha();
    void ChangeAlpha(float alpha);

    Ref<Effect> look_;
    Ref<Object> hitLine_;
    float timeExist_ = 1;
};

/// A saw set on the ground, that hops and rolls toward the side its X scale gives, hurting at every new contact.
class B4_Saw final : public EnemyHazard {
public:
    B4_Saw();

    /// Placed and still, its trail hidden, until `OnInstance`.
    void HideFx();
    void OnInstance();

    void OnEnable() override;
    void Update() override;

private:
    Ref<Collider> col_;
    Ref<Object> fx_;
    float velocity_ = 0;
};

void RegisterB4Objects();

}  // namespace ember
