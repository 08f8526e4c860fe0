/*
 * Flies a turret's shot to its target and hurts the first enemy it touches. Update only steers the
 * bullet or ends its flight; the damage comes from the trigger contact. Whoever takes a bullet
 * from the pool must call SetTarget, because both fields keep the values of the shot before.
 */
#include "modes/defense/turret_bullet.h"

#include "battle/enemy/enemy.h"
#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "engine/render/effect.h"
#include "engine/render/trail_renderer.h"

namespace ember {
namespace {

constexpr float kArrived = 0.13f;
constexpr float kRadius = 0.12f;
constexpr float kTrailSeconds = 0.18f, kTrailWidth = 0.3f;
constexpr Color kTrailColor = Color::Hex(0x58c8ff);

}  // namespace

void TurretBullet::SetTarget(Ref<Enemy> target, float damage) {
    target_ = target;
    damage_ = damage;
}

void TurretBullet::Update() {
    // A target that is gone or inactive ends the shot without damage; it does not look for
    // another.
    if (!target_ || !target_->object.IsActive()) return object.Hide();
    const Vec2 goal = target_->hitPoint->Position();
    // Arriving deals no damage in itself: this ends a shot that reached the hit point without a
    // contact.
    if (Distance(object.Position(), goal) < kArrived) return object.Hide();
    // The goal is read anew each frame, so the path bends after a moving enemy. At 60 frames a
    // second a step is 12 / 60 = 0.2 units.
    object.SetPosition(MoveTowards(object.Position(), goal, speed * DeltaTime()));
}

void TurretBullet::OnTriggerEnter(Collider& other) {
    Enemy* enemy = EnemyOf(other);
    if (!enemy) return;
    object.Hide();
    // The damage goes to the enemy touched, which need not be target_. The effect direction is 1
    // whichever way the bullet flies.
    enemy->TakenDamage(damage_, 1, EffectType::None);
    PlayerObjPooler::ins->GetObject(PlayerCompositeType::Turret_Impact, object.Position());
}

// The collider may sit on a child object, so the Enemy is sought among its parents. Anything
// without the enemy tag gives null, which callers must expect.
Enemy* EnemyOf(const Collider& collider) {
    return collider.object.tag == Tags::ENEMY ? collider.object.FindInParents<Enemy>() : nullptr;
}

void RegisterTurretBullet() {
    Templates::Add(PlayerCompositeType::TurretBullet, [](Object& object) {
        object.Add<TrailRenderer>(kTrailSeconds, kTrailWidth, kTrailColor).sortingOrder = DrawOrder::kSkillObject;
        object.Add<Effect>("modes/defense/defense#bullet");
        // A trigger reports the contact to OnTriggerEnter; the bullet counts as a hero's attack
        // and is set against the enemy layer.
        object.Add<Collider>(Collider::Trigger, Shape::Circle(kRadius), Layers::kHeroAttack, Layers::kEnemy);
        object.Add<TurretBullet>();
    });
}

}  // namespace ember
