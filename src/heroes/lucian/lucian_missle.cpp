/*
 * Launches and steers Lucian's two kinds of projectile. Shoot takes a bolt from the pool and sets
 * its look, speed, piercing and lifetime by attack type. The comet has two phases, told apart by
 * isFirstCollider_: in flight only the inner collider is on, and OnBoom, called by the timer or by
 * the first enemy touched, stops it and turns on the outer one.
 */
#include "heroes/lucian/lucian_missle.h"

#include "core/pools/player_composite_type.h"
#include "engine/render/camera.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

struct Flight {
    std::string_view look;
    float speed, seconds;
};

// A normal bolt reaches some eight units, a point-blank blast under three.
constexpr Flight kNormal{"heroes/lucian/lucian#bolt", 16, 0.5f};
constexpr Flight kPointBlank{"heroes/lucian/lucian#blast_shot", 20, 0.13f};
// 18 * 0.6 gives a reach of 10.8 units, the longest of the three.
constexpr Flight kBarrage{"heroes/lucian/lucian#star_bolt", 18, 0.6f};

constexpr std::string_view kComet = "heroes/lucian/lucian#comet", kBurst = "heroes/lucian/lucian#comet_burst";
constexpr float kBurstShake = 0.05f;

Flight FlightOf(AttackType type) {
    if (type == AttackType::Q) return kPointBlank;
    return type == AttackType::R ? kBarrage : kNormal;
}

}  // namespace

LucianMissle& LucianMissle::Shoot(Player& lucian, AttackType type, Vec2 position) {
    auto& bolt = Cast<LucianMissle>(PlayerCompositeType::Lucian_Missle, lucian, position);
    const Flight flight = FlightOf(type);
    bolt.type = type;
    bolt.speed = flight.speed;
    bolt.pierces = type == AttackType::Q;
    bolt.object.Get<Effect>().Play(flight.look);
    // The facing supplies the sign, so a bolt shot to the left is mirrored as well as stretched.
    if (type == AttackType::R) bolt.object.SetScaleX(bolt.Facing() * scalerUlt);
    ReturnPool(bolt.object, flight.seconds);
    return bolt;
}

// A summoned object does not stop a bolt.
void LucianMissle::AttackSummon(IEnemy& summon, EffectType effect) { SkillObject::AttackSummon(summon, effect); }

void Lucian_WMissle::OnCreate() {
    Projectile::OnCreate();
    look_ = object.Get<Effect>();
}

void Lucian_WMissle::OnInstance(Player& hero) {
    Projectile::OnInstance(hero);
    speed = moveSpeed;
    col_Out->SetEnabled(false);
    col_In->SetEnabled(true);
    isFirstCollider_ = true;
    look_->Play(kComet);
    // The object is reused, and a timer left from an earlier flight would burst this one too soon.
    t_.Kill();
    t_ = DelayedCall(time, [this] { OnBoom(); });
}

void Lucian_WMissle::OnBoom() {
    // When an enemy sets off the burst, the timer is still pending and would otherwise burst the
    // comet a second time.
    t_.Kill();
    isFirstCollider_ = false;
    speed = 0;
    col_In->SetEnabled(false);
    col_Out->SetEnabled(true);
    look_->Play(kBurst);  // The object goes back to the pool when the burst has faded.
    Camera::main->Shake(kBurstShake);
}

// The touch that ends the flight deals no damage itself. It only swaps the colliders, and the
// damage comes from later contacts with the burst's circle.
void Lucian_WMissle::Attack(Enemy& enemy, EffectType effect) {
    if (isFirstCollider_) return OnBoom();
    SkillObject::Attack(enemy, effect);
}

// No OnBoom here: a summoned object is hit without ending the comet's flight.
void Lucian_WMissle::AttackSummon(IEnemy& summon, EffectType effect) { SkillObject::AttackSummon(summon, effect); }

}  // namespace ember
