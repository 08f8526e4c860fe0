/*
 * Moves, lands and spends the objects that Akali's Q, W and E put into the world. A Q fan sets up
 * its knives, which then fly by themselves; a W ring runs a coroutine that drops kunai; an E dart
 * is tweened sideways until an enemy, a summon or the end of its reach stops it. These objects are
 * used again and again, so OnInstance and SetUp have to restore what the last flight changed:
 * visibility, colliders, flags and tweens. The hero can be gone while an object still lives, which
 * is why the delayed steps test `p`.
 */
#include "heroes/akali/akali_skills.h"

#include "battle/enemy/enemy.h"
#include "battle/fighter/contacts.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "engine/physics/queries.h"
#include "heroes/akali/akali_play_animation.h"

namespace ember {
namespace {

constexpr float kRayLength = 100;
constexpr float kStuckDepth = 0.2f;  // A stuck knife's hilt stands this far below the ground line.
constexpr float kKunaiStart = 1;     // Above the ring's middle.
constexpr float kKunaiScale[2]{0.8f, 1.2f};
constexpr float kSparkScale = 0.35f;
constexpr float kMarkOnGround = -0.1f, kMarkOnSummon = 0.8f;  // Above the ground line.

void Spark(Vec2 at) {
    EffectPooler::ins->GetObject(EffectType::Akali_Impact, at).SetLocalScale({kSparkScale, kSparkScale});
}

}  // namespace

// Q

void Akali_Knife::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    const float sign = Facing();
    for (const Ref<Akali_Childknife>& child : childs) child->SetUp(hero, sign, speed);
    // Read before the zeroing below, because the growth needs the full scale as its target.
    const Vec2 scale = object.LocalScale();
    object.SetLocalScale({0, 0});
    ScaleTo(object, scale, kGrowSeconds);
}

void Akali_Childknife::SetUp(Player& hero, float sign, float speed) {
    p = hero;
    x_ = sign;
    speed_ = speed;
    object.Show();
    // The last flight carried the knife away from the fan, so without this it would start from
    // wherever it stopped.
    object.SetLocalPosition(basePos);
}

// Its line in the fan, mirrored with the fan.
Vec2 Akali_Childknife::Heading() const {
    // A knife turned 20 degrees in the fan heads at 20 when the fan faces right and at 180 - 20 =
    // 160 when it faces left. The parent's rotation is added after the mirroring.
    const float local = object.LocalRotation();
    return Direction(object.Parent()->Rotation() + (x_ > 0 ? local : 180 - local));
}

void Akali_Childknife::Update() { object.Move(Heading() * (speed_ * DeltaTime())); }

void Akali_Childknife::Attack(Enemy& enemy, EffectType effect) {
    PlayerAttack::Attack(enemy, effect);
    // The heal comes from the hero's own numbers, not from what the enemy lost: 100 damage with a
    // Q factor of 1.5 heals 100 * 1.5 * 0.1 = 15 for each enemy cut.
    p->AddHealth(p->status.damage * p->infor.PercentDamage(IndexOf(Skill::Q)) * kHealShare);
}

void Akali_Childknife::OnHitGround() {
    object.Hide();
    const Vec2 from = object.Position(), along = Heading();
    // The ray gives the x where the flight line meets the ground; if it finds nothing in reach,
    // the knife's own x serves. The height is taken from the ground line in both cases, not from
    // the hit.
    const auto ground = Raycast(from, along, kRayLength, Layers::kGround);
    const Vec2 at{ground ? ground->point.x : from.x, Resolution::Ins->groundY - kStuckDepth};
    PlayerObjPooler::ins->GetObject(PlayerCompositeType::Akali_Knife_Eff, at).SetLocalScale({x_, 1});
}

// W

void Akali_Circle::OnInstance(Player& hero) {
    p = hero;
    // A ring started again during its last rain would otherwise have two routines dropping kunai,
    // and the older one would close it early.
    rain_.Stop();
    isRaining_ = false;
    smoke->Hide();
    rain_ = StartRoutine(Rain());
}

Routine Akali_Circle::Rain() {
    object.SetLocalScale({0.1f, 0.1f});
    ScaleTo(object, {1.01f, 1.01f}, kGrowSeconds);
    co_await Seconds{kGrowSeconds};
    object.SetLocalScale({0.9f, 0.9f});
    smoke->Show();
    co_await Seconds{kArmSeconds};

    isRaining_ = true;
    float elapsed = 0, next = 0;
    // With the defaults, drops fall due at 0, 0.16, 0.32 and so on up to 2.88, which makes 19.
    // `next` advances by whole intervals instead of from `elapsed`, so late frames do not add up
    // to a drift. Losing the hero ends the rain early, but the ring still closes below.
    while (elapsed < timeSkill && p) {
        if (elapsed >= next) {
            DropKunai();
            next += timeSpawn;
        }
        co_await NextFrame{};
        elapsed += DeltaTime();
    }
    isRaining_ = false;
    smoke->Hide();
    ScaleTo(object, {0, 0}, kCloseSeconds);
    co_await Seconds{kCloseSeconds};
    object.Hide();
}

void Akali_Circle::DropKunai() {
    const Vec2 at = object.Position() + Vec2{Rng().Range(-rangeSpawn, rangeSpawn), kKunaiStart};
    auto& kunai = PlayerObjPooler::ins->GetObject<Akali_Kunai_Part>(PlayerCompositeType::Akali_Kunai_Part, at);
    const float size = Rng().Range(kKunaiScale[0], kKunaiScale[1]);
    kunai.object.SetLocalScale({size, size});
    // `p` can be dereferenced because Rain tests it just before, with no wait in between. With 100
    // damage, a W factor of 1.5 and a divisor of 5, each kunai carries 30.
    kunai.OnInstance(*p, p->infor.PercentDamage(IndexOf(Skill::W)) * p->status.damage / devideValue);
}

void Akali_Kunai_Part::OnInstance(Player& hero, float dmg) {
    p = hero;
    damage = dmg;
    if (!col_) col_ = object.Get<Collider>();
    col_->SetEnabled(true);
    isFalling_ = true;
}

void Akali_Kunai_Part::Update() {
    if (isFalling_) object.Move({0, -speed * DeltaTime()});
}

void Akali_Kunai_Part::Spend() {
    // The flag turns away a contact that still arrives after the first one, and the disabled
    // collider stops new ones. OnInstance switches both back on.
    isFalling_ = false;
    col_->SetEnabled(false);
}

void Akali_Kunai_Part::Attack(Enemy& enemy, EffectType effect) {
    if (!isFalling_) return;
    Spend();
    PlayerAttack::Attack(enemy, effect);
    object.Hide();
}

// Only enemies stop a kunai.
void Akali_Kunai_Part::AttackSummon(IEnemy& /*summon*/, EffectType /*effect*/) {}

void Akali_Kunai_Part::OnHitGround() {
    if (!isFalling_) return;
    Spend();
    if (Rng().Chance(kGroundSparkChance)) Spark({object.Position().x, Resolution::Ins->groundY});
    object.Hide();
}

// E

void Akali_PhiTieu::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    isCanAT = true;
    col->SetEnabled(true);
    tween_.Kill();
    const float end = object.Position().x + kReach * Facing();
    // Reaching the end counts as landing only if nothing was hit before; otherwise Land refuses
    // and no second mark is left.
    tween_ = MoveXTo(object, end, timeMove).OnComplete([this] {
        if (!Land()) return;
        DelayedCall(kRestSeconds, [this] {
            LeaveMark({object.Position().x, Resolution::Ins->groundY + kMarkOnGround}, nullptr);
        });
    });
}

bool Akali_PhiTieu::Land() {
    // The exchange returns the old flag while clearing it, so of an enemy, a summon and the end of
    // the reach only the first to call gets true.
    if (!std::exchange(isCanAT, false)) return false;
    tween_.Kill();
    col->SetEnabled(false);
    return true;
}

void Akali_PhiTieu::Attack(Enemy& enemy, EffectType effect) {
    if (!Land()) return;
    // Land has let this through once in the flight, so the share cannot be applied twice.
    damage *= kDamageShare;
    SkillObject::Attack(enemy, effect);
    LeaveMark({}, enemy.topPos.Get());
}

void Akali_PhiTieu::AttackSummon(IEnemy& summon, EffectType effect) {
    if (!Land()) return;
    SkillObject::AttackSummon(summon, effect);
    LeaveMark({object.Position().x, Resolution::Ins->groundY + kMarkOnSummon}, nullptr);
}

void Akali_PhiTieu::LeaveMark(Vec2 position, Object* parent) {
    // Hidden first, so that the dart goes away even when there is no hero left to take the mark.
    object.Hide();
    // Her hero has fallen and been replaced in the meantime.
    if (!p) return;
    Object& mark = PlayerObjPooler::ins->GetObject(PlayerCompositeType::Akali_DauAn, position);
    if (parent) {
        mark.SetParent(parent, false);
        // The mark sits exactly on the parent's point and follows it, so the position passed in
        // does not matter when there is a parent.
        mark.SetLocalPosition({0, 0});
    }
    p->object.Get<Akali_PlayAnimation>().SetUpDauAn(mark, cast);
}

}  // namespace ember
