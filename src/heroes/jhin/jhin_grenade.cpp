#include "heroes/jhin/jhin_grenade.h"

#include <algorithm>

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_manager.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kSecondsPerHalfRange = 0.22f;
constexpr float kArcPerRange = 3;     // The arc rises this many units over a flight of the whole range.
constexpr float kBelowTheTop = 0.4f;  // It comes down on the shoulders, not on the crown.
constexpr float kPauseBetweenSkips = 0.2f;
constexpr float kBurstRise[2]{0.3f, 0.5f};

}  // namespace

void Jhin_LuuDan::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    moveCount = 0;
    enemies_.clear();
    FlyTo(NextTarget());
}

Enemy* Jhin_LuuDan::NextTarget() const {
    Enemy* nearest = nullptr;
    float best = rangeQ;
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
        if (enemy->isDeath || std::ranges::find(enemies_, enemy) != enemies_.end()) continue;
        const float distance = glm::distance(enemy->topPos->Position(), object.Position());
        if (distance >= best) continue;
        best = distance;
        nearest = enemy.Get();
    }
    return nearest;
}

Vec2 Jhin_LuuDan::Aim() const { return target_->topPos->Position() - Vec2{0, kBelowTheTop}; }

void Jhin_LuuDan::FlyTo(Enemy* target) {
    if (!target) return object.Hide();
    target_ = *target;
    from_ = object.Position();
    const float distance = glm::distance(from_, Aim());
    flight_ = kSecondsPerHalfRange * 2 * distance / rangeQ;
    arc_ = kArcPerRange * distance / rangeQ;
    flown_ = 0;
    isFlying_ = true;
    object.Get<Effect>().SetEnabled(true);
    col->SetEnabled(true);
}

// The arc is laid between the throw and where the target is now, so that it follows one that moves.
void Jhin_LuuDan::Update() {
    if (!isFlying_) return;
    if (!target_ || target_->isDeath) return object.Hide();
    flown_ = std::min(flown_ + DeltaTime(), flight_);
    const float t = flight_ > 0 ? flown_ / flight_ : 1;
    object.SetPosition(glm::mix(from_, Aim(), t) + Vec2{0, arc_ * 4 * t * (1 - t)});
    // It may land without touching, on a target whose body is not where it is aimed.
    if (t < 1) return;
    if (!p) return object.Hide();
    const HitRoll hit = p->Roll(type);
    damage = hit.damage;
    isCrit = hit.isCrit;
    Hit(*target_);
    isCrit = false;
}

// The contact has rolled the damage.
void Jhin_LuuDan::Attack(Enemy& enemy, EffectType /*effect*/) {
    if (isFlying_ && target_ == &enemy) Hit(enemy);
}

void Jhin_LuuDan::Hit(Enemy& enemy) {
    isFlying_ = false;
    ++moveCount;
    enemies_.emplace_back(enemy);
    const bool isFourth = moveCount == kMostHits;
    if (isFourth) damage *= kFourthHitFactor;
    SkillObject::Attack(enemy, p->impact);
    const Vec2 at = enemy.hitPoint->Position() + Vec2{0, Rng().Range(kBurstRise[0], kBurstRise[1])};
    PlayerObjPooler::ins->GetObject(PlayerCompositeType::Jhin_LuuDanExp, at);

    Enemy* next = isFourth ? nullptr : NextTarget();
    if (!next) return object.Hide();
    // It waits out of sight where it burst, then skips on.
    object.Get<Effect>().SetEnabled(false);
    col->SetEnabled(false);
    Ref<Enemy> chosen = *next;
    Invoke(kPauseBetweenSkips, [this, chosen] { FlyTo(chosen ? chosen.Get() : NextTarget()); });
}

}  // namespace ember
