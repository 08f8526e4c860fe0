/*
 * Fires the drake's arrows and beams from its muzzle and gives the shared flame sweep its shape.
 * The base class runs the sweep, and asks here how far it goes and whom it burns. Dying is a chain
 * of the clip, a short drop and then the removal.
 */
#include "enemies/e15/e15_play_animation.h"

#include "battle/enemy/far_attack_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "core/screen/resolution.h"
#include "enemies/e7/e7_shots.h"
#include "enemies/enemy_kit.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kArrowDivisor = 3;
constexpr float kSweepLength = 3, kRangeFire = 1.5f;
constexpr Vec2 kBeamSize{0.7f, 0.2f};
constexpr float kBeamSpeed = 10, kBeamSeconds = 2, kMiniBossBeamScale = 1.3f;
constexpr float kDropSeconds = 0.1f;

void BuildLightBeam(Object& object) {
    object.Add<Effect>("enemies/e15/e15#light_beam");
    auto& beam = object.Add<EnemyProjectile>(Shape::Box(kBeamSize));
    beam.speed = kBeamSpeed;
    beam.timeExist = kBeamSeconds;
    // The beam is turned to its direction, so it needs no mirroring.
    beam.pointsAlongFlight = true;
    beam.impact = EnemyObjType::B3_Skill3Impact;
}

}  // namespace

E15_PlayAnimation::E15_PlayAnimation() : shootPoint_(*skeleAnim, "shootPoint", "enemies/e15/e15#spit") {
    mix = "mix_Fire";
    flame = AddForwardEffect(object, "enemies/e15/e15#downpour");
    WarnFrom("shootPoint");
}

void E15_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    Sound("e15_spit");
    Spawn<E7_Arrow>(EnemyObjType::E7_Arrow, shootPoint_.Fire())
        .OnInstance(*enemyInfor, shootPoint_.Aim(), isMB, kArrowDivisor);
}

void E15_PlayAnimation::OnSkillEvent(std::string_view event) {
    // The sweeper's ATK is passed over here, as its skill is the flame.
    if (event == EventNames::ATK && index != kSweeper) InstanceLightBeam();
}

void E15_PlayAnimation::InstanceLightBeam() {
    Sound("e15_beam");
    auto& beam = Spawn<EnemyProjectile>(EnemyObjType::E15_LightBeam, shootPoint_.Fire());
    // Sets a positive scale in both cases, replacing whatever the beam had before.
    beam.object.SetLocalScale(isMB ? kMiniBossBeamScale : 1);
    beam.SetDamage(kSkillFactor * Damage());
    beam.Fly(shootPoint_.Aim() * beam.speed);
}

float E15_PlayAnimation::SweepEnd() const {
    const float edge = Resolution::Ins->maxSizeX;
    // Facing right at x 4 in a field that ends at 5, the sweep stops at 5 instead of 7.
    return std::clamp(object.Position().x + Forward() * kSweepLength, -edge, edge);
}

// Height does not count, because the fire falls from the hovering drake to the ground: whatever is
// less than 1.5 to either side burns.
bool E15_PlayAnimation::IsInFlame(Vec2 offset) const { return std::abs(offset.x) < kRangeFire; }

void E15_PlayAnimation::PhunLua() {
    // The drake hovers at varying heights, so the flame is set on the ground line before the sweep
    // begins.
    flame->object.SetY(Resolution::Ins->groundY);
    FlameSweeper::PhunLua();
}

void E15_PlayAnimation::PlayDie() {
    Sound("e15_death");
    BeginDying();
    Play(dieAnim, 1).onComplete = [this](TrackEntry&) {
        // The drop starts once the death clip has ended, and the body is removed when it lands.
        MoveYTo(object, Resolution::Ins->groundY, kDropSeconds).OnComplete([this] { InActive(); });
    };
}

void E15_PlayAnimation::InActive2() {
    // The explosion is placed first, while the body is still at the spot.
    EnemyObjPooler::ins->GetObject(EnemyObjType::E15_Exp, object.Position());
    FlameSweeper::InActive2();
}

void RegisterE15() {
    Templates::Add(EnemyObjType::E15_LightBeam, BuildLightBeam);
    RegisterKit<E15_PlayAnimation, FarAttackAI>({.family = 15, .size = {1, 0.95f}, .flies = true});
}

}  // namespace ember
