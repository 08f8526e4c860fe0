#pragma once

#include "battle/enemy/enemy_projectile.h"
#include "battle/fighter/health.h"
#include "bosses/boss_wait.h"
#include "engine/time/routine.h"

namespace ember {

class B9_PlayAnimation;
class Effect;
class Enemy;
class LineRenderer;

/// A small turret that the boss drops: it jumps to its spot, and shoots at whoever the boss aims at when he comes
/// near. Any three hits destroy it, whatever their damage. It goes on after its boss, with what it last knew of him.
class B9_U_Skill1 final : public Component, public IEnemy {
public:
    float maxHealth = 3, curHealth = 3;
    float timeMove = 0.9f, rangeAttack = 6, atCD = 3;
    bool isDeath = false, isCanAttack = false;

    B9_U_Skill1();

    void OnInstance(B9_PlayAnimation& b, Vec2 destination);
    void TakenDamage(float damage, EffectType type) override;
    bool IsDeath() const override { return isDeath; }

    void Update() override;
    void OnDisable() override { CancelTimers(); }

private:
    void Land();
    void Attack();
    void CreateHitVfx(EffectType type);
    bool TurnBarrel(Vec2 to, float degrees);
    /// Refreshes what it knows of its boss while he lives.
    void ReadBoss();

    Ref<B9_PlayAnimation> b_;
    Ref<Object> target_;
    Ref<Effect> look_;
    Ref<Object> foreHealth_, barrel_, shootPoint_;
    Ref<Effect> barrelLook_;
    Ref<Collider> col_;
    Vec2 targetPosition_{0, 0};
    float damage_ = 0;
    float atCDCount_ = 0;
    bool isCanATNow_ = false, aiming_ = false;
};

/// The turret's bullet: straight on, until it meets the hero or the ground, or flies out of the field.
class B9_Skill1Bullet final : public EnemyProjectile {
public:
    B9_Skill1Bullet();

    void OnInstance(float damage, Vec2 direction);
};

/// The lobbed shell: up to a fixed height over the field, then down a little above its mark. It hurts only until it
/// touches the ground, where it bursts and fades.
class B9_Bullet final : public EnemyProjectile {
public:
    static constexpr float kDamage = 40;
    float timeMove = 0.9f;

    B9_Bullet();

    void OnInstance(Vec2 v, std::string_view look);
    void OnDisable() override { CancelTimers(); }

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    Ref<Effect> look_;
};

/// A triangle of lasers drawn side after side around its spot, deadly while it is drawn and for three seconds more.
class B9_Skill2 final : public EnemyHazard {
public:
    float timeWaitAttack = 0.5f, speedMoveLaser = 0.2f, timeAttack = 3;
    bool isAttack = false;

    B9_Skill2();

    void OnInstance();

    void Update() override;
    void OnDisable() override { CancelTimers(); }

private:
    Routine Draw();
    void CheckAttack(Vec2 start, Vec2 end);
    void CheckAllAttack();
    Vec2 Corner(int i) const;

    Ref<LineRenderer> lines_[3];
    Ref<Object> hits_[3], mark_;
};

/// A bomb that bursts at every touch of the ground, stunning whoever it catches, and bounces on with less speed.
class B9_Boom final : public EnemyProjectile {
public:
    int count = 0, maxCount = 3;
    float friction = 0.85f;

    B9_Boom();

    void OnInstance(Vec2 direction);

protected:
    void OnHitHero(IHealth& /*victim*/) override {}
    void OnHitGround() override;
};

class B9_Skill4;

/// The claw of the claw turret: it catches the hero it touches.
class B9_Nipper final : public Component {
public:
    Ref<B9_Skill4> b9_skill4;
    void OnTriggerEnter(Collider& other) override;
};

/// A turret that rises from the ground, shoots its claw on a chain at the hero, pulls a caught hero back to itself
/// and explodes.
class B9_Skill4 final : public EnemyHazard {
public:
    float timeWaitToAttack = 0.5f, timeMoveNipper = 0.7f, range = 7;
    float curRange = 7;

    B9_Skill4();

    /// `directionScale` -1 faces left, +1 right. `waiting` hears the explosion.
    void OnInstance(float directionScale, BossWait waiting = {});
    void Catch(Object& hero);

    void OnDisable() override { CancelTimers(); }

private:
    void Launch();
    /// Ends the claw's way out and pulls it back, carrying `carried` along if it is given.
    void EndMove(Object* carried);
    void Explode();
    void SetChain();

    Ref<Effect> look_;
    Ref<Object> nipper_, shootPoint_;
    Ref<Effect> nipperLook_;
    Ref<Collider> nipperCol_;
    Ref<LineRenderer> line_;
    Tween tween_;
    BossWait waiting_;
    float direction_ = 1, baseX_ = 0;
    bool isPulling_ = false;
};

void RegisterB9Objects();

}  // namespace ember
