/*
 * Drives a hero's skeleton and body, and keeps his status in step with what the skeleton reports.
 * The Play methods start an animation; OnStart then sets the flags of the new action, OnEvent
 * handles pushes, sounds and combo links, and OnComplete chooses what follows. Reports are first
 * turned back into plain names, because a twin animation may be playing in place of the one asked
 * for. Leave clears what an action has left behind, and Return gives the control back.
 */
#include "battle/hero/player_play_animation.h"

#include <algorithm>

#include "battle/fighter/contacts.h"
#include "battle/fighter/show_effect.h"
#include "battle/hero/count_down_skill.h"
#include "battle/hero/get_input.h"
#include "core/events/event_names.h"
#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "core/save/game_manager.h"
#include "core/screen/hero_skins.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/anim/rig.h"
#include "engine/physics/queries.h"

namespace ember {
namespace {

constexpr float kLandingTimeScale = 3;
constexpr float kDustHeight = 0.7f;
constexpr std::string_view kEffectEvent = "fx:";
constexpr float kStandOff = 0.7f;  // How near to an enemy the combo's lunges go.

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

void PlayerPlayAnimation::OnCreate() {
    EntityPlayAnimation::OnCreate();
    playerInfor = object.Get<Player>();
    answers_.Check(
        skeleAnim->GetRig(), [this](auto animation, auto event) { return IsSharedEvent(animation, event); },
        [this](std::string_view animation) { return PlainName(animation); });
}

bool PlayerPlayAnimation::IsSharedEvent(std::string_view animation, std::string_view event) const {
    // Keep this in step with OnEvent. Attack and call events are shared only on combo hits, since
    // OnEvent handles them itself only when the hit number is above 0.
    const bool isOfCombo = ComboHit(animation) > 0 && (event == EventNames::ATTACK || event == EventNames::CALL);
    return isOfCombo || event == EventNames::MOVE || event == EventNames::MOVE_END || event == EventNames::MOVE_END2 ||
           event.starts_with(kEffectEvent);
}

void PlayerPlayAnimation::OnEnable() { skeleAnim->SetSkin(kHeroSkins.at(GameManager::ins->colorCharacter)); }

// Names

TrackEntry& PlayerPlayAnimation::PlayOn(int track, std::string_view animation, bool loop, float timeScale) {
    // Callers pass plain names, and the twin is put in here at the last moment. A name without a
    // twin plays unchanged.
    if (useTwins) {
        const auto found = std::ranges::find(twins, animation, &Twin::plain);
        if (found != twins.end()) animation = found->twin;
    }
    return EntityPlayAnimation::PlayOn(track, animation, loop, timeScale);
}

std::string_view PlayerPlayAnimation::PlainName(std::string_view played) const {
    // Does not ask useTwins, so a twin that is still playing is recognised after the flag has
    // changed.
    const auto found = std::ranges::find(twins, played, &Twin::twin);
    return found == twins.end() ? played : found->plain;
}

int PlayerPlayAnimation::ComboHit(std::string_view animation) const {
    return animation == attack1 ? 1 : animation == attack2 ? 2 : animation == attack3 ? 3 : 0;
}

bool PlayerPlayAnimation::IsJump(std::string_view animation) const {
    return animation == jump1 || animation == jump2 || animation == jump3;
}

bool PlayerPlayAnimation::IsSkill(std::string_view animation) const {
    // A skill is whatever remains once the shared, jump and combo names are taken out. Another
    // animation that is no skill has to be excluded here, or its end would run OnCompleteskill.
    const std::array<std::string_view, 6> shared{"", idleAnim, moveName, getHitAnim, stunAnim, dieAnim};
    return !Contains(shared, animation) && !IsJump(animation) && ComboHit(animation) == 0;
}

// Actions

void PlayerPlayAnimation::PlaySkill(Skill skill) {
    switch (skill) {
        case Skill::Q: return PlaySkill1();
        case Skill::W: return PlaySkill2();
        case Skill::E: return PlaySkill3();
        case Skill::R: return PlaySkill4();
    }
}

bool PlayerPlayAnimation::IsSelfTimed(Skill skill) const { return Contains(selfTimedSkills, skill); }

bool PlayerPlayAnimation::TryDashSkill(Skill skill) {
    // Refuses before SetUseSkill is reached, so a locked hero's attempt is not counted as a use.
    if (GetStatus().isLockMove) return false;
    CountDownSkill::Ins->SetUseSkill(skill);
    return true;
}

void PlayerPlayAnimation::PlayIdle() {
    // The feet have no friction, so a push whose "move-end" was cut off would never stop.
    if (GetStatus().isGrounded) rb->SetVelocity({0, rb->Velocity().y});
    EntityPlayAnimation::PlayIdle();
}

void PlayerPlayAnimation::PlayNormalAttack() { Play(attack1, speedScaler * speed); }

void PlayerPlayAnimation::PlayMove() { Loop(moveName, moveTimeScale); }

void PlayerPlayAnimation::PlayJump(int jumpDirection) {
    // Kept until jump1 completes, when OnCompleteJump needs it for the leap.
    direction = jumpDirection;
    Play(jump1, speed * jumpTimeScale);
    if (hasJumpSound) AudioManager::instance->PlayAudio(AudioType::JumpSFX);
    if (hasJumpDust) ShowDash();
}

void PlayerPlayAnimation::CheckSwap() {
    GetInput& input = *playerInfor->input;
    // The facing comes from the move state as it is now, so a flip noted earlier is dropped.
    input.isNextFlip = false;
    input.Face(InputManager::Instance().MoveDirection());
}

void PlayerPlayAnimation::ShowDash(float scaler) {
    Object& dust = EffectPooler::ins->GetObject(EffectType::DashFX, {object.Position().x, Resolution::Ins->groundY});
    // Facing also mirrors the dust: a facing of -1 with a scaler of 2 gives a scale of (-2, 1.4).
    dust.SetLocalScale(Vec2{entity->Facing(), kDustHeight} * scaler);
}

Object& PlayerPlayAnimation::ShowKitEffect(std::string_view effect, Vec2 position) const {
    // The rig's name is part of the key, so two rigs can use the same effect name for different
    // effects.
    return ShowEffect(skeleAnim->GetRig().name + '#' + std::string(effect), position, entity->Facing());
}

void PlayerPlayAnimation::Dash(float unitsPerSecond) {
    if (!GetStatus().isLockMove) rb->SetVelocity({unitsPerSecond * entity->Facing(), 0});
}

// Fighters pass through one another, so unchecked a combo would carry the hero past the enemy he is hitting.
void PlayerPlayAnimation::LateUpdate() {
    const Vec2 ahead{entity->Facing(), 0};
    // A product of zero or less means he stands or moves against his facing, and then no ray is
    // cast. Facing -1 with a speed of -3 gives 3, so that lunge is checked.
    if (rb->Velocity().x * ahead.x <= 0 || ComboHit(MainAnimation()) == 0) return;
    if (Raycast(playerInfor->GetHitPoint(), ahead, kStandOff, Layers::kEnemy)) rb->SetVelocity({0, rb->Velocity().y});
}

// What the skeleton reports

void PlayerPlayAnimation::OnStart(TrackEntry& entry) {
    const std::string_view animation = PlainName(entry.Name());
    // Other tracks must not touch the action flags. PlayGetHit, for one, uses the background
    // track, and noting it as an action would cut the combo.
    if (entry.Track() == mainTrack) NoteAction(animation);
    OnAnimationStart(animation);
}

void PlayerPlayAnimation::NoteAction(std::string_view animation) {
    Status& status = GetStatus();
    if (animation == moveName) {
        SetMoving(true);
    } else if (animation != idleAnim) {
        // Jumps and combo hits count as using a skill here, although IsSkill leaves them out.
        SetUsingSkill(true);
    }

    const int hit = ComboHit(animation);
    // A jump cut short before it rises leaves the hero standing, with no landing to come.
    if (status.isReadyJump && animation != jump1 && status.isGrounded) status.isJump = false;
    // Written only after the test above, which needs the value left by the previous animation.
    status.isReadyJump = animation == jump1;
    status.isDuringAttack1 = hit == 1;
    status.isDuringAttack2 = hit == 2;
    status.isNextAttack2 = false;
    // Only the second hit inherits a queued press; anything else has cut the combo.
    status.isNextAttack3 = status.isNextAttack3 && hit == 2;
    playerInfor->isCanMoveOnSkill = hit > 0 || Contains(turnAnimations, animation);
}

void PlayerPlayAnimation::OnEvent(TrackEntry& entry, const std::string& event) {
    const std::string_view animation = PlainName(entry.Name());
    const int hit = ComboHit(animation);
    if (event == EventNames::MOVE) {
        // An animation without a push speed leaves the velocity as it is.
        if (const auto push = PushSpeed(animation)) Dash(*push);
    } else if (event == EventNames::MOVE_END || event == EventNames::MOVE_END2) {
        rb->SetVelocity({0, 0});
    } else if (event == EventNames::ATTACK && hit > 0 && hit <= std::ssize(attackSounds)) {
        // There may be fewer sounds than hits: with two sounds, hits 1 and 2 read indices 0 and 1,
        // and hit 3 is silent.
        AudioManager::instance->PlayAudio(attackSounds[hit - 1]);
    } else if (event == EventNames::CALL && hit > 0) {
        ChainCombo(hit);
    } else if (event.starts_with(kEffectEvent)) {
        // The text after the prefix names the effect, so fx:spark shows spark at the hero's
        // position.
        ShowKitEffect(event.substr(kEffectEvent.size()), object.Position());
    }
    // Raised after the shared handling, so an answer finds a push already applied and may change
    // it.
    answers_.Raise(animation, event);
}

std::optional<float> PlayerPlayAnimation::PushSpeed(std::string_view animation) const {
    return Contains(dashAnimations, animation) ? GetStatus().moveOnSkill : GetStatus().moveSpeed;
}

void PlayerPlayAnimation::ChainCombo(int hit) {
    Status& status = GetStatus();
    // Hit 1 looks for a press queued for the second attack and hit 2 for the third. After hit 3
    // nothing can follow.
    const bool isQueued = hit == 1 ? status.isNextAttack2 : hit == 2 && status.isNextAttack3;
    // Both flags fall even when nothing is queued, so the rest of the swing no longer counts as
    // part of the attack. If the second hit follows, NoteAction sets its flag again.
    status.isDuringAttack1 = status.isDuringAttack2 = false;
    if (!isQueued) return;
    // The turn comes before the next hit starts, so that its push goes the new way.
    CheckSwap();
    Play(hit == 1 ? attack2 : attack3);
}

void PlayerPlayAnimation::OnComplete(TrackEntry& entry) {
    const std::string_view animation = PlainName(entry.Name());
    if (ComboHit(animation) > 0) return OnCompleteNormalAttack(animation);
    if (IsJump(animation)) return OnCompleteJump(animation);
    if (!IsSkill(animation)) return;
    OnCompleteskill(animation);
    // OnCompleteskill may have started something else. Idle follows only if this same entry is
    // still on the main track and does not loop.
    if (skeleAnim->Current(mainTrack) == &entry && !entry.Loops()) PlayIdle();
}

void PlayerPlayAnimation::OnCompleteNormalAttack(std::string_view /*animation*/) {
    Status& status = GetStatus();
    status.isEndOfAttackJump = true;
    // The attack in the air is spent, and the next take-off in OnCompleteJump grants it again.
    status.isCanAttackInJump = false;
    if (status.isAttackOnJump) {
        // Landing clears isAttackOnJump, so while it is set he is still in the air and goes back
        // to the airborne pose.
        Play(jump2, 1);
    } else {
        PlayIdle();
    }
}

void PlayerPlayAnimation::OnCompleteJump(std::string_view animation) {
    Status& status = GetStatus();
    if (animation == jump1) {
        status.isCanAttackInJump = true;
        // Must be false before jump2 starts, or NoteAction would take this for a jump cut short
        // and clear isJump. OnCollisionEnter also needs it to recognise the landing.
        status.isGrounded = false;
        // With a jumpMoveSpeed of 0.5, a direction of -1 and a jumpForce of 10, the velocity is
        // (-5, 10).
        rb->SetVelocity(Vec2{status.jumpMoveSpeed * direction, 1} * status.jumpForce);
        // The end of jump2 has no branch here; ChangeStateOnGrounded moves him on to jump3.
        Play(jump2, 1);
    } else if (animation == jump3) {
        PlayIdle();
    }
}

void PlayerPlayAnimation::OnCollisionEnter(Collider& other) {
    // The ground is also met anew on entering the field and after a skill's hop, and those are no landings.
    if (other.object.tag == Tags::GROUND && !GetStatus().isGrounded) ChangeStateOnGrounded();
}

void PlayerPlayAnimation::ChangeStateOnGrounded() {
    Status& status = GetStatus();
    status.isJump = status.isCanAttackInJump = status.isAttackOnJump = status.isEndOfAttackJump = false;
    status.isGrounded = true;
    rb->SetGravityScale(kHeroGravity);
    AudioManager::instance->PlayAudio("land");
    // A hold or a skill plays on through the landing. A combo hit in the air is neither, so jump3
    // cuts it short.
    if (!IsHeld() && !IsSkill(MainAnimation())) Play(jump3, kLandingTimeScale);
}

// Reactions

void PlayerPlayAnimation::OnControlChanged(bool inControl) { playerInfor->input->SetEnabled(inControl); }

void PlayerPlayAnimation::ClearOnThrowAway() {
    // The timers go first, so no step of the skill is left to fire after CancelSkill.
    skillTimers.CancelTimers();
    CancelSkill();
    EntityPlayAnimation::ClearOnThrowAway();

    Status& status = GetStatus();
    status.isJump = status.isReadyJump = false;
    status.isCanAttackInJump = status.isAttackOnJump = status.isEndOfAttackJump = false;
    rb->SetGravityScale(kHeroGravity);
    // Leave also comes through here, and the body of a hero who is not being thrown is then handed
    // back to physics.
    SetKinematic(entity->isThrownAway);
}

float PlayerPlayAnimation::LandingHeight() const { return Resolution::Ins->groundY; }

void PlayerPlayAnimation::PlayGetHit(float time) {
    if (entity->isDeath) return;
    GetStatus().isAlpha = true;
    PlayOn(backgroundTrack, getHitAnim, true, 1);
    // A new hit restarts the time. After hits of 0.5 seconds at 0 and 0.3, the reaction ends at
    // 0.8; the first timer would have ended it at 0.5.
    getHitCt_.Kill();
    getHitCt_ = Invoke(time, [this] { EndGetHit(); });
}

void PlayerPlayAnimation::EndGetHit() {
    getHitCt_.Kill();
    GetStatus().isAlpha = false;
    skeleAnim->ClearTrack(backgroundTrack);
}

void PlayerPlayAnimation::PlayDie() {
    EndGetHit();
    EntityPlayAnimation::PlayDie();
    EndLastingSkills();
    // Player::Dead goes on to move the fallen hero with MoveTo, so physics must not steer the body
    // as well.
    SetKinematic(true);
    Play(dieAnim, 1);
}

void PlayerPlayAnimation::EndLastingSkills() {
    // Kept apart from skillTimers: a throw cancels those through ClearOnThrowAway but leaves these
    // running, while death and leaving end both kinds of effect.
    lastingTimers.CancelTimers();
    EndLasting();
}

void PlayerPlayAnimation::Leave() {
    EndGetHit();
    // Used here for its resets: the running skill, the jump flags and the gravity, so that he does
    // not come back with an action half done.
    ClearOnThrowAway();
    EndLastingSkills();
    OnLeave();
    PlayIdle();
    OnControlChanged(false);
}

void PlayerPlayAnimation::Return() {
    PlayIdle();
    OnControlChanged(true);
    // Runs with the idle animation started and the control already given.
    OnReturn();
}

}  // namespace ember
