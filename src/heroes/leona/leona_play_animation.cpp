/*
 * Runs Leona's skills as chains of clips. W opens the guard on the sub track, OnSkill2Change turns
 * the opening into the timed guard, and CountDownW ends it with the blast or leaves the blast for
 * PlayIdle. E goes from stab to draw-back, long dash and whirl, and isUsingSkill3_3_ covers the
 * part from the draw-back on, in which the blast has to wait.
 */
#include "heroes/leona/leona_play_animation.h"

#include "battle/hero/skill_object.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

constexpr std::string_view kShieldDash = "skill1";
constexpr std::string_view kGuardOpening = "skill2_1", kGuard = "skill2_2", kBlast = "skill2_3";
constexpr std::string_view kStab = "skill3_1", kDrawBack = "skill3_2", kLongDash = "skill3_3", kWhirl = "skill3_4";
constexpr std::string_view kSunStrike = "skill4";

constexpr float kLongDashTimeScale = 1.9f;
constexpr float kLongDashFactor = 1.5f;
constexpr Vec2 kWhirlDrift{1, 1};

}  // namespace

Leona_PlayAnimation::Leona_PlayAnimation() {
    attackSounds = {AudioType::leo_atk1, AudioType::leo_atk2, AudioType::leo_atk3};
    dashAnimations = {std::string(kShieldDash)};
    turnAnimations = {std::string(kSunStrike)};
    selfTimedSkills = {Skill::Q, Skill::E};
    jumpTimeScale = 2;
    hasJumpDust = false;
    breakOffs = {{{Skill::Q, Skill::E}, [this] { return isOnSkill2; }, [this] { OnSkill2Change(); }}};

    // E leaves the shared box typed as E, so the third normal attack must set it back or it would
    // leave a mark instead of spending one.
    When(attack3, EventNames::ATTACK, [this] { skill3Box->type = AttackType::A; });
    When(kShieldDash, EventNames::ATTACK, [] { AudioManager::instance->PlayAudio(AudioType::leo_skill1); });
    When(kStab, EventNames::ATTACK, [this] {
        skill3Box->type = AttackType::E;
        AudioManager::instance->PlayAudio(AudioType::leo_skill3);
    });
    When(kStab, EventNames::CALL, [this] {
        isUsingSkill3_3_ = true;
        Play(kDrawBack);
    });
    When(kSunStrike, EventNames::CALL, [this] {
        AudioManager::instance->PlayAudio(AudioType::leo_skill4);
        Cast(PlayerCompositeType::Leona_Ult, *playerInfor, object.Position());
    });
}

void Leona_PlayAnimation::PlaySkill1() {
    if (TryDashSkill(Skill::Q)) Play(kShieldDash);
}

void Leona_PlayAnimation::PlaySkill2() {
    isOnSkill2 = true;
    ClearMainTrackAnimation();
    SetUsingSkill(true);
    PlayOn(subTrack, kGuardOpening, false, speed);
    AudioManager::instance->PlayAudio(AudioType::leo_skill21);
}

void Leona_PlayAnimation::PlaySkill3() {
    if (TryDashSkill(Skill::E)) Play(kStab);
}

void Leona_PlayAnimation::PlaySkill4() { Play(kSunStrike); }

void Leona_PlayAnimation::PlayIdle() {
    PlayerPlayAnimation::PlayIdle();
    // The idle means the move that held the blast back is over.
    if (isBoomSkill2_) PlayBlast();
}

void Leona_PlayAnimation::OnSkill2Change() {
    // Cleared before the PlayIdle below, which would otherwise release a blast still waiting from
    // an earlier guard.
    isOnSkill2 = isBoomSkill2_ = false;
    // A countdown from an earlier guard must not run on, or it would end this guard early.
    wCoroutine_.Stop();
    wCoroutine_ = skillTimers.StartRoutine(CountDownW());
    PlayOn(subTrack, kGuard, true, speed);
    PlayIdle();
}

/// Holds the guard for `timeW` seconds, then releases the blast.
Routine Leona_PlayAnimation::CountDownW() {
    // Set under the guard's own key, so that CancelSkill can take off the same reduction when the
    // routine does not get to its end.
    entity->decreaseDamage.Set(kGuard, kGuardReduction);
    co_await Seconds{timeW};
    entity->decreaseDamage.Clear(kGuard);

    // A blast in mid-air or mid-dash would go to waste, so it waits for the end of the move.
    isBoomSkill2_ = isUsingSkill3_3_ || !GetStatus().isGrounded;
    if (!isBoomSkill2_) PlayBlast();
}

void Leona_PlayAnimation::PlayBlast() {
    // Cleared first, so the next idle does not release the blast again.
    isBoomSkill2_ = false;
    ClearSubTrackAnimation();
    // A skill in progress keeps the main track, and the blast plays over it on the sub track, from
    // which the looping guard has just been cleared.
    PlayOn(GetStatus().isUsingSkill ? subTrack : mainTrack, kBlast, false, speed);
    AudioManager::instance->PlayAudio(AudioType::leo_skill21);
    Cast(PlayerCompositeType::Leona_Exp, *playerInfor, shootPoint->Position());
}

void Leona_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kGuardOpening) {
        OnSkill2Change();
    } else if (animation == kBlast) {
        ClearSubTrackAnimation();
    } else if (animation == kDrawBack) {
        Play(kLongDash, kLongDashTimeScale);
        AudioManager::instance->PlayAudio(AudioType::dash);
        Dash(GetStatus().moveOnSkill * kLongDashFactor);
        skeleAnim->afterImage = true;
    } else if (animation == kLongDash) {
        skeleAnim->afterImage = false;
        // Replaces the dash's speed, so she drifts through the whirl instead of racing on.
        rb->SetVelocity(kWhirlDrift);
        Play(kWhirl);
    } else if (animation == kWhirl) {
        // Cleared only here or by a cancel, so a guard that runs out at any point from the
        // draw-back to the whirl's end holds its blast.
        isUsingSkill3_3_ = false;
    }
}

void Leona_PlayAnimation::CancelSkill() {
    entity->decreaseDamage.Clear(kGuard);
    isOnSkill2 = isUsingSkill3_3_ = isBoomSkill2_ = false;
    skeleAnim->afterImage = false;
}

}  // namespace ember
