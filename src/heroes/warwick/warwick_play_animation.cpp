/*
 * Drives Warwick's animations and turns their events and endings into skills. A skill method
 * starts the first animation, and OnCompleteskill carries the chain on: claw mode begins, the wave
 * gathers or the dash sets off. Claw mode swaps animations for their twins through useTwins and
 * lays looping overlays on the sub and top tracks, so these must be cleared and put back around
 * skills. CancelSkill undoes a skill that is cut short, while EndLasting also ends what outlives a
 * skill.
 */
#include "heroes/warwick/warwick_play_animation.h"

#include <algorithm>

#include "battle/field/decor_move.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

// Some of these names are also the keys of status changes: kClaws for speed and damage, kGuard for
// the damage reduction and kDash for immortality. The call that clears a change must use the key
// that set it.
constexpr std::string_view kBite = "skill1_1", kClaws = "skill2";
constexpr std::string_view kGuard = "skill3_1", kHowl = "skill3_2";
constexpr std::string_view kPounce = "skill41_1", kDash = "skill41_2", kSkid = "skill41_3";
constexpr std::string_view kClawOverlay = "mix_Metal_Claw", kProwlOverlay = "mix_move";

constexpr float kGuardTimeScale = 0.5f;
constexpr float kClawSpeedDivisor = 0.9f;                 // Q in claw mode keeps most, not all, of the mode's speed.
constexpr float kDecorHeight = 0.05f, kDecorPace = 1.3f;  // The dust is drawn standing on the ground.
constexpr std::string_view kMaul = "ww_maul";

}  // namespace

Warwick_PlayAnimation::Warwick_PlayAnimation() {
    attackSounds = {AudioType::fio_atk1, AudioType::fio_atk2};
    dashAnimations = {std::string(kBite)};
    // Each pair is a plain animation and the one that stands in for it while useTwins is set.
    twins = {{attack1, "attack2_1"},
             {attack2, "attack2_2"},
             {attack3, "attack2_3"},
             {std::string(kBite), "skill1_2"},
             {moveName, "move2"},
             {std::string(kPounce), "skill42_1"},
             {std::string(kDash), "skill42_2"},
             {std::string(kSkid), "skill42_3"}};

    When(attack3, EventNames::ATTACK, [this] {
        // Both boxes are armed, and each spends its own flag on its own next hit.
        at1->SetAttack3(true);
        at2->SetAttack3(true);
        AudioManager::instance->PlayAudio(kMaul);
    });
    When(kBite, EventNames::MOVE, [this] { ShowDash(); });
    When(kBite, EventNames::ATTACK, [this] { skill1_Box->SetCollider(true); });
    When(kBite, EventNames::MOVE_END, [this] { skill1_Box->CloseBox(); });
}

void Warwick_PlayAnimation::OnCreate() {
    PlayerPlayAnimation::OnCreate();
    // skill3_Box must be assigned by now. The wave calls back when its charge ends, which is later
    // than the end of the guard's animation.
    skill3_Box->onRelease = [this] { PlaySkill3_2(); };
}

// Walking, jumping and the combo

void Warwick_PlayAnimation::PlayIdle() {
    PlayerPlayAnimation::PlayIdle();
    // Drops the overlay that walking put on this track.
    ClearSubTrackAnimation();
    if (isOnSkill2_) PutOnClaws();
}

void Warwick_PlayAnimation::PlayMove() {
    PlayerPlayAnimation::PlayMove();
    // The name is compared first so that a repeated call doesn't restart the loop.
    if (isOnSkill2_ && skeleAnim->CurrentName(subTrack) != kProwlOverlay) PlayOn(subTrack, kProwlOverlay, true, 1);
}

void Warwick_PlayAnimation::PlayJump(int jumpDirection) {
    ClearSubTrackAnimation();
    PlayerPlayAnimation::PlayJump(jumpDirection);
    if (isOnSkill2_) PutOnClaws();
}

void Warwick_PlayAnimation::PutOnClaws() {
    if (skeleAnim->CurrentName(topTrack) != kClawOverlay) PlayOn(topTrack, kClawOverlay, true, 1);
}

std::optional<float> Warwick_PlayAnimation::PushSpeed(std::string_view animation) const {
    const float moveSpeed = GetStatus().moveSpeed;
    if (animation == kBite) {
        // In claw mode moveSpeed already holds the factor 1.3, and the division by 0.3 + 0.9 = 1.2
        // takes most of it back. A base speed of 6 becomes 7.8 and then 6.5, so the lunge goes at
        // 26 instead of 24.
        return speedOnQ * (isOnSkill2_ ? moveSpeed / (addSpeed + kClawSpeedDivisor) : moveSpeed);
    }
    if (ComboHit(animation) > 0) return speedOnNormalAT * moveSpeed;
    return PlayerPlayAnimation::PushSpeed(animation);
}

// Q

void Warwick_PlayAnimation::PlaySkill1() {
    ClearMainTrackAnimation();
    if (isOnSkill2_) {
        // The overlays would lie over the bite, so they go and the pose is reset. PlayIdle puts
        // the claws on again.
        ClearSubTrackAnimation();
        ClearTopTrackAnimation();
        skeleAnim->SetToSetupPose();
    }
    Play(kBite);
}

// W

void Warwick_PlayAnimation::PlaySkill2() {
    ClearMainTrackAnimation();
    ClearTopTrackAnimation();
    // Claw mode starts only when this animation completes, so a cast cut before then changes
    // nothing.
    Play(kClaws);
}

void Warwick_PlayAnimation::StartClawMode() {
    isOnSkill2_ = useTwins = true;
    clawAura->Show();
    // The old timer must go, or it would end the renewed mode early; the new one runs the full
    // time again.
    skill2Tween_.Kill();
    // Keyed, so that a second W sets the bonus once more instead of multiplying it.
    GetStatus().moveSpeed.Set(kClaws, 1 + addSpeed);
    GetStatus().damage.Set(kClaws, 1 + addDmg);
    skill2Tween_ = lastingTimers.DelayedCall(timeOnSkill2, [this] { EndClawMode(); });
}

void Warwick_PlayAnimation::EndClawMode() {
    skill2Tween_.Kill();
    // Cleared before PlayIdle is called below, which would otherwise put the claws back on.
    isOnSkill2_ = useTwins = false;
    clawAura->Hide();
    GetStatus().moveSpeed.Clear(kClaws);
    GetStatus().damage.Clear(kClaws);
    ClearTopTrackAnimation();
    ClearSubTrackAnimation();
    ClearSlot();
    // When he is held, or busy with a skill and not walking, the current animation is left to run.
    if (IsHeld()) return;
    if (GetStatus().isPlayMoveAnim) {
        PlayIdle();
        PlayMove();
    } else if (!GetStatus().isUsingSkill) {
        PlayIdle();
    }
}

// E

void Warwick_PlayAnimation::PlaySkill3() {
    ClearMainTrackAnimation();
    ClearSubTrackAnimation();
    ClearSlot();
    Play(kGuard, kGuardTimeScale);
    // The reduction outlasts this animation: it holds through the wave's charge and ends in
    // PlaySkill3_2, or in CancelSkill if the skill is cut.
    entity->decreaseDamage.Set(kGuard, kGuardReduction);
}

void Warwick_PlayAnimation::PlaySkill3_2() {
    // Comes before the early return, so the guard ends even when he isn't free to howl.
    EndGuard();
    if (GetStatus().isUsingSkill || IsHeld()) return;
    ClearMainTrackAnimation();
    Play(kHowl);
}

void Warwick_PlayAnimation::EndGuard() { entity->decreaseDamage.Clear(kGuard); }

// R

void Warwick_PlayAnimation::PlaySkill4() {
    ClearMainTrackAnimation();
    ClearSubTrackAnimation();
    if (isOnSkill2_) {
        ClearTopTrackAnimation();
        skeleAnim->SetToSetupPose();
    }
    // Remembered because claw mode may run out before the dash ends.
    isClawDash_ = isOnSkill2_;
    Play(kPounce);
    ShowDash();
}

void Warwick_PlayAnimation::StartDash() {
    ClearMainTrackAnimation();
    Loop(kDash);
    isDashing_ = true;
    GetStatus().isImmortal.Set(kDash);
    skeleAnim->afterImage = true;
    rb->SetVelocity({0, 0});
    const float edge = Resolution::Ins->maxSizeX;
    // The dash stops at the field's edge: from x 6 facing right, with an edge of 8, it goes to 8
    // instead of 10. It still takes the whole timeMoveOnR.
    const float target = std::clamp(object.Position().x + entity->Facing() * rangeR, -edge, edge);
    // Opening the box also lets go of an earlier catch and stops its drain.
    skill4_Box->SetUpBox(true);
    skill4Routine_.Stop();
    skill4Routine_ = skillTimers.StartRoutine(MoveOnR(target));
}

Routine Warwick_PlayAnimation::MoveOnR(float targetX) {
    const float fromX = object.Position().x;
    float elapsed = 0, nextSpawn = 0;
    while (elapsed < timeMoveOnR) {
        co_await NextFrame{};
        elapsed += DeltaTime();
        // Capped at 1, so the last step lands exactly on the target however long the frame was.
        object.SetX(std::lerp(fromX, targetX, std::min(elapsed / timeMoveOnR, 1.f)));
        // At most one puff a frame, the first on the dash's first step.
        if (elapsed >= nextSpawn) {
            nextSpawn += timeBWSpawn;
            const Vec2 at{object.Position().x, Resolution::Ins->groundY + kDecorHeight};
            auto& decor = PlayerObjPooler::ins->GetObject<Decor_Move>(PlayerCompositeType::Decor, at);
            decor.object.SetLocalScale(object.LocalScale());
            decor.OnInstance(kDecorPace);
        }
    }
    EndDash();
}

void Warwick_PlayAnimation::EndDash() {
    // The box closes without forgetting its catch, and SetEndMove then starts the drain.
    skill4_Box->SetUpBox(false);
    skill4_Box->SetEndMove();
    EndDashFlags();
    ClearMainTrackAnimation();
    // The landing matches the start, whatever became of claw mode meanwhile.
    useTwins = isClawDash_;
    Play(kSkid);
    // Set back after Play has chosen the animation, so what follows matches the mode as it is now.
    useTwins = isOnSkill2_;
}

// Shared by the dash's natural end and by CancelSkill, so neither way leaves him immortal.
void Warwick_PlayAnimation::EndDashFlags() {
    isDashing_ = false;
    GetStatus().isImmortal.Clear(kDash);
    skeleAnim->afterImage = false;
}

// Hooks

void Warwick_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kClaws) {
        StartClawMode();
    } else if (animation == kGuard) {
        skill3_Box->SetUp();
    } else if (animation == kPounce) {
        StartDash();
    }
}

void Warwick_PlayAnimation::CancelSkill() {
    skill1_Box->CloseBox();
    // The wave cannot outlive the guard it ends, so both go.
    EndGuard();
    skill3_Box->Cancel();
    // Only a cut dash drops its catch. Once the dash is over, a cut skill leaves the drain
    // running.
    if (isDashing_) {
        EndDashFlags();
        skill4_Box->Release();
    }
}

void Warwick_PlayAnimation::EndLasting() {
    if (isOnSkill2_) EndClawMode();
    // Stops a drain still under way, which CancelSkill would have left alone.
    skill4_Box->Release();
}

}  // namespace ember
