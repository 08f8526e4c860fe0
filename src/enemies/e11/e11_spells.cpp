/*
 * Implements the caster's lobbed bomb, the ground patch it leaves and the growing energy ball. The
 * bomb lays one patch wherever it comes down, handing on its damage and the patch's duration. A
 * weakening patch holds a factor on the hero's damage stat and must take it back when the hero
 * leaves or the patch is disabled. The ball does not touch the ground and ends on its own timing.
 */
#include "enemies/e11/e11_spells.h"

#include "battle/fighter/draw_order.h"
#include "battle/hero/player.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kBombRadius = 0.2f, kBombGravityScale = 2, kBombSpeed = 10.5f, kBombRise = 4, kMbScaler = 1.3f;

// Ties a patch's template to the impact its bomb shows and the seconds it stays.
struct Patch {
    EnemyObjType key;
    EffectType impact;
    float seconds;
};

constexpr Patch kWeakeningPatch{EnemyObjType::GiamDamageGround, EffectType::E11_NormalImpact, 4};
constexpr Patch kBurningPatch{EnemyObjType::ThieuDotGround, EffectType::E_RingExpOrange, 3};
constexpr float kWeakeningChance = 0.5f, kWeakness = 0.7f;
constexpr Vec2 kPatchSize{1.6f, 0.4f};
constexpr float kPatchDepth = 0.04f, kSpreadSeconds = 0.3f;

constexpr float kBallRadius = 0.22f, kBallSpeed = 2.8f, kBallFactor = 2;
constexpr float kGrowth = 2, kMiniBossGrowth = 2.5f, kGrowthSeconds = 1.6f;
constexpr int kBlinks = 5;
constexpr float kBlinkSeconds = 0.1f, kBlinkAlpha = 0.5f;
constexpr float kWallMargin = 0.2f;  // Nearer to the edge than this, the hero is not shoved.

}  // namespace

E11_Bulelt::E11_Bulelt() : EnemyProjectile(Shape::Circle(kBombRadius), kBombGravityScale) {
    speed = kBombSpeed;
    object.Add<Effect>("enemies/e11/e11#magic_bomb");
}

void E11_Bulelt::OnInstanceNormalBullet(float damage, bool isMB) {
    SetDamage(damage);
    if (isMB) object.SetLocalScale(object.LocalScale() * kMbScaler);
    // Normalising keeps the launch speed at 10.5 whatever the rise: about 2.5 across and 10.2 up.
    Fly(speed * glm::normalize(Vec2(-Sign(object.LocalScale().x), kBombRise)));
}

void E11_Bulelt::OnHitHero(IHealth& victim) {
    Strike(victim);
    LayPatch();
}

void E11_Bulelt::LayPatch() {
    const Patch& kind = Rng().Chance(kWeakeningChance) ? kWeakeningPatch : kBurningPatch;
    // Only X comes from the bomb, so one that hits the hero in the air still leaves its patch on
    // the ground.
    const Vec2 place{object.Position().x, Resolution::Ins->groundY - kPatchDepth};
    auto& patch = EnemyObjPooler::ins->GetObject<E11_MagicGround>(kind.key, place);
    patch.SetDamage(Damage());
    patch.Spread(kind.seconds);
    impact = kind.impact;
    Burst();
}

E11_MagicGround::E11_MagicGround(bool weakens) : isAbateDamage(weakens) {
    // Raising the box by half its height puts its lower edge at the object's origin, so it spans 0
    // to 0.4 in Y at full scale.
    AddHazardTrigger(object, Shape::Box(kPatchSize, {0, kPatchSize.y / 2}));
    auto& look = object.Add<Effect>(weakens ? "enemies/e11/e11#weakening_patch" : "enemies/e11/e11#burning_patch");
    look.sortingOrder = DrawOrder::kBoss;
}

void E11_MagicGround::Spread(float seconds) {
    object.SetLocalScale(0);
    ScaleTo(object, Vec2(1), kSpreadSeconds);
    // The wait starts together with the spreading: 4 seconds means 0.3 growing, 3.7 at full size,
    // then 0.3 shrinking.
    DelayedCall(seconds, [this] { ScaleTo(object, Vec2(0), kSpreadSeconds).OnComplete([this] { object.Hide(); }); });
}

void E11_MagicGround::OnHeroInside(IHealth& victim) {
    auto* hero = dynamic_cast<Player*>(&victim);
    if (!hero) return;
    if (!isAbateDamage) return AreaHit(victim, Damage());
    // Keeps a hero who stays inside from being given a new factor on each call, which would lose
    // the id of the one before.
    if (hero == weakened_.Get()) return;
    Release();
    weakened_ = hero;
    // Of one kind, so that overlapping patches weaken no further.
    weakness_ = hero->status.damage.Add(kWeakness, "weakening patch");
}

void E11_MagicGround::OnTriggerExit(Collider& other) {
    // Both sides are null when something without health leaves a patch that weakens nobody;
    // Release then does nothing.
    if (VictimOf(other) == weakened_.Get()) Release();
}

// Clearing the hero makes a second call harmless, as when the hero walks out and the patch is
// disabled later.
void E11_MagicGround::Release() {
    if (weakened_) weakened_->status.damage.Remove(weakness_);
    weakened_ = nullptr;
}

E11_UltSkill::E11_UltSkill() : EnemyProjectile(Shape::Circle(kBallRadius)) {
    speed = kBallSpeed;
    passesThroughGround = true;
    look_ = object.Add<Effect>("enemies/e11/e11#energy_ball");
}

void E11_UltSkill::OnInstance(Enemy& caster, bool isMB) {
    SetCaster(caster, kBallFactor);
    // BlinkOut ends on the half-transparent step, so a ball used again has to be made opaque
    // first.
    look_->color.a = 1;
    Fly({-object.LocalScale().x * speed, 0});
    // Scaling from the current size keeps the sign of X, and so the facing. The blinking waits for
    // full size: 1.6 seconds of growth and 5 * 0.1 of blinking make 2.1 in all.
    ScaleTo(object, object.LocalScale() * (isMB ? kMiniBossGrowth : kGrowth), kGrowthSeconds).OnComplete([this] {
        StartRoutine(BlinkOut());
    });
}

Routine E11_UltSkill::BlinkOut() {
    for (int blink = 0; blink < kBlinks; ++blink) {
        look_->color.a = blink % 2 == 0 ? kBlinkAlpha : 1;
        co_await Seconds{kBlinkSeconds};
    }
    object.Hide();
}

void E11_UltSkill::OnHeroInside(IHealth& victim) {
    if (victim.GetAlphaStatus() || victim.GetImmotalStatus()) return;
    // Near the edge the hero is still hurt but not pushed: with maxSizeX at 9, one at 8.9 is past
    // the limit of 8.8.
    const bool hasRoom = std::abs(victim.GetHitPoint().x) < Resolution::Ins->maxSizeX - kWallMargin;
    if (hasRoom) victim.IKnockBack(object.LocalScale().x);
    AreaHit(victim, Damage());
}

void RegisterE11Spells() {
    Templates::Add(EnemyObjType::E11_Bullet, [](Object& object) { object.Add<E11_Bulelt>(); });
    // LayPatch chooses by key alone, so the flag given here must match what the key stands for.
    Templates::Add(kWeakeningPatch.key, [](Object& object) { object.Add<E11_MagicGround>(true); });
    Templates::Add(kBurningPatch.key, [](Object& object) { object.Add<E11_MagicGround>(false); });
    Templates::Add(EnemyObjType::E11_UltBall, [](Object& object) { object.Add<E11_UltSkill>(); });
}

}  // namespace ember
