#include "heroes/vi/vi_play_animation.h"

#include "battle/hero/count_down_skill.h"
#include "core/events/event_names.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

constexpr std::string_view kWindUp = "skill1_1", kCharge = "skill1_2", kRelease = "skill1_3", kFlight = "skill1_4",
                           kRecovery = "skill1_5", kChargeWalk = "skill1_walk";
constexpr std::string_view kFullPeal = "skill2";
constexpr std::string_view kClapper = "skill3";
constexpr std::string_view kGreatToll = "skill4";

constexpr float kChargeWalkTimeScale = 0.7f;
constexpr float kRecoveryTimeScale = 1.5f;
constexpr float kCrossLunge = 1.5f;  // The second punch steps in farther.
constexpr float kLeapSpeed = 3;      // R carries her forward while she is in the air.

void Sound(AudioType sound) { AudioManager::instance->PlayAudio(sound); }

}  // namespace

float Vi_PlayAnimation::DashTimeScale(float heldSeconds) {
    if (heldSeconds < 0.5f) return 6;
    if (heldSeconds < 0.9f) return 3;
    if (heldSeconds < 1) return 2;
    return 1.2f;
}

Vi_PlayAnimation::Vi_PlayAnimation() {
    attackSounds = {AudioType::vi_atk1, AudioType::vi_atk2, AudioType::vi_atk3};
    selfTimedSkills = {Skill::Q};

    // Each punch may hit every enemy again.
    for (const auto& hit : {attack1, attack2, attack3}) When(hit, EventNames::ATTACK, [this] { nBox->ClearList(); });

    When(kRelease, EventNames::MOVE, [this] {
        percentQ_ = DashTimeScale(static_cast<float>(GameTime() - startTime_));
        skeleAnim->afterImage = true;
    });

    // The leap, then a slam at each landing; every window hits each enemy once.
    When(kGreatToll, EventNames::ATTACK,
         [this] { Sound(std::exchange(isUp_, false) ? AudioType::JumpSFX : AudioType::vi_skill4); });
    When(kGreatToll, EventNames::CALL, [this] { rBox->ClearList(); });
}

// A

void Vi_PlayAnimation::PlayNormalAttack() { Play(attack1, isOnW_ ? kWFirstPunchTimeScale : speedScaler * speed); }

std::optional<float> Vi_PlayAnimation::PushSpeed(std::string_view animation) const {
    const float lunge = isOnW_ ? speedOnWAttack : speedOnNormalAttack;
    if (animation == attack2) return lunge * kCrossLunge;
    if (ComboHit(animation) > 0) return lunge;
    if (animation == kRelease) return speedOnQ;
    if (animation == kGreatToll) return kLeapSpeed;
    return PlayerPlayAnimation::PushSpeed(animation);
}

// Q

void Vi_PlayAnimation::PlaySkill1() {
    if (!TryDashSkill(Skill::Q)) return;
    ClearMainTrackAnimation();
    Play(kWindUp, 1);
    isStartQ_ = true;
    qFx->Show();
    startTime_ = GameTime();
    // On the game's clock, as the charge is measured: a pause does not let the punch go.
    qTween_.Kill();
    qTween_ = skillTimers.Invoke(timeInQ, [this] {
        if (isStartQ_) EndQ();
    });
    qBox->ClearList();
}

void Vi_PlayAnimation::SetWalking(bool isWalking) {
    const bool isShown = skeleAnim->CurrentName(topTrack) == kChargeWalk;
    if (isWalking && !isShown) PlayOn(topTrack, kChargeWalk, true, kChargeWalkTimeScale);
    if (!isWalking && isShown) ClearTopTrackAnimation();
}

void Vi_PlayAnimation::EndQ() {
    StopCharging();
    ClearTopTrackAnimation();
    ClearMainTrackAnimation();
    Sound(AudioType::vi_skill12);
    Play(kRelease);
}

// W

void Vi_PlayAnimation::PlaySkill2() {
    isOnW_ = true;
    wFx->Show();
    GetStatus().damage.Set(kFullPeal, 1 + playerInfor->infor.PercentDamage(IndexOf(Skill::W)));
    Sound(AudioType::vi_skill2);
    ShowKitEffect("peal", object.Position());
    wTween_.Kill();
    wTween_ = DelayedCall(timeInW, [this] { EndW(); });
}

void Vi_PlayAnimation::EndW() {
    wTween_.Kill();
    GetStatus().damage.Clear(kFullPeal);
    isOnW_ = false;
    wFx->Hide();
}

// E and R

void Vi_PlayAnimation::PlaySkill3() {
    ClearMainTrackAnimation();
    Play(kClapper, 1);
    eBox->ClearList();
    Sound(AudioType::vi_skill3);
}

void Vi_PlayAnimation::PlaySkill4() {
    if (GetStatus().isLockMove) return;
    ClearMainTrackAnimation();
    Play(kGreatToll, 1);
    rBox->ClearList();
    isUp_ = true;
}

// Hooks

void Vi_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kWindUp && isStartQ_) {
        Loop(kCharge, 1);
        Sound(AudioType::vi_skill11);
    } else if (animation == kRelease) {
        Play(kFlight, percentQ_);
    } else if (animation == kFlight) {
        skeleAnim->afterImage = false;
        Play(kRecovery, kRecoveryTimeScale);
    }
}

void Vi_PlayAnimation::StopCharging() {
    isStartQ_ = false;
    qFx->Hide();
    qTween_.Kill();
    AudioManager::instance->StopAudio(AudioType::vi_skill11);
}

// The tracks are cleared for her, and with them the walk under the charge and R's slam windows.
void Vi_PlayAnimation::CancelSkill() {
    StopCharging();
    skeleAnim->afterImage = false;
}

void Vi_PlayAnimation::EndLasting() {
    // The bench does not end W, but a fall does: nothing is left for it to strengthen.
    if (entity->isDeath && isOnW_) EndW();
}

}  // namespace ember
