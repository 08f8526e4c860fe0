/*
 * Runs the hero's four skills as animations whose events and endings carry each skill forward. The
 * constructor ties events to actions, the PlaySkill methods start animations, and
 * OnCompleteskill() moves on when one ends. E passes from a dart in flight to a mark with an open
 * window and then to the dash; R steps through UltStep and opens a window after its first dash.
 * CancelSkill() ends the step under way, while EndLasting() closes whatever outlives a skill,
 * starting the cool-downs still owed.
 */
#include "heroes/akali/akali_play_animation.h"

#include <algorithm>
#include <utility>

#include "battle/field/decor_move.h"
#include "battle/fighter/fight.h"
#include "battle/hero/count_down_skill.h"
#include "battle/hero/get_input.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/render/camera.h"
#include "heroes/akali/akali_skills.h"

namespace ember {
namespace {

constexpr std::string_view kFan = "skill1", kRings = "skill2";
constexpr std::string_view kHop = "skill3_1", kDashE = "skill3_2";
constexpr std::string_view kUltWindUp = "skill4_1", kUlt1 = "skill4_2", kUlt2 = "skill4_3", kUltRecovery = "skill4_4";

constexpr float kFanDegrees = -45;
constexpr float kHopFactor = -4;  // Of her walking speed: a quick hop backwards.
constexpr float kDartHeight = 0.5f;
constexpr float kStopShort = 0.8f;  // The E dash ends this far before the mark.
constexpr float kDustHeight = 0.7f, kDustTimeScale = 1.6f;
constexpr float kRingOffset = 3, kRingHeight = 3.4f, kRingHeightInDefense = 4.6f;
constexpr float kUltStunSeconds = 1;
constexpr float kBurstDegrees = 90, kBurstShake = 0.1f;
constexpr std::string_view kUltImmunity = "akali_ult";

void Sound(AudioType sound) { AudioManager::instance->PlayAudio(sound); }

}  // namespace

Akali_PlayAnimation::Akali_PlayAnimation() {
    attackSounds = {AudioType::fio_atk1, AudioType::fio_atk2, AudioType::fio_atk3};
    turnAnimations = {std::string(kHop)};
    // The press of Q spends its cool-down; these two start theirs through the SetUseSkill() calls
    // below.
    selfTimedSkills = {Skill::E, Skill::R};
    // These casts need her to be free of other skills. A press that had to wait arrives through
    // PlaySkill3() or PlaySkill4() instead, which test the same flags.
    secondCasts = {
        {Skill::E, [this] { return isCanUseSkill3_2 && !GetStatus().isUsingSkill; }, [this] { PlaySkill3_2(); }},
        {Skill::R, [this] { return isCanUseUlt2 && !GetStatus().isUsingSkill; }, [this] { PlaySkill4_Lan2(); }}};

    // One box serves the combo's last hit and the E dash, so each sets the type at its own ATTACK
    // event; otherwise it would keep what the other left.
    When(attack3, EventNames::ATTACK, [this] { at3->type = AttackType::A; });
    When(kFan, EventNames::ATTACK, [this] {
        Sound(AudioType::fio_Skill1);
        InstanceKnife(kFanDegrees);
    });
    When(kRings, EventNames::CALL, [this] {
        Sound(AudioType::fio_skill2cash);
        OnInstanceKunai();
    });
    When(kHop, EventNames::ATTACK, [this] {
        Sound(AudioType::fio_skill31);
        OnInstancePhiTieu();
    });
    When(kDashE, EventNames::MOVE, [this] { DashToMark(); });
    When(kDashE, EventNames::ATTACK, [this] { at3->type = AttackType::E; });
}

std::optional<float> Akali_PlayAnimation::PushSpeed(std::string_view animation) const {
    // The negative factor sends her backwards: a moveSpeed of 3 gives -12.
    if (animation == kHop) return GetStatus().moveSpeed * kHopFactor;
    if (animation == kDashE) return std::nullopt;  // It goes to the mark, by a tween.
    return PlayerPlayAnimation::PushSpeed(animation);
}

// Q and W

void Akali_PlayAnimation::PlaySkill1() {
    // The press has spent the cool-down already.
    if (GetStatus().isLockMove) return;
    Play(kFan);
}

void Akali_PlayAnimation::InstanceKnife(float degrees) {
    Cast<Akali_Knife>(PlayerCompositeType::Akali_Knife, *playerInfor, skill1ShootPoint->Position(), degrees);
}

void Akali_PlayAnimation::PlaySkill2() { Play(kRings); }

void Akali_PlayAnimation::OnInstanceKunai() {
    const float edge = Resolution::Ins->maxSizeX;
    const bool isDefense = Fight::ins && Fight::ins->Mode() == GameMode::DefenseMode;
    const float y = isDefense ? kRingHeightInDefense : kRingHeight;
    for (const float side : {1.f, -1.f}) {
        // Each ring is clamped on its own, so near an edge they stand closer together: with an
        // edge of 10 and the hero at 8, they land at 10 and 5.
        const float x = std::clamp(object.Position().x + side * kRingOffset, -edge, edge);
        PlayerObjPooler::ins->GetObject<Akali_Circle>(PlayerCompositeType::Akali_Kunai, {x, y})
            .OnInstance(*playerInfor);
    }
}

// E

void Akali_PlayAnimation::PlaySkill3() {
    // A press that waited for the end of another skill finds the mark there.
    if (isCanUseSkill3_2) return PlaySkill3_2();
    Play(kHop);
}

void Akali_PlayAnimation::OnInstancePhiTieu() {
    isDartOut_ = true;
    const Vec2 at{object.Position().x, Resolution::Ins->groundY + kDartHeight};
    // The right side of an assignment is evaluated first, so `dartCast_` has already gone up when
    // Cast() runs; the dart gets its number once Cast() returns.
    Cast<Akali_PhiTieu>(PlayerCompositeType::Akali_PhiTieu, *playerInfor, at).cast = ++dartCast_;
}

void Akali_PlayAnimation::SetUpDauAn(Object& mark, int cast) {
    // The throw was cut by a swap or a death, or a later one has replaced it.
    if (cast != dartCast_ || !std::exchange(isDartOut_, false)) return mark.Hide();
    // If the same object returns as the new mark, it must not be hidden here.
    if (dauAn && dauAn.Get() != &mark) HideMark();
    dauAn = mark;
    isCanUseSkill3_2 = true;
    // The old timer would otherwise close the new window too early.
    dauAnTween.Kill();
    dauAnTween = lastingTimers.DelayedCall(timeMark, [this] { CloseMarkWindow(); });
}

void Akali_PlayAnimation::CloseMarkWindow() {
    HideMark();
    // Taking the flag starts the cool-down at most once per window; if the dash has used the
    // window, nothing more is started.
    if (std::exchange(isCanUseSkill3_2, false)) CountDownSkill::Ins->SetUseSkill(Skill::E);
}

void Akali_PlayAnimation::HideMark() {
    // Back to the field's root: a mark left on a fallen enemy would come back with the next one its pool gives out.
    if (dauAn) {
        dauAn->SetParent(nullptr);
        dauAn->Hide();
    }
    dauAn = {};
}

// The timer goes first, so that it cannot hide the mark before the dash reads it. The mark itself
// stays until the dash ends, and the cool-down runs from here even if DashToMark() then finds
// nothing to go to.
void Akali_PlayAnimation::PlaySkill3_2() {
    dauAnTween.Kill();
    CountDownSkill::Ins->SetUseSkill(Skill::E);
    isCanUseSkill3_2 = false;
    isDashingE_ = true;
    Play(kDashE);
}

void Akali_PlayAnimation::DashToMark() {
    // The mark can be gone, or her movement locked, by the time the MOVE event comes. She then
    // stays where she is, and the cleared flag tells OnCompleteskill() that there is no dash to
    // finish.
    if (!dauAn || GetStatus().isLockMove) {
        isDashingE_ = false;
        return HideMark();
    }
    const float markX = dauAn->Position().x;
    // She turns before the target is worked out, since the stopping point and the dust both depend
    // on Facing().
    playerInfor->input->Face(markX - object.Position().x);
    Sound(AudioType::fio_skill32);
    skeleAnim->afterImage = true;
    auto dust = [this, clock = 0.f, next = 0.f]() mutable {
        clock += DeltaTime();
        // At most one puff comes per update. Over the 0.3 seconds they fall due at 0, 0.06, 0.12
        // and so on; after a slow update the following ones catch up.
        if (clock < next) return;
        next += timeBWSpawn;
        const Vec2 at{object.Position().x, Resolution::Ins->groundY + kDustHeight};
        auto& decor = PlayerObjPooler::ins->GetObject<Decor_Move>(PlayerCompositeType::Decor, at);
        decor.object.SetLocalScale({entity->Facing(), 1});
        decor.OnInstance(kDustTimeScale);
    };
    // She stops on her own side of the mark: for a mark at 5 she ends at 4.2 facing right and at
    // 5.8 facing left.
    eDash_ = skillTimers.MoveXTo(object, markX - kStopShort * entity->Facing(), timeDashE)
                 .OnUpdate(std::move(dust))
                 .OnComplete([this] { EndDashE(); });
}

void Akali_PlayAnimation::EndDashE() {
    isDashingE_ = false;
    skeleAnim->afterImage = false;
    HideMark();
}

// R

void Akali_PlayAnimation::PlaySkill4() {
    // A press that waited for the end of another skill finds the window open.
    if (isCanUseUlt2) return PlaySkill4_Lan2();
    if (GetStatus().isLockMove) return;  // Nothing is spent.
    isOnUsingUlt2 = false;
    ultStep_ = UltStep::WindUp;
    Play(kUltWindUp);
}

void Akali_PlayAnimation::PlaySkill4_Lan2() {
    ultWindow_.Kill();
    isCanUseUlt2 = false;
    CountDownSkill::Ins->SetUseSkill(Skill::R);
    // The window is closed and the cool-down running by now, so a lock costs her the second cast,
    // unlike the first.
    if (GetStatus().isLockMove) return;
    isOnUsingUlt2 = true;
    ultStep_ = UltStep::WindUp;
    Play(kUltWindUp);
}

void Akali_PlayAnimation::StartUltDash() {
    // Set under a key that EndUltDash() and CancelSkill() clear; a new way out of the dash must
    // clear it too.
    GetStatus().isImmortal.Set(kUltImmunity);
    ultStep_ = UltStep::Dash;
    const float facing = entity->Facing();
    ultAtk->SetDamage(0, isOnUsingUlt2 ? DamageState::None : DamageState::Stun, kUltStunSeconds, -facing);
    Loop(isOnUsingUlt2 ? kUlt2 : kUlt1);
    Sound(isOnUsingUlt2 ? AudioType::fio_skill42 : AudioType::fio_skill41);
    skeleAnim->afterImage = true;

    const float x = object.Position().x, edge = Resolution::Ins->maxSizeX;
    // A lock gives a reach of 0, so the dash plays out on the spot and R still passes through its
    // remaining steps. Otherwise the reach is 6 or 4, cut at the edge: from 7 with an edge of 10,
    // the first dash ends at 10 instead of 11.
    const float reach = GetStatus().isLockMove ? 0 : isOnUsingUlt2 ? ult2Reach : ult1Reach;
    ultDash_.Kill();
    ultDash_ =
        skillTimers.MoveXTo(object, std::clamp(x + facing * reach, -edge, edge), isOnUsingUlt2 ? timeUlt2 : timeUlt1);
}

// The end of the animation, not of the movement, brings R here, so a tween still running is
// stopped where it is. The looping track has to be cleared before the recovery plays. Only the
// second dash ends in a burst.
void Akali_PlayAnimation::EndUltDash(std::string_view animation) {
    ultDash_.Kill();
    ClearMainTrackAnimation();
    ClearSlot();
    if (animation == kUlt2) {
        PlayerObjPooler::ins->GetObject(PlayerCompositeType::Akali_Ult_Impact, playerInfor->GetHitPoint(),
                                        kBurstDegrees * entity->Facing());
        Sound(AudioType::fio_skill43);
        Camera::main->Shake(kBurstShake);
    }
    GetStatus().isImmortal.Clear(kUltImmunity);
    skeleAnim->afterImage = false;
    ultStep_ = UltStep::Recovery;
    Play(kUltRecovery);
}

void Akali_PlayAnimation::EndUlt() {
    ultStep_ = UltStep::None;
    // After the first dash the flag is false and the window opens. After the second it is true,
    // and taking it clears it for the next R without opening another window.
    if (!std::exchange(isOnUsingUlt2, false)) {
        isCanUseUlt2 = true;
        ultWindow_.Kill();
        ultWindow_ = lastingTimers.DelayedCall(timeUltWindow, [this] { CloseUltWindow(); });
    }
}

void Akali_PlayAnimation::CloseUltWindow() {
    ultWindow_.Kill();
    // The cool-down starts only if the second cast was still open, so closing a window twice does
    // not start it twice.
    if (std::exchange(isCanUseUlt2, false)) CountDownSkill::Ins->SetUseSkill(Skill::R);
}

// Hooks

void Akali_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kUltWindUp) {
        StartUltDash();
    } else if (animation == kUlt1 || animation == kUlt2) {
        // The dash animation loops and may complete again; the step lets only the first completion
        // end the dash.
        if (ultStep_ == UltStep::Dash) EndUltDash(animation);
    } else if (animation == kUltRecovery) {
        EndUlt();
    } else if (animation == kDashE && isDashingE_) {
        // The dash outran its animation: she arrives at once.
        if (eDash_.IsActive()) eDash_.Complete();
    }
}

// May come at any step, so it undoes the immunity and the after-image without asking which skill
// set them. EndDashE() also puts the mark away, since its window was used up when the dash began.
void Akali_PlayAnimation::CancelSkill() {
    GetStatus().isImmortal.Clear(kUltImmunity);
    skeleAnim->afterImage = false;
    if (isDashingE_) EndDashE();
    // A dash that has left runs its last step, so that the window opens; a wind-up cut short costs nothing.
    if (ultStep_ == UltStep::Dash || ultStep_ == UltStep::Recovery) {
        EndUlt();
    } else {
        ultStep_ = UltStep::None;
        isOnUsingUlt2 = false;
    }
}

void Akali_PlayAnimation::EndLasting() {
    // Cool-downs started later would be the partner's.
    if (std::exchange(isDartOut_, false) || isCanUseSkill3_2) CountDownSkill::Ins->SetUseSkill(Skill::E);
    isCanUseSkill3_2 = false;
    HideMark();
    CloseUltWindow();
}

}  // namespace ember
