/*
 * Launches JinX's projectiles and bursts her rockets. JinX_Rocket has two ways in:
 * OnInstanceSkill1 gives Q's rocket a velocity that Update bends by gravity, while OnInstance
 * leaves R's flight to Projectile and starts its smoke. Either rocket goes to Explode on meeting
 * an enemy or the ground.
 */
#include "heroes/jinx/jinx_shots.h"

#include "battle/enemy/enemy_manager.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace ember {
namespace {

constexpr float kScatter = 0.15f;  // A shot leaves a little above or below the muzzle.
constexpr float kDecorBehind = 0.3f;
constexpr float kMegaShake = 0.18f;

}  // namespace

JinX_Bullet& JinX_Bullet::Shoot(Player& jinx, Vec2 muzzle) {
    const Vec2 start = muzzle + Vec2{0, Rng().Range(-kScatter, kScatter)};
    return Cast<JinX_Bullet>(PlayerCompositeType::JinX_Bullet, jinx, start);
}

// A summoned object takes the plain hit and does not stop the shot.
void JinX_Bullet::AttackSummon(IEnemy& summon, EffectType effect) { SkillObject::AttackSummon(summon, effect); }

void JinX_Skill2Bullet::OnInstance(Player& hero) {
    Projectile::OnInstance(hero);
    SetDamage(0, DamageState::AbateSpeed, kSlowSeconds, kSlowShare);
}

void JinX_Rocket::OnInstanceSkill1(Player& hero, int count) {
    Projectile::OnInstance(hero);
    // Set anew at each launch, since Explode leaves isCanAttack_ false on a rocket that has been
    // used.
    isSkill1_ = isCanAttack_ = true;
    velocity_ = object.Right() * (Facing() * (speed + kSpeedPerRocket * static_cast<float>(count)));
}

void JinX_Rocket::OnInstance(Player& hero) {
    Projectile::OnInstance(hero);
    isSkill1_ = false;
    isCanAttack_ = true;
    StartRoutine(SpawnDecor());
}

void JinX_Rocket::Update() {
    if (!isSkill1_) return Projectile::Update();
    velocity_.y -= kGravity * DeltaTime();
    object.Move(velocity_ * DeltaTime());
    // Its nose follows the arc, whichever way it was fired.
    object.SetRotation(AngleOf(velocity_ * Facing()));
}

void JinX_Rocket::Attack(Enemy& /*enemy*/, EffectType /*effect*/) { Explode(); }

void JinX_Rocket::Explode() {
    // Touching two enemies, or an enemy and the ground, in the same step can call this twice; the
    // first call does the damage and the second stops here.
    if (!isCanAttack_) return;
    isCanAttack_ = false;
    const Vec2 at = object.Position() + object.Right() * (Facing() * headAhead);
    EffectPooler::ins->GetObject(burst, at);
    if (!isSkill1_) Camera::main->Shake(kMegaShake);
    if (p) {
        for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
            // Measured to the hit point, and strictly: with Q's radius of 1.3, an enemy at exactly
            // 1.3 is spared. Attack deals nothing itself, so the enemy that was touched must lie
            // within the radius too.
            if (enemy && glm::distance(enemy->hitPoint->Position(), at) < rangeUltAT) p->Strike(*enemy, type);
        }
    }
    object.Hide();
}

Routine JinX_Rocket::SpawnDecor() {
    while (true) {
        // At R's speed of 9, with 0.05 s between puffs, the trail has one about every 0.45 units.
        const Vec2 behind = object.Position() - Vec2{kDecorBehind * Facing(), 0};
        PlayerObjPooler::ins->GetObject(PlayerCompositeType::Jinx_Decor, behind);
        co_await Seconds{timeToSpawnDecor};
    }
}

}  // namespace ember
