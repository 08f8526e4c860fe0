/*
 * Runs Vayne's kit by animation: the Play methods start a clip, and its events and completion do
 * the rest, loosing arrows, blinking or starting R. W and R are states that outlast their clips,
 * each ended by its own timer or by EndLasting. `isNextAttackAddDamage` carries W's bonus to
 * whichever arrow leaves first, and `isDuringNormalAT` with `isNextNormalAT` links R's shots
 * together with Vayne_Input.
 */
#include "heroes/vayne/vayne_play_animation.h"

#include "battle/enemy/enemy_manager.h"
#include "battle/hero/count_down_skill.h"
#include "battle/hero/player_manager.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/services/audio_manager.h"
#include "heroes/vayne/vayne_arrow.h"
#include "heroes/vayne/vayne_shadow_clone.h"

namespace ember {
namespace {

constexpr std::string_view kDash = "skill1", kStealth = "skill2", kStake = "skill3", kMoon = "skill4";
constexpr std::string_view kBlinkOut = "skill1_1Ult", kBlinkIn = "skill1_2Ult", kEmpoweredShot = "attack_ULT";

constexpr float kAttackTimeScale = 1.2f;
constexpr float kDashTimeScale = 1.2f, kBlinkOutTimeScale = 1.3f, kBlinkInTimeScale = 1.4f;
constexpr float kMoonTimeScale = 1.2f;

}  // namespace

VaynePlayAnimation::VaynePlayAnimation() {
    attackSounds = {AudioType::vayne_atk1, AudioType::vayne_atk2, AudioType::vayne_atk3};
    dashAnimations = {std::string(kDash)};
    turnAnimations = {std::string(kDash), std::string(kMoon), std::string(kEmpoweredShot)};
    selfTimedSkills = {Skill::Q};
    // StartUlt and EndUlt switch these pairs on and off through `useTwins`.
    twins = {{idleAnim, "idle_Ult"},
             {moveName, "move_Ult"},
             {std::string(kStealth), "skill2_Ult"},
             {std::string(kStake), "skill3_Ult"}};

    for (const auto& hit : {attack1, attack2, attack3})
        When(hit, EventNames::ATTACK, [this] { InstanceNormalArrow(false); });
    When(kDash, EventNames::MOVE, [this] { entity->KillKnockBackTween(); });
    // Q's bolt leaves during the dash or, in R, during the second half of the blink, and so from
    // where she arrives.
    for (const auto shot : {kDash, kBlinkIn}) {
        When(shot, EventNames::ATTACK, [this] {
            CheckSwap();
            InstanceNormalArrow(true);
        });
    }
    When(kStake, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::vayne_skill3);
        InstanceSkill3Arrow();
    });
    When(kEmpoweredShot, EventNames::ATTACK, [this] { InstanceNormalArrow(false); });
    When(kEmpoweredShot, EventNames::CALL, [this] { ChainEmpoweredShot(); });
}

// Arrows

void VaynePlayAnimation::InstanceNormalArrow(bool isSkill1) {
    const AttackType type = isSkill1 ? AttackType::Q : AttackType::A;
    ShowKitEffect(isSkill1 ? "loose_bolt" : "loose", shootPoint->Position());
    // The exchange spends W's bonus on this arrow, so that the next one goes without it.
    Vayne_Arrow::Shoot(*playerInfor, type, shootPoint->Position(), std::exchange(isNextAttackAddDamage, false));
}

void VaynePlayAnimation::InstanceSkill3Arrow() {
    ShowKitEffect("loose_stake", shootPoint->Position());
    Vayne_Arrow::Shoot(*playerInfor, AttackType::E, shootPoint->Position(),
                       std::exchange(isNextAttackAddDamage, false));
}

// The combo, and R's empowered shot

void VaynePlayAnimation::PlayNormalAttack() {
    // Ends the stealth but leaves `isNextAttackAddDamage` alone: the arrow leaves later, at the
    // clip's event, and still has to find the bonus.
    CheckOnW();
    ClearMainTrackAnimation();
    if (!isOnUlt) {
        isDuringNormalAT = false;
        Play(attack1, kAttackTimeScale);
        return;
    }
    CheckSwap();
    isDuringNormalAT = true;
    Play(kEmpoweredShot, speedNormalAttack);
}

void VaynePlayAnimation::ChainEmpoweredShot() {
    isDuringNormalAT = false;
    // The request is used up even when R has ended meanwhile, so it cannot set off a shot in a
    // later R.
    if (!std::exchange(isNextNormalAT, false) || !isOnUlt) return;
    PlayNormalAttack();
}

// Q

void VaynePlayAnimation::PlaySkill1() {
    // Comes first, so that a refused Q leaves the stealth and the current animation as they are.
    if (!TryDashSkill(Skill::Q)) return;
    CheckOnW();
    ClearMainTrackAnimation();
    if (isOnUlt) {
        AudioManager::instance->PlayAudio(AudioType::vayne_skill12);
        Play(kBlinkOut, kBlinkOutTimeScale);
    } else {
        AudioManager::instance->PlayAudio(AudioType::vayne_skill11);
        Play(kDash, kDashTimeScale);
    }
}

void VaynePlayAnimation::Blink() {
    ShowKitEffect("blink", object.Position());
    // Two units the way she faces: from x = 3 facing left she lands at 1. The effect is shown
    // before and after, to mark both ends.
    playerInfor->WarpTo(object.Position().x + entity->Facing() * blinkDistance);
    ShowKitEffect("blink", object.Position());
    ClearMainTrackAnimation();
    Play(kBlinkIn, kBlinkInTimeScale);
}

// W

void VaynePlayAnimation::PlaySkill2() {
    AudioManager::instance->PlayAudio(AudioType::vayne_atk1);
    ClearSubTrackAnimation();
    // On the sub track, so the main track keeps its own animation; OnAnimationStart begins the
    // stealth itself.
    PlayOn(subTrack, kStealth, false, speed);
}

void VaynePlayAnimation::StartStealth() {
    // Without this, a second W one second after the first would be ended by the old timer half a
    // second in.
    wTween_.Kill();
    isOnW = isNextAttackAddDamage = true;
    InstanceShadowClone();
    skeleAnim->SetAlpha(stealthAlpha);
    // A stun does not end it; a death or a swap does, through `EndLasting`.
    wTween_ = lastingTimers.DelayedCall(timeInW, [this] { CheckOnW(); });
}

void VaynePlayAnimation::InstanceShadowClone() {
    auto& decoy =
        PlayerObjPooler::ins->GetObject<Vayne_ShadowClone>(PlayerCompositeType::Vayne_ShadowClone, object.Position());
    // Set before OnInstance, which reads the decoy's direction from its scale.
    decoy.object.SetLocalScale(object.LocalScale());
    decoy.OnInstance(GetStatus().moveSpeed, isOnUlt);
    EnemyManager::ins->ChangeTarget(decoy.object);
}

void VaynePlayAnimation::CheckOnW() {
    // Called from every skill but W and from each attack; without this check they would all send
    // the enemies after a new target. The stealth lasts 1.5 s at most and the decoy runs for 2.4
    // s, so it is usually still running when the enemies turn back.
    if (!isOnW) return;
    wTween_.Kill();
    isOnW = false;
    skeleAnim->SetAlpha(1);
    // By the time the stealth ends she may be on the bench: the enemies go after whoever is on the field.
    if (const Ref<Player>& onField = PlayerManager::ins->p) EnemyManager::ins->ChangeTarget(onField->object);
}

// E

void VaynePlayAnimation::PlaySkill3() {
    ClearMainTrackAnimation();
    CheckOnW();
    Play(kStake);
}

// R

void VaynePlayAnimation::PlaySkill4() {
    CheckOnW();
    ClearMainTrackAnimation();
    Play(kMoon, kMoonTimeScale);
    AudioManager::instance->PlayAudio(AudioType::vayne_skill4);
}

// The mode starts, or starts over, only when the cast completes: a cast that is cut leaves the running mode's end
// where it was.
void VaynePlayAnimation::StartUlt() {
    isOnUlt = useTwins = true;
    // Kept under the name `kMoon`, by which EndUlt takes it away again.
    GetStatus().damage.Set(kMoon, playerInfor->infor.PercentDamage(IndexOf(Skill::R)));
    moonlight->Show();
    // A second cast completed 5 s into the mode moves its end from 8 s to 13 s.
    ultTween_.Kill();
    ultTween_ = lastingTimers.DelayedCall(timeInUlt, [this] { EndUlt(); });
}

void VaynePlayAnimation::EndUlt() {
    ultTween_.Kill();
    isOnUlt = useTwins = false;
    // All of the mode's state is dropped before the early return below, so R ends on time even in
    // the middle of a skill.
    isDuringNormalAT = isNextNormalAT = false;
    GetStatus().damage.Clear(kMoon);
    moonlight->Hide();
    // A skill under way plays to its end; at ease she drops the mode's stance at once.
    if (GetStatus().isUsingSkill || IsHeld()) return;
    ClearMainTrackAnimation();
    skeleAnim->SetBonesToSetupPose();
    skeleAnim->SetSlotsToSetupPose();
    PlayIdle();
}

// Hooks

void VaynePlayAnimation::OnAnimationStart(std::string_view animation) {
    if (animation == kStealth) StartStealth();
}

void VaynePlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kBlinkOut) {
        // The first half of the blink is over: she moves now, and Blink plays the second half.
        Blink();
    } else if (animation == kStealth) {
        ClearSubTrackAnimation();
    } else if (animation == kMoon) {
        StartUlt();
    } else if (animation == kEmpoweredShot) {
        isDuringNormalAT = isNextNormalAT = false;
        // The empowered shot arrives here as a skill, so it is passed on to the base class as a
        // finished attack.
        PlayerPlayAnimation::OnCompleteNormalAttack(animation);
    }
}

// A shot cut short never reaches its "call". Were `isDuringNormalAT` left set, QueueCombo would go
// on noting presses in R without starting an attack.
void VaynePlayAnimation::CancelSkill() { isDuringNormalAT = isNextNormalAT = false; }

void VaynePlayAnimation::EndLasting() {
    CheckOnW();
    if (isOnUlt) EndUlt();
}

}  // namespace ember
