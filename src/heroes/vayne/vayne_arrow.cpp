/*
 * Looses Vayne's arrows and settles what each does to an enemy. Shoot picks a flight by attack
 * type, takes an arrow, sets it up and books its return; Attack then adds W's bonus, chooses
 * between knock-back and stun, and feeds the mark.
 */
#include "heroes/vayne/vayne_arrow.h"

#include "battle/enemy/enemy.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

struct Flight {
    PlayerCompositeType key;
    std::string_view look;
    float speed, seconds;
};

// A plain arrow reaches about eight units, Q's bolt and E's stake ten.
constexpr float kSpeed = 16;
// Reach is speed times seconds: 0.8 * 16 * 0.6 = 7.68 here, and 16 * 0.62 = 9.92 for the two
// below.
constexpr Flight kPlain{PlayerCompositeType::Vayne_Arrow, "heroes/vayne/vayne#arrow", 0.8f * kSpeed, 0.6f};
constexpr Flight kBolt{PlayerCompositeType::Vayne_Arrow, "heroes/vayne/vayne#bolt", kSpeed, 0.62f};
constexpr Flight kStake{PlayerCompositeType::Vayne_Skill3, "heroes/vayne/vayne#stake", kSpeed, 0.62f};
constexpr std::string_view kEmpowered = "heroes/vayne/vayne#moon_arrow";

const Flight& FlightOf(AttackType type) {
    if (type == AttackType::Q) return kBolt;
    return type == AttackType::E ? kStake : kPlain;
}

}  // namespace

Vayne_Arrow& Vayne_Arrow::Shoot(Player& vayne, AttackType type, Vec2 position, bool isAfterW) {
    const Flight& flight = FlightOf(type);
    auto& arrow = Cast<Vayne_Arrow>(flight.key, vayne, position);
    // Arrows are used again, so each of these is written at every shot; a stake that hit someone
    // would otherwise pass its `isStun` on.
    arrow.type = type;
    arrow.speed = flight.speed;
    arrow.pierces = type == AttackType::E;
    arrow.isKnockBack = type == AttackType::E;
    arrow.isStun = false;
    arrow.isAfterW = isAfterW;
    arrow.SetDamage(0);
    // Under W's bonus or any raised damage a type A arrow wears the moon look; Q and E keep their
    // own.
    const bool isEmpowered = isAfterW || vayne.status.damage > vayne.status.damage.Base();
    arrow.object.Get<Effect>().Play(type == AttackType::A && isEmpowered ? kEmpowered : flight.look);
    ReturnPool(arrow.object, flight.seconds);
    return arrow;
}

void Vayne_Arrow::Attack(Enemy& enemy, EffectType effect) {
    // `damage` is rolled already: the arrow's factor, times the critical one if it is critical.
    if (isAfterW) damage *= p->infor.PercentDamage(IndexOf(Skill::W));
    // The exchange lets this branch run once a flight: of three enemies in a stake's path, the
    // first is knocked back for 2 s and the other two are stunned for 1.5 s.
    if (std::exchange(isKnockBack, false)) {
        state = DamageState::KnockBack;
        time = knockBackSeconds;
        direction = Facing();
        isStun = true;
    } else if (isStun) {
        state = DamageState::Stun;
        time = stunSeconds;
        direction = 0;
    }
    SkillObject::Attack(enemy, effect);
    // Taken from her damage, not the arrow's, so W's bonus does not enter: at 100 damage each hit
    // banks 35.
    enemy.marks->AddEkkoOrVayneImprint(markShare * p->status.damage, PlayerCompositeType::Vayne_DauAn, false);
    if (!pierces) OnSpent();
}

// A summoned object takes her plain damage and does not stop an arrow.
void Vayne_Arrow::AttackSummon(IEnemy& summon, EffectType effect) { SkillObject::AttackSummon(summon, effect); }

}  // namespace ember
