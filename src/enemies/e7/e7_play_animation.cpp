/*
 * Runs a ranged enemy whose armour is a damage reduction stored under one key: 0.9 when shut, 0
 * when open. Animation events fire arrows, a rocket or a blast. Completing an attack begun with
 * the shell shut, or a rocket skill, opens the armour and starts a timer; when it runs out, the
 * armour shuts and the current action is dropped. The reduction and isOpenArmor are separate
 * state, and an attack clears the first before it sets the second.
 */
#include "enemies/e7/e7_play_animation.h"

#include "battle/enemy/far_attack_ai.h"
#include "battle/fighter/health.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "enemies/e7/e7_shots.h"
#include "enemies/enemy_kit.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr int kRocketeer = 0;
constexpr std::string_view kMixIdle = "mix_Idle", kMixClose = "mix_Close";
constexpr float kArmorShare = 0.9f, kTimeOpenArmor = 3;
constexpr std::string_view kArmor = "armor";

constexpr int kArrows = 4;
constexpr float kArrowInterval = 0.05f;
constexpr float kRecoil = 0.4f, kRecoilSeconds = 0.03f;

constexpr float kBlastRange = 2.3f, kBlastScale = 1.5f, kMiniBossBlastScale = 1.3f;
constexpr float kBlastFactor = 3, kBlastSelfShare = 0.9f, kBackOffSpeed = 1;
constexpr float kSlideMin = 1.5f, kSlideMax = 2.5f;

}  // namespace

E7_PlayAnimation::E7_PlayAnimation() : rangeDamage_(kBlastRange * (isMB ? kMiniBossBlastScale : 1)) {
    mix = "mix_rotate";
    mixTrack = subTrack;
    // The order matters: the rocket leaves from the first point, and the blast is centred between
    // the last two.
    for (const char* bone : {"p0", "p1", "p2", "p3"}) p_.emplace_back(*skeleAnim, bone, "enemies/e7/e7#loose");
    blastMark_ = AddForwardEffect(object, "enemies/e7/e7#blast_mark");
    // The mark takes its scale from the same value that CheckAttack tests, 2.3 or, for a mini
    // boss, 2.99.
    blastMark_->object.SetLocalScale(rangeDamage_);
    WarnFrom("p1");
}

void E7_PlayAnimation::ResetLife() {
    SetArmorOpen(false);
    EnemyController::ResetLife();
}

void E7_PlayAnimation::Update() {
    // A stun leaves the armour as it was but clears the tracks, and the shell must not look shut while hits go through.
    const bool isExposed = entity->decreaseDamage == 0 && !entity->isDeath;
    // The name check keeps the loop from restarting on each update.
    if (isExposed && skeleAnim->CurrentName(topTrack) != kMixIdle) PlayOn(topTrack, kMixIdle, true, 1);
}

void E7_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    // The reduction goes at the shot, but isOpenArmor stays as it was: OnComplete must still find
    // it false to know that this attack opens the shell.
    entity->decreaseDamage.Clear(kArmor);
    Sound("bow_shot");
    action.StartRoutine(NormalAttack());
}

Routine E7_PlayAnimation::NormalAttack() {
    for (int arrow = 0; arrow < kArrows; ++arrow) {
        const Vec2 point = p_[static_cast<size_t>(Rng().Int(0, static_cast<int>(p_.size())))].Fire();
        // Passing the arrow count as the divisor makes a full volley add up to one attack's
        // damage, a quarter for each arrow.
        Spawn<E7_Arrow>(EnemyObjType::E7_Arrow, point).OnInstance(*enemyInfor, {Forward(), 0}, isMB, kArrows);
        co_await Seconds{kArrowInterval};
    }
}

void E7_PlayAnimation::BeginSkill() {
    if (index != kRocketeer) {
        // The mini boss is not so careful, and may take his own blast with the shell open.
        if (isOpenArmor && !isMB) {
            SetArmorOpen(false);
            ClearTopTrackAnimation();
        }
        blastMark_->object.Show();
    }
    EnemyController::BeginSkill();
}

void E7_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::ATK) {
        index == kRocketeer ? IntanceTenLua() : Blast();
    } else if (event == EventNames::MOVE) {
        Lunge(-kBackOffSpeed);
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

void E7_PlayAnimation::IntanceTenLua() {
    Sound("rocket_launch");
    Spawn<E7_TenLua>(EnemyObjType::E7_TenLua, p_.front().Fire()).OnInstance(*enemyInfor);
    Recoil(kRecoil, kRecoilSeconds);
}

void E7_PlayAnimation::Blast() {
    const Vec2 center = (p_[2].Position() + p_[3].Position()) / 2.f;
    EnemyObjPooler::ins->GetObject(EnemyObjType::E7_TenLuaEXP, center)
        .SetLocalScale(kBlastScale * (isMB ? kMiniBossBlastScale : 1));
    blastMark_->Stop();
    CheckAttack();
    // The blast costs 0.9 of maximum health before any reduction, 90 out of 100, which is why
    // BeginSkill may shut the shell first.
    enemyInfor->TakenDamage(kBlastSelfShare * entity->status.maxHealth, 1, EffectType::None);
}

// No hit box is used: the blast reaches just the AI's current target, if there is one, and
// measures from the enemy's own position, not from the centre of the explosion.
void E7_PlayAnimation::CheckAttack() {
    const EnemyAI& brain = *enemyInfor->ai;
    IHealth* victim = brain.TargetHealth();
    if (victim && Distance(object.Position(), brain.TargetPosition()) < rangeDamage_) {
        victim->TakenDamage(kBlastFactor * Damage(), 1, EffectType::None);
    }
}

void E7_PlayAnimation::OnComplete(TrackEntry& entry) {
    // Decided before the base handler runs, so that nothing it changes can alter the answer. An
    // attack made while already open does not renew the timer; a rocket does.
    const bool opens = entry.Name() == attack ? !isOpenArmor : entry.Name() == skill && index == kRocketeer;
    EnemyController::OnComplete(entry);
    if (opens) OpenArmor();
}

void E7_PlayAnimation::SetArmorOpen(bool isOpen) {
    isOpenArmor = isOpen;
    entity->decreaseDamage.Set(kArmor, isOpen ? 0 : kArmorShare);
}

void E7_PlayAnimation::OpenArmor() {
    SetArmorOpen(true);
    // Without this, a timer left from an earlier opening would shut the shell before the new three
    // seconds were up.
    openTween_.Kill();
    openTween_ = DelayedCall(kTimeOpenArmor, [this] { OnCloseArmor(); });
}

void E7_PlayAnimation::OnCloseArmor() {
    const auto dropEverything = [this] {
        Interrupt();
        Halt();
        ClearTopTrackAnimation();
        PlayIdle();
    };
    // The reduction must be back before the closing animation plays, or Update would see an
    // exposed body and put mix_Idle on the same track.
    SetArmorOpen(false);
    dropEverything();
    Sound("e7_shell");
    // The callback copies dropEverything, a local that is gone by the time the animation
    // completes. Running it again clears the finished closing animation and returns to idle.
    PlayOn(topTrack, kMixClose, false, 1).onComplete = [=](TrackEntry&) { dropEverything(); };
}

void E7_PlayAnimation::ClearOnThrowAway() {
    EnemyController::ClearOnThrowAway();
    // Stops a pending close from acting on an enemy that has been put away.
    openTween_.Kill();
}

void E7_PlayAnimation::Interrupt() {
    EnemyController::Interrupt();
    // A skill cut short before its blast would otherwise leave the mark showing.
    blastMark_->object.Hide();
}

// The minus sign sends the body backwards, 1.5 to 2.5 away from where it faces.
float E7_PlayAnimation::DeathSlide() { return -Forward() * Rng().Range(kSlideMin, kSlideMax); }

void RegisterE7() {
    RegisterE7Shots();
    RegisterKit<E7_PlayAnimation, FarAttackAI>({.family = 7, .size = {0.8f, 1.5f}});
}

}  // namespace ember
