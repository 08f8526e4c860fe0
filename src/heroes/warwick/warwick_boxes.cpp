/*
 * Decides what each of Warwick's boxes does to what it touches. The claws and the bite deal damage
 * through PlayerAttack and heal him by a share of it. The wave runs on its own timers, and the
 * grab box remembers whom it met, drags them while the dash lasts and drains them afterwards.
 */
#include "heroes/warwick/warwick_boxes.h"

#include <algorithm>

#include "battle/enemy/enemy.h"
#include "core/pools/effect_type.h"
#include "core/screen/resolution.h"
#include "engine/physics/collider.h"

namespace ember {
namespace {

constexpr float kTickTolerance = 1e-4f;  // Sums of frames fall a hair short of the tick times.

bool Contains(const std::vector<Ref<Enemy>>& list, const Enemy& enemy) {
    return std::ranges::any_of(list, [&](const Ref<Enemy>& known) { return known.Get() == &enemy; });
}

}  // namespace

// The combo

void Warwick_Attack::Attack(Enemy& enemy, EffectType effect) {
    if (type != AttackType::A) return;
    PlayerAttack::Attack(enemy, effect);
    float share = 0;
    // The exchange spends the flag on this hit, so one third swing pays the higher share once per
    // box. With 200 damage it heals 1, or 2 while isOnW is set.
    if (std::exchange(isAttack3, false)) {
        share = isOnW ? kThirdHitHealShareOnW : kHealShare;
    } else if (isOnW) {
        share = kHealShare;
    }
    if (share > 0) p->AddHealth(damage * share);
}

// Q

void Warwick_Skill1::SetCollider(bool isEnable) {
    // The list is emptied on opening and on closing alike, so a new cast can bite the same enemies
    // again.
    enemyIDs_.clear();
    SetEnabled(isEnable);
}

void Warwick_Skill1::Attack(Enemy& enemy, EffectType effect) {
    if (Contains(enemyIDs_, enemy)) return;
    enemyIDs_.emplace_back(enemy);
    PlayerAttack::Attack(enemy, effect);
    p->AddHealth(damage * kHealShare);
}

// E and R

void Warwick_Trigger::OnCreate() {
    PlayerAttack::OnCreate();
    col = object.Find<Collider>();
}

void Warwick_Skill3::SetUp() {
    // Timers left from an earlier cast would open or close the box in the middle of this one. The
    // new cast releases at 0.7 s, opens the box at 0.76 s and closes it at 0.96 s.
    CancelTimers();
    enemyIDs_.clear();
    col->SetEnabled(false);
    particles->Show();
    Invoke(kChargeSeconds, [this] { Release(); });
}

void Warwick_Skill3::Release() {
    particles->Hide();
    // Tells the driver first, which drops the guard and may start the howl.
    if (onRelease) onRelease();
    circleWave->Show();
    Invoke(kWaveDelay, [this] { col->SetEnabled(true); });
    Invoke(kWaveDelay + kWaveSeconds, [this] { col->SetEnabled(false); });
}

void Warwick_Skill3::Cancel() {
    // The timers go first, or a pending one would open the box again after it is closed here.
    CancelTimers();
    particles->Hide();
    col->SetEnabled(false);
}

void Warwick_Skill3::Attack(Enemy& enemy, EffectType effect) {
    if (Contains(enemyIDs_, enemy) || !p) return;
    enemyIDs_.emplace_back(enemy);
    // An enemy at x 3 with Warwick at x 1 is pushed right, by 1.5 to 2.5; one at exactly his x
    // goes left.
    const float side = enemy.object.Position().x > p->object.Position().x ? 1.f : -1.f;
    SetDamage(damage, DamageState::KnockBack, kKnockSeconds, Rng().Range(kKnockMin, kKnockMax) * side);
    PlayerAttack::Attack(enemy, effect);
}

void Warwick_Skill4::SetUpBox(bool isActive) {
    if (isActive) {
        // Only opening forgets the earlier catch. Closing keeps the list, which the drain still
        // needs.
        Release();
        isCarrying_ = true;
    }
    col->SetEnabled(isActive);
}

void Warwick_Skill4::Attack(Enemy& enemy, EffectType /*effect*/) {
    if (!isCarrying_ || enemy.isDeath || !enemy.object.IsActive()) return;
    if (std::ranges::any_of(es_, [&](const Grab& grab) { return grab.enemy.Get() == &enemy; })) return;
    // The offset keeps the enemy where it was met: one at x 5 with the box at x 4 rides 1 ahead of
    // it.
    es_.push_back({enemy, enemy.object.Position().x - object.Position().x});
    enemy.TakenDamage(0, 1, EffectType::None, false, DamageState::Stun, kGrabStunSeconds, 0);
}

void Warwick_Skill4::AttackSummon(IEnemy& summon, EffectType /*effect*/) {
    summon.TakenDamage(p->status.damage, EffectType::None);
}

void Warwick_Skill4::Prune() {
    std::erase_if(
        es_, [](const Grab& grab) { return !grab.enemy || grab.enemy->isDeath || !grab.enemy->object.IsActive(); });
}

std::vector<Enemy*> Warwick_Skill4::Grabbed() const {
    std::vector<Enemy*> grabbed;
    for (const Grab& grab : es_) {
        if (grab.enemy && !grab.enemy->isDeath && grab.enemy->object.IsActive()) grabbed.push_back(grab.enemy.Get());
    }
    return grabbed;
}

// Nothing is parented to the box: a pooled enemy under the hero would leave with him when he is swapped out or
// destroyed, and come out of its pool still attached. So the box drags them itself.
void Warwick_Skill4::LateUpdate() {
    Prune();
    if (!isCarrying_) return;
    // Pruning above makes each reference valid here. With an edge of 8, a box at 7.5 and an offset
    // of 1 put the enemy at 8.
    const float edge = Resolution::Ins->maxSizeX;
    for (const Grab& grab : es_) grab.enemy->object.SetX(std::clamp(object.Position().x + grab.offset, -edge, edge));
}

void Warwick_Skill4::SetEndMove() {
    // Dragging stops but the catch stays listed, for Drain to work through.
    isCarrying_ = false;
    col->SetEnabled(false);
    ct_.Stop();
    ct_ = StartRoutine(Drain());
}

void Warwick_Skill4::Release() {
    isCarrying_ = false;
    ct_.Stop();
    es_.clear();
    if (col) col->SetEnabled(false);
}

Routine Warwick_Skill4::Drain() {
    if (!p) co_return;
    // One roll serves the whole drain, so its ticks are all critical or none are. A roll of 150
    // gives 0.2 / 1.5 * 150 = 20 a tick.
    const HitRoll roll = p->Roll(AttackType::R);
    const float tick = timeBWAT / timeAttack * roll.damage;
    float elapsed = 0, nextTick = 0;
    while (elapsed < timeAttack) {
        elapsed += DeltaTime();
        // The first tick falls on the first pass. A pass gives one tick at most, so after a long
        // frame the following ones catch up.
        if (elapsed + kTickTolerance >= nextTick) {
            nextTick += timeBWAT;
            Prune();
            for (const Grab& grab : es_) {
                grab.enemy->TakenDamage(tick, 1, EffectType::WW_Impact2, roll.isCrit);
                if (p) p->AddHealth(kHealShare * tick);
            }
        }
        co_await NextFrame{};
    }
}

}  // namespace ember
