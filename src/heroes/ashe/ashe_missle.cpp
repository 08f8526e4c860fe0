/*
 * Launches Ashe's arrows and handles what they meet. Launch casts an arrow, sets its speed, slow
 * and piercing from the attack type, and books its return to the pool; Shoot and ShootInFan then
 * choose the picture, while ShootGreatArrow uses a template with its own. On contact these
 * overrides add the ice field or the ground effect and leave the rest to the base classes.
 */
#include "heroes/ashe/ashe_missle.h"

#include "battle/enemy/enemy.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "engine/render/sprite_renderer.h"

namespace ember {
namespace {

constexpr std::string_view kPlainArrow = "heroes/ashe/ashe#arrow";
constexpr std::string_view kFanArrow = "heroes/ashe/ashe#fan_arrow";
constexpr std::string_view kRimeArrow = "heroes/ashe/ashe#rime_arrow";

constexpr float kNormalSpeed = 17, kFanSpeed = 15, kUltSpeed = 13;
constexpr float kNormalTimeExist = 0.6f, kUltTimeExist = 1.2f;
constexpr float kFanTimeExist = 3;  // Only for one that never comes down: by then it has left the field.
constexpr float kGroundEffectDepth = 0.12f;

struct Slow {
    float share, seconds;
};
constexpr Slow kNormalSlow{0.5f, 2}, kSkillSlow{0.1f, 0.4f};

struct Flight {
    float speed, seconds;
};

// Speed times life gives the reach: 17 * 0.6 = 10.2 units for A and Q, and 13 * 1.2 = 15.6 for R.
Flight FlightOf(AttackType type) {
    if (type == AttackType::R) return {kUltSpeed, kUltTimeExist};
    if (type == AttackType::W || type == AttackType::E) return {kFanSpeed, kFanTimeExist};
    return {kNormalSpeed, kNormalTimeExist};
}

}  // namespace

Ashe_Missle& Ashe_Missle::Launch(PlayerCompositeType key, Player& ashe, AttackType type, Vec2 position, float degrees) {
    auto& arrow = Cast<Ashe_Missle>(key, ashe, position, degrees);
    const Flight flight = FlightOf(type);
    const Slow slow = type == AttackType::A ? kNormalSlow : kSkillSlow;
    arrow.type = type;
    arrow.speed = flight.speed;
    // Assigned at every launch, false included, because a pooled arrow may have been Q's the last
    // time.
    arrow.pierces = type == AttackType::Q;
    // The call takes seconds before share, the reverse of the order in Slow.
    arrow.SetDamage(0, DamageState::AbateSpeed, slow.seconds, slow.share);
    ReturnPool(arrow.object, flight.seconds);
    return arrow;
}

Ashe_Missle& Ashe_Missle::Shoot(Player& ashe, AttackType type, Vec2 position, float degrees) {
    Ashe_Missle& arrow = Launch(PlayerCompositeType::Ashe_NormalMissle, ashe, type, position, degrees);
    arrow.object.Get<SpriteRenderer>().SetSprite(type == AttackType::A ? kPlainArrow : kRimeArrow);
    return arrow;
}

Ashe_Missle& Ashe_Missle::ShootInFan(Player& ashe, AttackType type, Vec2 position, float degrees, int place) {
    Ashe_Missle& arrow = Shoot(ashe, type, position, degrees);
    if (place != 0) {
        // Replaces the picture that Shoot has just set, so only the middle arrow keeps the rime
        // look.
        arrow.object.Get<SpriteRenderer>().SetSprite(kFanArrow);
        // The negative y turns the picture over on one side, so that the two halves of the fan
        // mirror each other.
        arrow.object.SetLocalScale({arrow.Facing(), place > 0 ? 1 : -1});
    }
    return arrow;
}

void Ashe_Missle::ShootGreatArrow(Player& ashe, Vec2 position) {
    Launch(PlayerCompositeType::Ashe_Ult, ashe, AttackType::R, position, 0);
}

void Ashe_Missle::Attack(Enemy& enemy, EffectType effect) {
    // The field is cast ahead of the hit, so it takes the enemy's place before the hit can have
    // any effect on it.
    if (type == AttackType::R) Cast(PlayerCompositeType::Ashe_BigIce, *p, enemy.col_obj->Position());
    Projectile::Attack(enemy, effect);
}

// A summoned object does not stop an arrow.
void Ashe_Missle::AttackSummon(IEnemy& summon, EffectType effect) { SkillObject::AttackSummon(summon, effect); }

void Ashe_Missle::OnHitGround() {
    const Vec2 spot{object.Position().x, Resolution::Ins->groundY - kGroundEffectDepth};
    EffectPooler::ins->GetObject(EffectType::Ashe_HitGround, spot);
    Projectile::OnHitGround();
}

}  // namespace ember
