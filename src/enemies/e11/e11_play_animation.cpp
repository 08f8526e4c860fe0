/*
 * Holds a laser beam through the attack and casts a bomb or an energy ball as the skill. The ATK
 * event starts a routine that redraws the beam and tests for a hit each frame, until End_Attack
 * stops it. The line and its two end effects are made once in the constructor, then shown and
 * hidden together.
 */
#include "enemies/e11/e11_play_animation.h"

#include "battle/enemy/far_attack_ai.h"
#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "core/pools/enemy_obj_type.h"
#include "enemies/e11/e11_spells.h"
#include "enemies/enemy_kit.h"
#include "engine/physics/queries.h"
#include "engine/render/effect.h"
#include "engine/render/line_renderer.h"

namespace ember {
namespace {

constexpr int kBombCaster = 0;
constexpr Vec2 kBallOffset{0, -0.15f};

constexpr float kLaserLength = 30;
constexpr float kBeamWidth = 0.42f, kBeamCore = 0.3f, kBeamFlow = 12;
constexpr Color kBeamColor = Color::Hex(0xf0263c);

}  // namespace

E11_PlayAnimation::E11_PlayAnimation() {
    mix = "mix_Pipe";
    shootPoint = skeleAnim->AddPoint("tip");
    laserMark = skeleAnim->AddPoint("mark");
    WarnFrom("tip");

    line = object.AddChild("line").Add<LineRenderer>("effects/shapes#beam_wave", kBeamWidth * skeleAnim->scale,
                                                     kBeamColor);
    line->core = kBeamCore;
    line->scrollSpeed = kBeamFlow;
    line->sortingOrder = DrawOrder::kSkillObject;
    startBeam = AddBoneEffect("enemies/e11/e11#beam_start", "tip").object;
    endBeam = object.AddChild("endBeam").Add<Effect>("enemies/e11/e11#beam_end").object;
    HideLaser();
}

void E11_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event == EventNames::ATK) {
        Sound("lens_beam");
        // The direction is fixed here for the whole attack, while the beam's start goes on
        // following the tip.
        action.StartRoutine(ShowLaser(glm::normalize(laserMark->Position() - shootPoint->Position())));
    } else if (event == EventNames::End_Attack) {
        // ShowLaser never returns by itself, so it must be stopped before the parts are hidden.
        action.StopAllRoutines();
        HideLaser();
    }
}

void E11_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    if (index == kBombCaster) {
        // The bomb takes a damage number worked out at the cast, whereas the ball below is handed
        // the caster itself.
        Spawn<E11_Bulelt>(EnemyObjType::E11_Bullet, shootPoint->Position())
            .OnInstanceNormalBullet(Damage() * kSkillFactor, isMB);
    } else {
        Spawn<E11_UltSkill>(EnemyObjType::E11_UltBall, shootPoint->Position() + kBallOffset)
            .OnInstance(*enemyInfor, isMB);
    }
}

// An attack that is cut short may not reach End_Attack, so the beam is hidden here as well.
void E11_PlayAnimation::Interrupt() {
    EnemyController::Interrupt();
    HideLaser();
}

Routine E11_PlayAnimation::ShowLaser(Vec2 direction) {
    for (Object* part : {&line->object, startBeam.Get(), endBeam.Get()}) part->Show();
    while (true) {
        ShootBeamInDir(shootPoint->Position(), direction);
        co_await NextFrame{};
    }
}

void E11_PlayAnimation::ShootBeamInDir(Vec2 start, Vec2 direction) {
    // Hero and ground are tested in one cast, so the beam ends at what it hits and does not reach
    // a hero behind the ground. With no hit it runs its full 30 units.
    const auto hit = Raycast(start, direction, kLaserLength, Layers::kPlayer | Layers::kGround);
    const Vec2 end = hit ? hit->point : start + direction * kLaserLength;
    line->SetEnds(start, end);
    endBeam->SetPosition(end);
    // Ground has no victim, so a beam resting on it is drawn but hurts no one.
    if (IHealth* victim = hit ? VictimOf(*hit->collider) : nullptr) AreaHit(*victim, Damage());
}

void E11_PlayAnimation::HideLaser() {
    for (Object* part : {&line->object, startBeam.Get(), endBeam.Get()}) part->Hide();
}

void RegisterE11() {
    RegisterKit<E11_PlayAnimation, FarAttackAI>({.family = 11, .size = {0.6f, 1.8f}, .miniBossScale = 1.3f});
    RegisterE11Spells();
}

}  // namespace ember
