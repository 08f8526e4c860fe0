/*
 * Runs the saw robot's strikes, its belched flame and its swing, while the base class runs the
 * sweep of the first variant. The swing goes from event to callback: ATK throws the hook and hops
 * back, the end of the skill clip starts the looping saw, and the hook's callback starts the
 * flight. The flight, not the clip, ends that skill.
 */
#include "enemies/e16/e16_play_animation.h"

#include "battle/enemy/enemy_hazard.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/screen/resolution.h"
#include "enemies/e16/e16_hook.h"
#include "enemies/enemy_kit.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kSweepLength = 4, kRangeFire = 2;

constexpr float kBlastLead = 0.3f;
// The box spans x from -1.4 to 0.3, mostly on the left, which is where an unmirrored figure faces.
constexpr Vec2 kBlastSize{1.7f, 0.8f}, kBlastCenter{-0.55f, 0};

constexpr float kHopBack = 0.8f, kHopHeight = 0.7f, kHopSeconds = 0.2f;
constexpr float kSwingLength = 6, kSwingDip = 0.8f, kSwingSeconds = 1.3f, kDropSeconds = 0.1f;

void BuildBlastFlame(Object& object) {
    object.Add<Effect>("enemies/e16/e16#blast_flame").hideWhenDone = true;
    AddHazardTrigger(object, Shape::Box(kBlastSize, kBlastCenter));
    object.Add<Enemy_Exp>().effect = EffectType::E16_FlameHit;
}

}  // namespace

E16_PlayAnimation::E16_PlayAnimation() : shootPoint_(*skeleAnim, "shootPoint", "effects/common#muzzle_flash") {
    mix = "mix_Saw";
    deathSound = "machine_death";
    at1_ = AddAttackBox("at1");
    at2_ = AddAttackBox("at2");
    skillBox_ = AddAttackBox("skillBox", EffectType::E_HitBig);
    // Not at the figure's size: the mini boss's flame reaches no further.
    flame = AddForwardEffect(skeleAnim->AddPoint("shootPoint"), "enemies/e16/e16#jet");
    trail_ = AddBoneEffect("enemies/e16/e16#saw_trail", "nearSaw");
    hook_ = object.AddChild("hook").Add<E16_Hook>(shootPoint_);
    WarnFrom("shootPoint");
}

void E16_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    if (index != kSweeper) return InstanceFlame();
    Sound("e16_saws");
    Arm(*at1_);
    Arm(*at2_);
}

void E16_PlayAnimation::InstanceFlame() {
    // The flame is put 0.3 beyond the muzzle along its aim, so that it does not start inside the
    // barrel.
    const Vec2 point = shootPoint_.Fire() + shootPoint_.Aim() * kBlastLead;
    Spawn<Enemy_Exp>(EnemyObjType::E16_BlastFlame, point).SetCaster(*enemyInfor);
}

void E16_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::ATK && index != kSweeper) {
        ThrowHook();
    } else if (event == EventNames::MOVE) {
        Lunge(entity->status.moveOnSkill);
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

float E16_PlayAnimation::SweepEnd() const { return object.Position().x + Forward() * kSweepLength; }

bool E16_PlayAnimation::IsInFlame(Vec2 offset) const {
    // The hero must be within 2 units and in front. An offset of (-1.5, 0.5) is about 1.58 long,
    // so it burns when the robot faces left and not when it faces right.
    return Length(offset) <= kRangeFire && offset.x * Forward() > 0;
}

void E16_PlayAnimation::ThrowHook() {
    Sound("chain_throw");
    ShowDash();
    // It stays kinematic until the landing in StartFly, so the tweens alone place it.
    SetKinematic(true);
    // The callback comes after 0.6 seconds and the hop takes 0.2, so the robot is already on its
    // perch when the swing reads its start.
    hook_->Throw([this] { StartFly(); });
    const Vec2 perch{object.Position().x - Forward() * kHopBack, Resolution::Ins->groundY + kHopHeight};
    action.MoveTo(object, perch, kHopSeconds);
}

void E16_PlayAnimation::OnCompleteSkill() {
    // For the swinger the end of the clip is not the end of the skill: the clip loops with the box
    // armed until StartFly closes it.
    if (index == kSweeper) return FlameSweeper::OnCompleteSkill();
    Sound("saw_spin");
    LoopSkill();
    Arm(*skillBox_, kSkillFactor);
    trail_->object.Show();
}

void E16_PlayAnimation::StartFly() {
    const Resolution& field = *Resolution::Ins;
    const Vec2 start = object.Position();
    // From x 2 facing right in a field that ends at 5, the swing ends at 5 instead of 8 and its
    // lowest point is at 3.5. It still takes 1.3 seconds, so a shortened swing is slower.
    const Vec2 end{std::clamp(start.x + Forward() * kSwingLength, -field.maxSizeX, field.maxSizeX), start.y};
    const Vec2 bottom = (start + end) / 2.f - Vec2(0, kSwingDip);

    action.MoveAlong(object, {bottom, end}, kSwingSeconds).SetEase(Ease::InOutSine).OnComplete([this] {
        hook_->object.Hide();
        trail_->Stop();
        CloseSkill();
        // The skill is closed at the end of the arc, but physics gets the body back after it has
        // dropped to the ground.
        action.MoveYTo(object, Resolution::Ins->groundY, kDropSeconds).OnComplete([this] {
            Sound("e16_land");
            SetKinematic(false);
        });
    });
}

void E16_PlayAnimation::Interrupt() {
    FlameSweeper::Interrupt();
    // Hiding the hook also cancels its timers, so a throw that was cut short cannot start the
    // swing later.
    hook_->object.Hide();
    trail_->object.Hide();
}

void RegisterE16() {
    Templates::Add(EnemyObjType::E16_BlastFlame, BuildBlastFlame);
    RegisterKit<E16_PlayAnimation>({.family = 16, .size = {0.8f, 1.5f}, .moveOnSkill = 1.5f});
}

}  // namespace ember
