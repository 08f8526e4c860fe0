/*
 * Settles what Yasuo's sword, tornado and wall do on contact. The sword boxes roll damage by their
 * type and report Q's hits to the driver, which counts the stacks. The wall runs on a chain of
 * tweens and a timer, all reset whenever it is taken out for use.
 */
#include "heroes/yasuo/yasuo_attack.h"

#include "battle/enemy/enemy.h"
#include "battle/fighter/contacts.h"
#include "heroes/yasuo/yasuo_play_animation.h"

namespace ember {

void Yasuo_Attack::OnCreate() {
    PlayerAttack::OnCreate();
    critBonus = kYasuoSword;
}

// The cast is unchecked, so these boxes may belong only to a hero whose driver is a
// Yasuo_PlayAnimation.
Yasuo_PlayAnimation& Yasuo_Attack::Driver() const { return static_cast<Yasuo_PlayAnimation&>(*p->driver); }

void Yasuo_Attack::Q_Attack() {
    const HitRoll hit = p->Roll(AttackType::Q, critBonus);
    damage = hit.damage;
    isCrit = hit.isCrit;
}

void Yasuo_Attack::Attack(Enemy& enemy, EffectType effect) {
    switch (type) {
        case AttackType::None:
        case AttackType::R:
            // Reported for every enemy hit, but the driver counts only the first.
            Driver().SetHitOnQ();
            Q_Attack();
            if (isThrown) {
                enemy.TakenDamage(damage, 1, effect, isCrit, DamageState::ThrownAway, kKnockUpSeconds, 0);
                // Returns here because the knock-up has already dealt the damage; going on would
                // hit the enemy twice.
                return;
            }
            break;
        case AttackType::A:
            if (count != 0) Q_Attack();
            break;
        case AttackType::Q:
            // Rolled as Q already, as the box met the enemy.
            Driver().SetHitOnQ();
            break;
        default: break;
    }
    PlayerAttack::Attack(enemy, effect);
}

void Yasuo_Tornado::OnCreate() {
    Projectile::OnCreate();
    critBonus = kYasuoSword;
    pierces = true;
    SetDamage(0, DamageState::ThrownAway, Yasuo_Attack::kKnockUpSeconds);
}

void Yasuo_WinWall::OnInstance(float facing) {
    // A reused wall may still carry tweens or a timer from its last use.
    moveTween_.Kill();
    rise_.Kill();
    CancelInvoke("PlayQuit");
    object.SetLocalScale({facing, kFlat});
    rise_ = ScaleTo(object, {facing, 1}, kRiseSeconds).SetEase(Ease::OutBack).OnComplete([this, facing] {
        moveTween_ = MoveXTo(object, object.Position().x + kDrift * facing, kDriftSeconds);
        // With 3.5 s to stand, a wall lasts 0.2 + 3.5 + 0.25 = 3.95 s.
        Invoke("PlayQuit", timeExist, [this] { PlayQuit(); });
    });
}

void Yasuo_WinWall::PlayQuit() {
    moveTween_.Kill();
    // The x scale is kept, so the wall falls facing the way it rose.
    rise_ = ScaleTo(object, {object.LocalScale().x, kFlat}, kFallSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        object.Hide();
    });
}

void Yasuo_WinWall::OnTriggerEnter(Collider& other) {
    if (other.object.tag == Tags::ENEMY_BULLET) other.object.Hide();
}

}  // namespace ember
