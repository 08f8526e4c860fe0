#include "heroes/ashe/ashe_ice.h"

#include "battle/enemy/enemy.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/services/audio_manager.h"
#include "heroes/ashe/ashe_missle.h"

namespace ember {
namespace {

constexpr float kBirdSpeed = 5, kBirdSeconds = 0.35f;

constexpr float kBurstSeconds = 0.18f;  // Its shards rise for this long before they fall as arrows.
constexpr Vec2 kRainOffset{0, 2};
constexpr float kRainDegrees = -90, kRainSpread = 5;
constexpr std::array kRainPauses{0.005f, 0.015f, 0.02f};  // Before each pair, from the middle outward.

constexpr float kFreezeSeconds = 2;

}  // namespace

void Ashe_BlueBird::OnInstance(Player& hero) {
    Projectile::OnInstance(hero);
    speed = kBirdSpeed;
    Invoke(kBirdSeconds, [this] { Burst(); });
}

void Ashe_BlueBird::Burst() {
    AudioManager::instance->PlayAudio(AudioType::Ashe_Skill32);
    if (p) Cast(PlayerCompositeType::Ashe_SmallIce, *p, object.Position());
    object.Hide();
}

void Ashe_IceExp::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    StartRoutine(Rain());
}

Routine Ashe_IceExp::Rain() {
    const auto drop = [this](int place) {
        if (!p) return;
        const float degrees = kRainDegrees - kRainSpread * static_cast<float>(place);
        Ashe_Missle::ShootInFan(*p, AttackType::E, object.Position() + kRainOffset, degrees, place);
    };
    co_await Seconds{kBurstSeconds};
    drop(0);
    for (int place = 1; const float pause : kRainPauses) {
        co_await Seconds{pause};
        drop(place);
        drop(-place);
        ++place;
    }
}

void Ashe_BigIceExp::OnInstance(Player& hero) {
    AreaStrike::OnInstance(hero);
    // R's factor counts once for the arrow and once more for the field, which is never critical.
    const float heSo = hero.infor.PercentDamage(IndexOf(Skill::R));
    SetDamage(hero.status.damage * heSo * heSo, DamageState::IceStun, kFreezeSeconds);
}

void Ashe_BigIceExp::Attack(Enemy& enemy, EffectType /*effect*/) { AreaStrike::Attack(enemy, EffectType::None); }

void Ashe_BigIceExp::AttackSummon(IEnemy& summon, EffectType /*effect*/) {
    summon.TakenDamage(damage, EffectType::None);
}

}  // namespace ember
