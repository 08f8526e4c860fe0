/*
 * Plays Lucian's skills and turns animation events into shots: ATTACK releases a bolt or the
 * comet, and CALL cuts Q or W over to the follow-up. E moves through its three clips in
 * OnCompleteskill. The barrage is a routine on lastingTimers, independent of the clips, so it
 * outlives an interrupted stance; PlayIdle restores the stance and EndLasting stops the routine.
 * isUlt_ is also read by the input class, which moves him meanwhile and drives the legs through
 * SetStepping.
 */
#include "heroes/lucian/lucian_play_animation.h"

#include <cmath>

#include "battle/hero/count_down_skill.h"
#include "battle/hero/get_input.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/services/audio_manager.h"
#include "heroes/lucian/lucian_missle.h"

namespace ember {
namespace {

constexpr std::string_view kLunge = "skill1", kComet = "skill2";
constexpr std::string_view kCrouch = "skill3_1", kDash = "skill3_2", kSlide = "skill3_3";
constexpr std::string_view kBarrageArms = "skill4_mix", kBarrageLegs = "skill4_move";

constexpr float kFollowUpTimeScale = 1.5f;
constexpr float kFollowUpScatter = 0.06f;  // The follow-up bolt leaves this much above or below the muzzle.
constexpr float kBarrageStagger = 0.05f;   // Barrage bolts leave in turn above and below it.
constexpr float kBarrageStep = 0.3f;       // Both feet are on the ground at every multiple of this in the legs' loop.
constexpr float kDashTimeScale = 2, kDashFactor = 1.6f, kSlideTimeScale = 1.3f;

constexpr std::array kBarrageSounds{AudioType::luci_atk1, AudioType::luci_atk2, AudioType::luci_atk3};

}  // namespace

Lucian_PlayerPlayAnimation::Lucian_PlayerPlayAnimation() {
    attackSounds = {kBarrageSounds.begin(), kBarrageSounds.end()};
    dashAnimations = {std::string(kLunge)};
    // A turn asked for during the dash is taken before the follow-up.
    turnAnimations = {std::string(kDash), std::string(kSlide)};
    selfTimedSkills = {Skill::E};

    // The follow-up plays attack3 as well, so its bolt leaves through this same handler.
    for (const auto& hit : {attack1, attack2, attack3})
        When(hit, EventNames::ATTACK, [this] { InstanceNormalMissle(); });
    When(kLunge, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::luci_skill1);
        ShowKitEffect("point_blank", shootPoint->Position());
        LucianMissle::Shoot(*playerInfor, AttackType::Q, shootPoint->Position());
    });
    When(kLunge, EventNames::CALL, [this] { StartFollowUp(true); });
    When(kComet, EventNames::ATTACK, [this] {
        // The flag is used up by the first event, so one cast releases one comet. CancelSkill
        // clears it too, and an event arriving after that releases nothing.
        if (!std::exchange(isATSkill2_, false)) return;
        AudioManager::instance->PlayAudio(AudioType::luci_skill2);
        ShowKitEffect("comet_launch", shootPoint->Position());
        Cast(PlayerCompositeType::Lucian_W, *playerInfor, shootPoint->Position());
    });
    When(kComet, EventNames::CALL, [this] { StartFollowUp(true); });
}

// The shots

void Lucian_PlayerPlayAnimation::InstanceNormalMissle() {
    Vec2 muzzle = shootPoint->Position();
    // A random offset between -0.06 and 0.06, for the follow-up only; combo bolts leave exactly
    // from the muzzle.
    if (isPassive_) muzzle.y += Rng().Range(-kFollowUpScatter, kFollowUpScatter);
    ShowKitEffect("muzzle", muzzle);
    LucianMissle::Shoot(*playerInfor, AttackType::A, muzzle);
}

void Lucian_PlayerPlayAnimation::InstanceMissleUlt(int count) {
    // Shot 0 leaves 0.05 above the muzzle, shot 1 0.05 below it, shot 2 above again.
    const Vec2 muzzle = shootPoint->Position() + Vec2{0, count % 2 == 0 ? kBarrageStagger : -kBarrageStagger};
    ShowKitEffect("muzzle", muzzle);
    LucianMissle::Shoot(*playerInfor, AttackType::R, muzzle);
}

// Q, W and the barrage pass true and settle a pending turn through CheckSwap. E passes false and
// takes the turn recorded in isNextFlip, clearing it so that it is not taken twice.
void Lucian_PlayerPlayAnimation::StartFollowUp(bool turnFirst) {
    if (turnFirst) {
        CheckSwap();
    } else if (std::exchange(playerInfor->input->isNextFlip, false)) {
        playerInfor->input->Flip();
    }
    // Set before attack3 plays, because its ATTACK event reads the flag to scatter the bolt.
    isPassive_ = true;
    ClearMainTrackAnimation();
    if (turnFirst) ClearSlot();
    PlayOn(topTrack, attack3, false, speed * kFollowUpTimeScale);
}

// attack3 is both the combo's last hit and the follow-up. Either way the top track is released
// here, and the base class then finishes the attack as usual.
void Lucian_PlayerPlayAnimation::OnCompleteNormalAttack(std::string_view animation) {
    if (animation == attack3) {
        ClearTopTrackAnimation();
        isPassive_ = false;
    }
    PlayerPlayAnimation::OnCompleteNormalAttack(animation);
}

// Q, W and E

void Lucian_PlayerPlayAnimation::PlaySkill1() {
    skeleAnim->ClearTracks();
    ClearSlot();
    Play(kLunge);
}

void Lucian_PlayerPlayAnimation::PlaySkill2() {
    isATSkill2_ = true;
    skeleAnim->ClearTracks();
    ClearSlot();
    Play(kComet);
}

void Lucian_PlayerPlayAnimation::PlaySkill3() {
    // A refused dash returns before anything is touched, so the current animation and any pending
    // turn stay as they were.
    if (!TryDashSkill(Skill::E)) return;
    playerInfor->input->isNextFlip = false;  // Only a turn asked for on the way counts.
    skeleAnim->ClearTracks();
    ClearSlot();
    Play(kCrouch);
    AudioManager::instance->PlayAudio(AudioType::dash);
}

// Each clip starts the next: crouch, dash, slide, then the follow-up. Movement and after-image
// last only for the middle clip; if the chain is broken there, CancelSkill switches the
// after-image off.
void Lucian_PlayerPlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kCrouch) {
        Play(kDash, kDashTimeScale);
        // A knock-back still in progress would go on moving him against the dash.
        entity->KillKnockBackTween();
        Dash(GetStatus().moveOnSkill * kDashFactor);
        skeleAnim->afterImage = true;
    } else if (animation == kDash) {
        ClearSlot();
        Play(kSlide, kSlideTimeScale);
        // The dash's velocity is cleared here, so the slide does not carry on at dash speed.
        rb->SetVelocity({0, 0});
        skeleAnim->afterImage = false;
    } else if (animation == kSlide) {
        StartFollowUp(false);
    }
}

// R

void Lucian_PlayerPlayAnimation::PlaySkill4() {
    skeleAnim->ClearTracks();
    ClearSlot();
    isUlt_ = true;
    PlayBarrageStance();
    // Stops a countdown that is still running, since two at once would double the fire and the
    // first to finish would end the barrage for both.
    countDownUlt_.Stop();
    countDownUlt_ = lastingTimers.StartRoutine(CountDownUltimate());
}

void Lucian_PlayerPlayAnimation::PlayBarrageStance() {
    // The legs start frozen and wait for SetStepping, while the arms loop on their own track and
    // keep firing whether or not he walks.
    Loop(kBarrageLegs).timeScale = 0;
    PlayOn(subTrack, kBarrageArms, true, speed);
}

void Lucian_PlayerPlayAnimation::SetStepping(bool isStepping) {
    TrackEntry* legs = skeleAnim->Current(mainTrack);
    // During a stun or another clip the main track holds something other than the barrage legs,
    // and its time scale must not be changed.
    if (!legs || MainAnimation() != kBarrageLegs) return;
    // Halted, the legs finish their step first, so that he never stands on one foot.
    const bool isPlanted = std::fmod(legs->Time(), kBarrageStep) < DeltaTime() * speed;
    // The planted window is as long as one frame's advance. At speed 1 and 60 frames a second that
    // is about 0.017: legs at 0.61 are 0.01 past a mark and stop, while legs at 0.70 are 0.10 past
    // it and run on to the next.
    legs->timeScale = isStepping || !isPlanted ? speed : 0;
}

/// Fires a bolt every `betweenShootUlt` seconds for `timeInUlt` seconds, the first at once, through any stun.
Routine Lucian_PlayerPlayAnimation::CountDownUltimate() {
    float elapsed = 0, nextShot = 0;
    int shots = 0;
    while (elapsed <= timeInUlt) {
        if (elapsed >= nextShot) {
            AudioManager::instance->PlayAudio(Rng().Pick(kBarrageSounds));
            InstanceMissleUlt(shots++);
            // Adding to the planned time, instead of counting from the current frame, keeps
            // lateness from building up. Shots are planned at 0, 0.085, 0.17 and so on to 2.38,
            // which makes 29 at a steady frame rate. No more than one leaves per frame, so a long
            // frame is made up for in the following ones.
            nextShot += betweenShootUlt;
        }
        co_await NextFrame{};
        elapsed += DeltaTime();
    }
    EndBarrage();
}

void Lucian_PlayerPlayAnimation::EndBarrage() {
    // Cleared before the held check, so that once the stun lets go PlayIdle gives the normal idle
    // and not the stance.
    isUlt_ = false;
    // A hero still held has no follow-up: it would cut his stun.
    if (IsHeld()) return;
    ClearSubTrackAnimation();
    StartFollowUp(true);
}

void Lucian_PlayerPlayAnimation::PlayIdle() {
    // A stun replaces the stance but not the routine. When he is free again with the barrage still
    // on, idling means going back to the stance.
    if (isUlt_ && !IsHeld()) return PlayBarrageStance();
    PlayerPlayAnimation::PlayIdle();
}

// Cut short

void Lucian_PlayerPlayAnimation::CancelSkill() {
    // The barrage is left alone here: its flag and routine belong to EndLasting, so cancelling a
    // skill does not stop the fire.
    isATSkill2_ = isPassive_ = false;
    skeleAnim->afterImage = false;
}

// Ends the barrage without a follow-up, unlike EndBarrage. The routine is stopped first, so no
// further bolt can leave.
void Lucian_PlayerPlayAnimation::EndLasting() {
    countDownUlt_.Stop();
    isUlt_ = false;
    ClearSubTrackAnimation();
}

}  // namespace ember
