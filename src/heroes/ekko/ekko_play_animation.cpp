/*
 * Runs Ekko's skills as chains of animations, in which the start, an event or the end of one
 * decides what follows. E is a dash that opens a window of `timeOnE` seconds, and a second press
 * in it winds up, blinks to the nearest enemy and strikes. W's shield has its own track and timer,
 * so it goes on beside other actions. R needs the shadow, which repeats his movements `timeDelay`
 * seconds late: the rewind warps him to it and destroys it. CancelSkill undoes what a cut action
 * leaves switched on, and EndLasting ends what outlives single actions.
 */
#include "heroes/ekko/ekko_play_animation.h"

#include "battle/enemy/enemy_manager.h"
#include "battle/hero/count_down_skill.h"
#include "battle/hero/get_input.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/scene/world.h"
#include "heroes/ekko/ekko_skills.h"

namespace ember {
namespace {

constexpr std::string_view kThrow = "skill1", kLob = "skill2_1";
constexpr std::string_view kShieldOpen = "skill2_shield1", kShield = "skill2_shield2", kShieldClose = "skill2_shield3";
constexpr std::string_view kDash = "skill3_1", kWindUp = "skill3_2", kStrike = "skill3_3";
constexpr std::string_view kRewind = "skill4_1", kRewindBlast = "skill4_2";

constexpr float kBlinkSpread = 0.5f;  // Either side of the enemy he blinks to.
constexpr Vec2 kLobStart{0, 1};

}  // namespace

// Room for the delay at half speed before the ring has to grow.
Ekko_PlayAnimation::Ekko_PlayAnimation() : replay_(static_cast<int>(2 * timeDelay * kStepsPerSecond) + 1) {
    attackSounds = {AudioType::eko_atk1, AudioType::eko_atk2, AudioType::eko_atk3};
    dashAnimations = {std::string(kDash)};
    // E's cool-down is started in this class with SetUseSkill: at the recast, when the window runs
    // out, or in EndLasting.
    selfTimedSkills = {Skill::E, Skill::R};
    moveTimeScale = 1.2f;
    // Q during the first dash throws the sphere without stopping him.
    breakOffs = {{{Skill::Q}, [this] { return isOnFirstE_; }, [] {}}};
    secondCasts = {{Skill::E, [this] { return CanRecast(); }, [this] { Recast(); }}};

    When(kThrow, EventNames::ATTACK, [this] { ThrowSphere(middleTarget->Position()); });
    When(kLob, EventNames::ATTACK, [this] { LobSphere(); });
    When(kDash, EventNames::MOVE, [this] {
        AudioManager::instance->PlayAudio(AudioType::dash);
        entity->KillKnockBackTween();
    });
    When(kRewindBlast, EventNames::CALL, [this] {
        Cast<Ekko_Skill4>(PlayerCompositeType::Ekko_Skill4, *playerInfor,
                          {object.Position().x, Resolution::Ins->groundY});
        playerInfor->AddHealth(kRewindHeal * GetStatus().maxHealth);
    });
    When(kRewindBlast, EventNames::ATTACK, [this] {
        // Rewind has cleared this track, so a shield that is still up has to be shown again.
        if (isOnW_) PlayOn(subTrack, kShield, true, speed);
    });
}

// Q

void Ekko_PlayAnimation::PlaySkill1() {
    // Playing the throw would replace the dash animation. During the dash the sphere therefore
    // leaves at once, without the animation's event, from one unit ahead of him.
    if (!isOnFirstE_) {
        Play(kThrow);
        return;
    }
    ThrowSphere(middleTarget->Position() + Vec2{entity->Facing(), 0});
}

void Ekko_PlayAnimation::ThrowSphere(Vec2 from) {
    AudioManager::instance->PlayAudio(AudioType::eko_skill11);
    Ekko_Skill1& sphere = PlayerObjPooler::ins->GetObject<Ekko_Skill1>(PlayerCompositeType::Ekko_Q, from);
    sphere.OnInstance(*playerInfor, *middleTarget);
}

// W

void Ekko_PlayAnimation::PlaySkill2() { Play(kLob); }

void Ekko_PlayAnimation::LobSphere() {
    AudioManager::instance->PlayAudio(AudioType::eko_skill3_taovungchoang);
    const Vec2 from = middleTarget->Position() + kLobStart;
    PlayerObjPooler::ins->GetObject<Ekko_Skill1>(PlayerCompositeType::Ekko_Q, from).OnInstanceSkill2(*this);
}

void Ekko_PlayAnimation::PlaySkill2_Shield() {
    ClearSubTrackAnimation();
    PlayOn(subTrack, kShieldOpen, false, speed);
    isOnW_ = true;
    // Assigned, not added: a new shield during an old one refills it and restarts the clock
    // instead of stacking.
    GetStatus().shieldHP = kShieldShare * GetStatus().maxHealth;
    countDownW_.Kill();
    countDownW_ = lastingTimers.Invoke(timeOnW, [this] { EndShield(true); });
}

void Ekko_PlayAnimation::EndShield(bool isShown) {
    countDownW_.Kill();
    // A shield that is already over stops here, so a second call cannot clear whatever the track
    // shows by then. `isShown` only decides whether the closing animation plays.
    if (!std::exchange(isOnW_, false)) return;
    GetStatus().shieldHP = 0;
    ClearSubTrackAnimation();
    if (isShown) PlayOn(subTrack, kShieldClose, false, speed);
}

// E

void Ekko_PlayAnimation::PlaySkill3() {
    // A press kept from a busy moment arrives here while the window is open: it is the recast.
    if (isOnE_) return Recast();
    if (!GetStatus().isLockMove) Play(kDash);
}

void Ekko_PlayAnimation::OpenRecast() {
    isOnE_ = true;
    countDownE_.Kill();
    // Ended with the rest at a swap, so that the cool-down it starts is always his own.
    countDownE_ = lastingTimers.Invoke(timeOnE, [this] {
        isOnE_ = false;
        CountDownSkill::Ins->SetUseSkill(Skill::E);
    });
}

bool Ekko_PlayAnimation::CanRecast() const {
    const Status& status = GetStatus();
    // If he is busy, only the first two attacks of the combo can be cut for the recast.
    return isOnE_ && (!status.isUsingSkill || status.isDuringAttack1 || status.isDuringAttack2);
}

void Ekko_PlayAnimation::Recast() {
    if (GetStatus().isLockMove) return;
    CountDownSkill::Ins->SetUseSkill(Skill::E);
    // Also kills the window's timer, which would otherwise start the cool-down a second time when
    // it ran out.
    StopCount();
    Status& status = GetStatus();
    if (status.isAttackOnJump) {
        // The air attack that held him up is cut: he falls again after the strike.
        status.isAttackOnJump = status.isEndOfAttackJump = status.isCanAttackInJump = false;
        rb->SetGravityScale(kHeroGravity);
    }
    PlaySkill3_2();
}

void Ekko_PlayAnimation::StopCount() {
    isOnE_ = false;
    countDownE_.Kill();
}

void Ekko_PlayAnimation::PlaySkill3_2() {
    // The recast can cut an attack in mid-pose, and bones the wind-up does not move would keep
    // that pose.
    skeleAnim->SetBonesToSetupPose();
    rb->SetVelocity({0, 0});
    Play(kWindUp);
}

void Ekko_PlayAnimation::Blink() {
    if (GetStatus().isLockMove) return;
    const std::vector<Ref<Enemy>> enemies = EnemyManager::ins->GetAllEnemy();
    const Enemy* target = GetNearestEnemy(enemies, object);
    // With no enemy he stays where he is, and the strike still follows, as OnCompleteskill plays
    // it in any case.
    if (!target) return;
    const float x = target->object.Position().x;
    ShowKitEffect("blink_out", object.Position());
    playerInfor->WarpTo(x + Rng().Range(-kBlinkSpread, kBlinkSpread));
    // Read after the warp: if the enemy is at 10 and he lands at 10.3, the difference is -0.3 and
    // he turns left, towards it.
    playerInfor->input->Face(x - object.Position().x);
}

// R

void Ekko_PlayAnimation::PlaySkill4() {
    if (!TryDashSkill(Skill::R)) return;
    // Cleared under the same key by Rewind, or by CancelSkill if the animation is cut. Leaving out
    // either would let him stay immortal.
    GetStatus().isImmortal.Set(kRewind);
    Play(kRewind);
    AudioManager::instance->PlayAudio(AudioType::eko_skill41);
    if (shadow_) shadow_->GetR();
}

void Ekko_PlayAnimation::Rewind() {
    if (isOnW_) ClearSubTrackAnimation();
    Play(kRewindBlast);
    // The warp needs the shadow's position, so it has to come before DestroyShadow. Without a
    // shadow he blasts where he stands.
    if (shadow_) playerInfor->WarpTo(shadow_->object.Position().x);
    GetStatus().isImmortal.Clear(kRewind);
    DestroyShadow();
}

void Ekko_PlayAnimation::CallBackSkill(Skill skill) {
    // A hero who is inactive at this moment gets no shadow; OnReturn makes up for it.
    if (skill == Skill::R && !shadow_ && !entity->isDeath && object.IsActive()) MakeShadow();
}

// The shadow

void Ekko_PlayAnimation::MakeShadow() {
    replay_.Clear();
    // The shadow stands on the ground line even if he is in the air, since the recorded moments
    // hold x, facing and movement but no height.
    Object& shadow = Instantiate("ShadowEkko", BuildShadowEkko, {object.Position().x, Resolution::Ins->groundY});
    shadow_ = shadow.Get<ShadowEkko_Input>();
    if (entity->Facing() < 0) shadow_->Flip();
}

void Ekko_PlayAnimation::DestroyShadow() {
    if (shadow_) shadow_->object.Destroy();
    shadow_ = nullptr;
    replay_.Clear();
}

void Ekko_PlayAnimation::Update() {
    if (!shadow_) return;
    const double now = GameTime();
    const Status& status = GetStatus();
    replay_.PushBack({now, object.Position().x, entity->Facing(), status.isPlayMoveAnim});
    // If the delay were 4 seconds, at time 10 this would hand over the moments stamped 6 or
    // earlier. The loop lets a long frame pass on several at once, in order, and a new shadow
    // stands still until its first moment is old enough.
    while (!replay_.Empty() && replay_.Front().time <= now - timeDelay) {
        shadow_->GetInput(replay_.Front());
        replay_.PopFront();
    }
}

void Ekko_PlayAnimation::OnDestroy() { DestroyShadow(); }

// Hooks

void Ekko_PlayAnimation::OnAnimationStart(std::string_view animation) {
    if (animation == kDash) {
        isOnFirstE_ = true;
        skeleAnim->afterImage = true;
    } else if (animation == kStrike) {
        AudioManager::instance->PlayAudio(AudioType::eko_skill3);
    } else if (animation == idleAnim && isOnW_ && !skeleAnim->Current(subTrack)) {
        // A stun clears every track, and the shield it did not end shows again.
        PlayOn(subTrack, kShield, true, speed);
    }
}

void Ekko_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kShieldOpen) {
        PlayOn(subTrack, kShield, true, speed);
    } else if (animation == kShieldClose) {
        ClearSubTrackAnimation();
        skeleAnim->SetSlotsToSetupPose();
    } else if (animation == kDash) {
        isOnFirstE_ = skeleAnim->afterImage = false;
        // The window is counted from the end of the dash, not from the key press.
        OpenRecast();
    } else if (animation == kWindUp) {
        Blink();
        Play(kStrike);
    } else if (animation == kStrike && !GetStatus().isGrounded) {
        // After a strike in the air he goes over to the jump animation.
        Play(jump2, 1);
    } else if (animation == kRewind) {
        Rewind();
    }
}

void Ekko_PlayAnimation::CancelSkill() {
    // If the flag stayed set, the next Q would be thrown as if he were still dashing, without its
    // animation.
    isOnFirstE_ = skeleAnim->afterImage = false;
    GetStatus().isImmortal.Clear(kRewind);
    // A rewind that was cut lets the shadow walk on.
    if (shadow_) shadow_->isR = false;
}

void Ekko_PlayAnimation::EndLasting() {
    // An open window is closed as if it had been used, so the cool-down of E is still charged, and
    // only once because StopCount has killed the timer.
    if (isOnE_) {
        StopCount();
        CountDownSkill::Ins->SetUseSkill(Skill::E);
    }
    // Ends without the closing animation, unlike a shield whose time runs out.
    EndShield(false);
    DestroyShadow();
}

void Ekko_PlayAnimation::OnReturn() {
    if (!shadow_) MakeShadow();
}

}  // namespace ember
