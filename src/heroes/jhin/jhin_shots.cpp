/*
 * Launches Jhin's projectiles. Each Shoot creates its shot with Cast at the muzzle, sets its speed
 * and books its return to the pool. The overrides change what contact does: Jhin_Bullet
 * strengthens the last shot before the common hit, and Jhin_Skill4 turns contact with the ground
 * into an area strike.
 */
#include "heroes/jhin/jhin_shots.h"

#include "battle/enemy/enemy.h"
#include "battle/fighter/show_effect.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "engine/render/sprite_renderer.h"

namespace ember {
namespace {

constexpr std::string_view kShot = "heroes/jhin/jhin#shot", kLastShot = "heroes/jhin/jhin#last_shot";
constexpr std::string_view kLastImpact = "heroes/jhin/jhin#last_impact";
constexpr float kShotSpeed = 26, kShotSeconds = 0.45f;
constexpr float kLongSightSpeed = 34, kLongSightSeconds = 0.55f;
constexpr float kUltShotSpeed = 24;
constexpr float kUltShotSeconds = 1;  // Only for one that never meets the ground.

}  // namespace

Jhin_Bullet& Jhin_Bullet::Shoot(Player& jhin, Vec2 muzzle, bool isLast) {
    auto& shot = Cast<Jhin_Bullet>(PlayerCompositeType::Jhin_Bullet, jhin, muzzle);
    shot.isLast = isLast;
    shot.speed = kShotSpeed;
    shot.object.Get<SpriteRenderer>().SetSprite(isLast ? kLastShot : kShot);
    ReturnPool(shot.object, kShotSeconds);
    return shot;
}

void Jhin_Bullet::Attack(Enemy& enemy, EffectType effect) {
    // The critical roll has already multiplied the damage, so the last shot's factor multiplies a critical hit too.
    if (isLast) {
        // Raised before the base call handles the hit: a roll of 100 becomes 150.
        damage *= kLastShotFactor;
        ShowEffect(kLastImpact, enemy.hitPoint->Position(), Facing());
    }
    Projectile::Attack(enemy, effect);
}

Jhin_Skill2& Jhin_Skill2::Shoot(Player& jhin, Vec2 muzzle) {
    auto& shot = Cast<Jhin_Skill2>(PlayerCompositeType::Jhin_Skill2Bullet, jhin, muzzle);
    shot.speed = kLongSightSpeed;
    ReturnPool(shot.object, kLongSightSeconds);
    return shot;
}

Jhin_Skill4& Jhin_Skill4::Shoot(Player& jhin, Vec2 muzzle, float degrees) {
    auto& shot = Cast<Jhin_Skill4>(PlayerCompositeType::Jhin_Skill4Bullet, jhin, muzzle, degrees);
    shot.speed = kUltShotSpeed;
    ReturnPool(shot.object, kUltShotSeconds);
    return shot;
}

void Jhin_Skill4::OnHitGround() {
    // The burst sits at ground height even if the shot has sunk past it in its last step. Without
    // a hero there is no burst, but the base handling still runs.
    if (p) Cast<AreaStrike>(PlayerCompositeType::Jhin_Skill4Exp, *p, {object.Position().x, Resolution::Ins->groundY});
    Projectile::OnHitGround();
}

}  // namespace ember
