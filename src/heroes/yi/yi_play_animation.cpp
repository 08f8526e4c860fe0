/*
 * Runs Yi's skills through his animations: a press plays one, and its events and its completion do
 * most of the work. Q strikes at its attack event, W passes from sitting down to a healing routine
 * to standing up, and R raises damage and speed until a timer takes both back. What a skill
 * switches on must also go when it is cut short: CancelSkill sees to Q and W, EndLasting to R,
 * which outlives a cancelled skill.
 */
#include "heroes/yi/yi_play_animation.h"

#include "battle/enemy/enemy_manager.h"
#include "battle/fighter/hit_feedback.h"
#include "battle/hero/count_down_skill.h"
#include "core/events/event_names.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

constexpr std::string_view kDashStrike = "skill1";
constexpr std::string_view kSitDown = "skill2_1", kMeditate = "skill2_2", kStandUp = "skill2_3";
constexpr std::string_view kFlurry = "skill3";
constexpr std::string_view kTrance = "skill4", kTranceOverlay = "mix_Ult";

constexpr std::string_view kCut = "flicker_cut";
constexpr float kCutTilt = 35;  // Q's cuts cross their victims at up to this angle.
constexpr float kMeditationReduction = 0.95f;
constexpr int kHeals = 10;
constexpr float kHealShare = 0.008f, kHealInterval = 0.5f;

}  // namespace

Yi_PlayAnimation::Yi_PlayAnimation() {
    attackSounds = {AudioType::yi_atk1, AudioType::yi_atk2, AudioType::yi_atk3};
    turnAnimations = {std::string(kFlurry)};
    selfTimedSkills = {Skill::Q, Skill::W};
    moveTimeScale = 1;
    jumpTimeScale = 2;
    hasJumpSound = hasJumpDust = false;

    // A twin is the plain name with "Ult" added, so "skill3" pairs with "skill3Ult". The trance's
    // own animation and its overlay get none.
    const auto addTwin = [this](std::string_view plain) {
        twins.push_back({std::string(plain), std::string(plain) + "Ult"});
    };
    for (const auto& shared : {idleAnim, moveName, jump1, jump2, jump3, attack1, attack2, attack3}) addTwin(shared);
    for (const auto skill : {kDashStrike, kSitDown, kMeditate, kStandUp, kFlurry}) addTwin(skill);

    secondCasts = {{Skill::W, [this] { return isOnW; }, [this] { TurnOffW(); }}};
    breakOffs = {{{Skill::Q, Skill::E}, [this] { return isOnW; }, [this] { TurnOffW(); }}};

    When(kDashStrike, EventNames::ATTACK, [this] { CutAllInReach(); });
    When(kFlurry, EventNames::ATTACK, [this] {
        box->type = AttackType::E;
        AudioManager::instance->PlayAudio(AudioType::yi_skill3);
    });
    for (const auto& hit : {attack1, attack2, attack3})
        When(hit, EventNames::ATTACK, [this] { box->type = AttackType::A; });
}

// Q

void Yi_PlayAnimation::PlaySkill1() {
    // This comes first, so that a refused dash leaves no immortality or after-image behind for
    // EndDashStrike to clear.
    if (!TryDashSkill(Skill::Q)) return;
    GetStatus().isImmortal.Set(kDashStrike);
    skeleAnim->afterImage = true;
    ClearSubTrackAnimation();
    Play(kDashStrike);
    AudioManager::instance->PlayAudio(AudioType::yi_skill1);
}

void Yi_PlayAnimation::CutAllInReach() {
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
        // Reach is measured along x alone and excludes its limit: an enemy 4.9 away is cut at
        // whatever height, one exactly 5 away is not.
        if (std::abs(enemy->object.Position().x - object.Position().x) >= rangeSkill1) continue;
        // Drawn for every cut, shown or shared, so that the fight's random stream does not hang on the crowd.
        const float tilt = Rng().Range(-kCutTilt, kCutTilt);
        const Vec2 at = enemy->hitPoint->Position();
        // Only the drawing hangs on this condition; the strike below it lands on every enemy in
        // reach, drawn cut or not.
        if (FirstMarkOnSpot(kCut, at)) ShowKitEffect(kCut, at).SetRotation(tilt);
        playerInfor->Strike(*enemy, AttackType::Q);
    }
}

// W

void Yi_PlayAnimation::PlaySkill2() {
    ClearSubTrackAnimation();
    Play(kSitDown);
}

Routine Yi_PlayAnimation::CountDownW() {
    Loop(kMeditate);
    calm->Show();
    entity->decreaseDamage.Set(kMeditate, kMeditationReduction);
    AudioManager::instance->PlayAudio(AudioType::yi_skill2);

    // The share is worked out once, at the start. With a maximum health of 1000 each heal is 8,
    // and ten of them, half a second apart, come to 80 over five seconds.
    const float heal = kHealShare * GetStatus().maxHealth;
    for (int i = 0; i < kHeals; ++i) {
        playerInfor->AddHealth(heal);
        co_await Seconds{kHealInterval};
        // Raised only after the first wait, so he has sat for half a second before the meditation
        // can be broken off. It stays up after the loop, until the stand-up completes and
        // EndMeditation lowers it.
        isOnW = true;
    }
    calm->Hide();
    Play(kStandUp);
}

// EndMeditation goes first, since it stops the routine; otherwise the heals would go on while he
// stands up.
void Yi_PlayAnimation::TurnOffW() {
    EndMeditation();
    Play(kStandUp);
}

// May be called when no meditation runs, as CancelSkill does. The flag is read and lowered in one
// step, so a second call starts no further cool-down from here, and the rest only clears what may
// already be clear.
void Yi_PlayAnimation::EndMeditation() {
    // One that is cut before it can be broken off costs no cool-down.
    if (std::exchange(isOnW, false)) CountDownSkill::Ins->SetUseSkill(Skill::W);
    entity->decreaseDamage.Clear(kMeditate);
    cdW_.Stop();
    calm->Hide();
    AudioManager::instance->StopAudio(AudioType::yi_skill2);
}

// E and R

void Yi_PlayAnimation::PlaySkill3() { Play(kFlurry); }

void Yi_PlayAnimation::PlaySkill4() {
    Play(kTrance);
    AudioManager::instance->PlayAudio(AudioType::yi_skill4);

    // One factor serves damage and speed alike. Both are set under the trance's key, by which
    // EndTrance takes them off again.
    const float factor = playerInfor->infor.PercentDamage(IndexOf(Skill::R));
    GetStatus().damage.Set(kTrance, factor);
    GetStatus().moveSpeed.Set(kTrance, factor);
    isUlt_ = useTwins = true;
    embers->Show();
    // The timer of an earlier cast must go first, or it would end the renewed trance before its
    // full seven seconds.
    ultTween_.Kill();
    ultTween_ = lastingTimers.DelayedCall(timeInUlt, [this] { EndTrance(); });
}

void Yi_PlayAnimation::EndTrance() {
    GetStatus().damage.Clear(kTrance);
    GetStatus().moveSpeed.Clear(kTrance);
    isUlt_ = useTwins = false;
    embers->Hide();
    ClearSubTrackAnimation();
    // A skill that is still running keeps its animation; going idle here would cut it off.
    if (!GetStatus().isUsingSkill) PlayIdle();
}

// Hooks

void Yi_PlayAnimation::OnAnimationStart(std::string_view animation) {
    const bool isAtEase = animation == idleAnim || animation == moveName;
    // The overlay starts only when the sub-track is empty, so changing between standing and
    // walking does not restart it. Skills that clear the sub-track get it back at the next idle or
    // move.
    if (isUlt_ && isAtEase && !skeleAnim->Current(subTrack)) PlayOn(subTrack, kTranceOverlay, true, speed);
}

void Yi_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kDashStrike) {
        EndDashStrike();
    } else if (animation == kSitDown) {
        // The handle is kept so that EndMeditation can stop the heals half way.
        cdW_ = skillTimers.StartRoutine(CountDownW());
    } else if (animation == kStandUp) {
        EndMeditation();
        CountDownSkill::Ins->SetUseSkill(Skill::W);
    }
}

void Yi_PlayAnimation::OnCompleteNormalAttack(std::string_view animation) {
    // The fall after an air attack has no twin.
    useTwins = isUlt_ && !GetStatus().isAttackOnJump;
    PlayerPlayAnimation::OnCompleteNormalAttack(animation);
    // Twins are held back for the base class's call alone; in the trance later animations use them
    // again.
    useTwins = isUlt_;
}

void Yi_PlayAnimation::EndDashStrike() {
    GetStatus().isImmortal.Clear(kDashStrike);
    skeleAnim->afterImage = false;
}

// Either skill may be the one cut, so both are ended. The trance is left alone and keeps its own
// timer.
void Yi_PlayAnimation::CancelSkill() {
    EndDashStrike();
    EndMeditation();
}

void Yi_PlayAnimation::EndLasting() {
    if (isUlt_) EndTrance();
}

}  // namespace ember
