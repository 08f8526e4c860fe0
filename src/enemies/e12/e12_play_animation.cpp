/*
 * Runs a charging enemy whose attack is a chain of animations and timers: rise, lowered horns,
 * rush, recovery. Variant 0 rushes along the ground for a set time, while the others dive until
 * Update finds them at ground level. As its skill, variant 0 hops about in flames and the others
 * fire a bolt. Interrupt has to clear the dive flag and the effects, since the steps that would do
 * so may not come.
 */
#include "enemies/e12/e12_play_animation.h"

#include <fmt/core.h>

#include "battle/enemy/enemy_hazard.h"
#include "core/pools/effect_type.h"
#include "core/screen/resolution.h"
#include "enemies/enemy_kit.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr int kGroundCharger = 0;

constexpr float kFlySpeed = 15, kChargeDelay = 0.5f, kDashSeconds = 0.2f;
constexpr float kSpeedUp = 4.5f, kSpeedUpSpread = 0.5f, kDiveDegrees = -28;
constexpr float kSlide = 3, kSlideSeconds = 0.3f;
constexpr float kRamKnockBackSeconds = 0.2f, kBoltKnockBackSeconds = 0.4f;

constexpr std::string_view kHopAnimation = "skill1_2";
constexpr int kFewestHops = 12, kMostHops = 16;
constexpr float kHopsDelay = 0.5f, kFlameShowTime = 4, kPauseAfterHop = 0.2f;
constexpr float kShortestHop = 1.5f, kLongestHop = 2.5f, kEdgeMargin = 2;
constexpr float kRangeFire = 1;

/// Either way at random, but inward from near an edge.
float NextHopFrom(float x) {
    const float edge = Resolution::Ins->maxSizeX;
    // Within 2 units of the edge the way is inward: with the edge at 9, that holds from 7 on.
    const float direction = std::abs(x) >= edge - kEdgeMargin ? -Sign(x) : Rng().Chance(0.5f) ? 1 : -1;
    const float next = x + direction * Rng().Range(kShortestHop, kLongestHop);
    // Only the side it heads for is clamped: from 6.9, a hop of 2.5 stops at 9 and not 9.4. An
    // enemy that starts outside is thus not snapped to the edge when hopping inward.
    return direction > 0 ? std::min(next, edge) : std::max(next, -edge);
}

}  // namespace

E12_PlayAnimation::E12_PlayAnimation() {
    mix = "mix_Pipe";
    at = AddAttackBox("ramBox", EffectType::E_HitBig);
    boltAT = AddAttackBox("boltBox", EffectType::E_HitBig);
    trail = AddBoneEffect("enemies/e12/e12#trail", "body");
    flame = AddBoneEffect("enemies/e12/e12#flame", "root");
    bolt = AddBoneEffect("enemies/e12/e12#bolt", "muzzle");
    WarnFrom("brow");
}

void E12_PlayAnimation::UseVariant(int variant) {
    EnemyController::UseVariant(variant);
    // Animation names count from 1, so variant 0 uses "charge1" and "recover1".
    at2 = fmt::format("charge{}", variant + 1);
    at3 = fmt::format("recover{}", variant + 1);
}

void E12_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event == EventNames::MOVE) {
        Sound("rocket_launch");
        ShowDash();
        SetKinematic(true);
        // Rises at a speed between 4 and 5, until MOVE_END2 halts it.
        rb->SetVelocity({0, kSpeedUp + Rng().Range(-kSpeedUpSpread, kSpeedUpSpread)});
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

// Links the attack's parts: the end of the opening animation lowers the horns, and the end of the
// recovery returns to idle. Other animations go to the base class.
void E12_PlayAnimation::OnComplete(TrackEntry& entry) {
    if (entry.Name() == attack) return LowerHorns();
    if (entry.Name() != at3) return EnemyController::OnComplete(entry);
    action.CancelTimers();
    PlayIdle();
}

void E12_PlayAnimation::LowerHorns() {
    Sound("charger_snort");
    Loop(at2, 1);
    Arm(*at, 1, index == kGroundCharger ? DamageState::KnockBack : DamageState::None, kRamKnockBackSeconds, Forward());
    // The charge animation loops, so this timer and not OnComplete starts the rush.
    action.DelayedCall(kChargeDelay, [this] { Huc(); });
}

void E12_PlayAnimation::Huc() {
    Sound("charger_rush");
    trail->object.Show();
    if (index == kGroundCharger) {
        ShowDash();
        Lunge(kFlySpeed);
        // At speed 15, 0.2 seconds carry it about 3 units.
        action.DelayedCall(kDashSeconds, [this] { EndCharge(); });
    } else {
        isDiving_ = true;
        // The factor Forward() mirrors the dive for either facing: about 13.2 along and 7 down.
        rb->SetVelocity(kFlySpeed * Direction(kDiveDegrees) * Vec2(Forward(), 1));
    }
}

void E12_PlayAnimation::Update() {
    const float groundY = Resolution::Ins->groundY;
    if (!isDiving_ || object.Position().y > groundY) return;
    // Cleared at once, so that a dive ends a single time although Update goes on running.
    isDiving_ = false;
    object.SetY(groundY);
    EndCharge();
    EffectPooler::ins->GetObject(EffectType::E_StoneBreak, object.Position());
    // The slide must follow EndCharge, which halts the dive.
    action.MoveXTo(object, object.Position().x + Forward() * kSlide, kSlideSeconds);
}

void E12_PlayAnimation::EndCharge() {
    trail->object.Hide();
    Halt();
    Play(at3, 1);
}

void E12_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    // This only lights the flame; the damage comes from CheckDamagePlayer once the hops begin.
    if (index == kGroundCharger) return flame->object.Show();
    Arm(*boltAT, kSkillFactor, DamageState::KnockBack, kBoltKnockBackSeconds, Forward());
    bolt->object.Show();
}

void E12_PlayAnimation::OnCompleteSkill() {
    // Variant 0 does not finish the skill here, but goes on to the hops, which return it to idle
    // themselves.
    if (index != kGroundCharger) return EnemyController::OnCompleteSkill();
    Loop(kHopAnimation, 1);
    action.DelayedCall(kHopsDelay, [this] { OnFlameShow(); });
}

void E12_PlayAnimation::OnFlameShow() {
    const int count = Rng().Between(kFewestHops, kMostHops);
    // The 4 seconds cover movement alone. With 16 hops each takes 0.25 seconds plus a pause of
    // 0.2, or 7.2 in all, and the pace fits one run of the animation into those 0.45.
    const float hopSeconds = kFlameShowTime / static_cast<float>(count);
    const float pace = skeleAnim->Duration(kHopAnimation) / (hopSeconds + kPauseAfterHop);

    Sequence hopping = action.StartSequence();
    float x = object.Position().x;
    for (int hop = 0; hop < count; ++hop) {
        // Plans the whole path before the first hop: `from` gets the old x while x moves on to the
        // next stop. The callback therefore captures its direction by value.
        const float from = std::exchange(x, NextHopFrom(x));
        hopping.AppendCallback([this, pace, direction = x - from] {
            Sound("charger_hop");
            enemyInfor->ai->Face(direction);
            Loop(kHopAnimation, pace);
        });
        hopping.Append(action.MoveXTo(object, x, hopSeconds)).AppendInterval(kPauseAfterHop);
    }
    // The flame is tested on each update of the sequence, so the hero can be burnt during the
    // pauses too.
    hopping.OnUpdate([this] { CheckDamagePlayer(); }).OnComplete([this] {
        flame->object.Hide();
        PlayIdle();
    });
}

void E12_PlayAnimation::CheckDamagePlayer() {
    const EnemyAI& brain = *enemyInfor->ai;
    IHealth* hero = brain.TargetHealth();
    if (hero && glm::distance(object.Position(), brain.TargetPosition()) <= kRangeFire) {
        AreaHit(*hero, Damage() * kSkillFactor);
    }
}

void E12_PlayAnimation::Interrupt() {
    EnemyController::Interrupt();
    // Were the flag left set, Update would later play the recovery of a dive that had been broken
    // off.
    isDiving_ = false;
    for (const auto& effect : {trail, flame, bolt}) effect->object.Hide();
}

void RegisterE12() { RegisterKit<E12_PlayAnimation>({.family = 12, .size = {1.3f, 1.2f}}); }

}  // namespace ember
