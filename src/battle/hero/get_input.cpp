/*
 * Reads the buttons in each frame in which time passes and hands the driver an attack, a skill, a
 * jump or a walk. Second casts and break-offs come first and end the step. After them a free hero
 * may act or walk, while a busy one has his skill press kept for a short time. Air attacks, the
 * combo, turns, the spell and the mastery follow. The steps work on the player's status flags, so
 * their order decides which action gets a press.
 */
#include "battle/hero/get_input.h"

#include "battle/hero/count_down_skill.h"
#include "battle/hero/player.h"
#include "battle/hero/player_play_animation.h"

namespace ember {
namespace {

constexpr float kSlowStartShare = 0.5f;
// An attack or a skill pressed this long before the hero is free still counts. A skill waits longer, as the last hit
// of a combo and many skills outlast a fifth of a second.
constexpr float kEarlyAttackSeconds = 0.2f, kEarlySkillSeconds = 0.5f;

int MoveDirection() { return InputManager::Instance().MoveDirection(); }

}  // namespace

void GetInput::OnCreate() {
    player = object.Get<Player>();
    anim = object.Get<PlayerPlayAnimation>();
}

void GetInput::Update() {
    if (DeltaTime() > 0) GetInputInAndroid();
}

void GetInput::Flip() { object.SetScaleX(-object.LocalScale().x); }

void GetInput::Face(float direction) {
    if (direction * player->Facing() < 0) Flip();
}

void GetInput::GetInputInAndroid() {
    if (TakeSecondCast() || TakeBreakOff()) return;
    Status& status = player->status;
    if (!status.isUsingSkill) {
        if (StartAction()) return;
        Walk();
    } else {
        KeepEarlySkill();
    }
    // Tested whether or not a skill owns the hero, since an air attack must also be brought to its
    // end here. The wind-up is left out.
    if (status.isJump && !status.isReadyJump && AttackInAir()) return;

    if (const int direction = MoveDirection(); status.isReadyJump && direction != 0) {
        Face(direction);
        anim->direction = direction;
    }
    // While a hit that can chain is playing, the combo takes the press and the step ends, so the
    // press is not kept as an early attack as well. The spell and mastery buttons are not read in
    // that time.
    if (QueueCombo()) return;
    if (Pressed(BattleButton::A)) earlyAttackUntil_ = GameTime() + kEarlyAttackSeconds;
    NoteTurn();
    UseSpellAndMastery();
}

bool GetInput::TakeSecondCast() {
    for (const auto& second : anim->secondCasts) {
        if (!Pressed(ButtonOf(second.skill)) || !second.isOpen()) continue;
        second.cast();
        return true;
    }
    return false;
}

bool GetInput::TakeBreakOff() {
    for (const auto& breakOff : anim->breakOffs) {
        if (!breakOff.isOpen()) continue;
        for (const Skill skill : breakOff.skills) {
            if (!IsAsked(skill) || !CanUseSkill(skill)) continue;
            // The kept press is cleared and the running skill ended before the new one starts. The
            // other way round, `end` would run with the new skill already begun.
            earlySkill_.reset();
            breakOff.end();
            A_InputSkill(skill);
            return true;
        }
    }
    return false;
}

bool GetInput::IsAsked(Skill skill) const {
    // A skill pressed at 10.0 while the hero is busy plays if he is free and it is ready at 10.3,
    // but is forgotten at 10.5.
    return Pressed(ButtonOf(skill)) || (earlySkill_ == skill && GameTime() < earlySkillUntil_);
}

bool GetInput::StartAction() {
    // The attack goes before the skills when both are asked for in one frame.
    if (WantsAttack()) {
        StartAttack();
        return true;
    }
    for (const Skill skill : kSkills) {
        if (!IsAsked(skill) || !CanUseSkill(skill)) continue;
        earlySkill_.reset();
        A_InputSkill(skill);
        return true;
    }
    return false;
}

void GetInput::KeepEarlySkill() {
    for (const Skill skill : kSkills) {
        if (!Pressed(ButtonOf(skill))) continue;
        // Readiness is not asked here, so a skill still cooling down is kept too; `CanUseSkill`
        // decides when its turn comes. Of several pressed in one frame, the last in `kSkills`
        // stays.
        earlySkill_ = skill;
        earlySkillUntil_ = GameTime() + kEarlySkillSeconds;
    }
}

bool GetInput::WantsAttack() const { return Pressed(BattleButton::A) || GameTime() < earlyAttackUntil_; }

void GetInput::StartAttack() {
    // Uses up the kept press, which could otherwise ask for another hit until its time ran out.
    earlyAttackUntil_ = 0;
    anim->PlayNormalAttack();
}

bool GetInput::WantsSkill(Skill skill) const { return Pressed(ButtonOf(skill)) && CanUseSkill(skill); }

bool GetInput::CanUseSkill(Skill skill) const {
    return !player->status.isLockSkill && CountDownSkill::Ins->IsCanUseSkill(skill) && anim->CanPlaySkill(skill);
}

void GetInput::A_InputSkill(Skill skill) {
    // Starting sets the wait back to full, so it comes before `PlaySkill`: a change the driver
    // made to the wait there would otherwise be overwritten.
    if (!anim->IsSelfTimed(skill)) CountDownSkill::Ins->SetUseSkill(skill);
    anim->PlaySkill(skill);
}

void GetInput::Walk() {
    Status& status = player->status;
    const int direction = MoveDirection();
    if (direction != 0) {
        const AxisType axis = InputManager::Instance().Axis();
        const bool isNewPress = axis == AxisType::LeftDown || axis == AxisType::RightDown;
        Face(direction);
        // A new press starts the count again. Held on at 0.02 seconds a frame, it grows to 0.02,
        // 0.04 and 0.06, and the third of these passes the default limit of 0.05.
        timeToRun_ = isNewPress ? 0 : timeToRun_ + DeltaTime();
        status.isMoving = true;
    } else if (status.isMoving) {
        timeToRun_ = 0;
        anim->PlayIdleAfterMove();
    }

    if (Pressed(BattleButton::Up) && status.isGrounded && !status.isLockMove) {
        status.isJump = true;
        anim->PlayJump(direction);
        if (direction != 0) StepForward(1);
    } else if (direction != 0) {
        const bool isRunning = timeToRun_ >= timeToRunAnim;
        if (isRunning && !status.isPlayMoveAnim) anim->PlayMove();
        StepForward(isRunning ? 1 : kSlowStartShare);
    }
}

void GetInput::StepForward(float speedShare) {
    // Moves the way the hero faces, so callers turn him first.
    object.Move({player->status.moveSpeed * speedShare * DeltaTime() * player->Facing(), 0});
}

bool GetInput::Steer(float speedShare) {
    const int direction = MoveDirection();
    if (direction == 0) return false;
    Face(direction);
    StepForward(speedShare);
    return true;
}

bool GetInput::AttackInAir() {
    Status& status = player->status;
    Body& body = *anim->rb;
    if (status.isCanAttackInJump && WantsAttack()) {
        // Put aside before the body is stopped, as the hero hangs still without gravity during the
        // attack.
        lastVelocity_x_ = body.Velocity().x;
        body.SetGravityScale(0);
        body.SetVelocity({0, 0});
        // Clearing `isCanAttackInJump` bars another air attack until it is set again.
        status.isEndOfAttackJump = status.isCanAttackInJump = false;
        status.isAttackOnJump = true;
        StartAttack();
        return true;
    }
    if (status.isAttackOnJump && status.isEndOfAttackJump) {
        status.isAttackOnJump = false;
        body.SetGravityScale(kHeroGravity);
        // The sideways speed comes back, but the fall starts anew from rest.
        body.SetVelocity({lastVelocity_x_, 0});
    }
    return false;
}

bool GetInput::QueueCombo() {
    Status& status = player->status;
    if (!status.isDuringAttack1 && !status.isDuringAttack2) return false;
    // During the first hit, one press queues the second hit and a further press the third. During
    // the second hit, a press queues the third.
    if (WantsAttack()) {
        (status.isDuringAttack1 && !status.isNextAttack2 ? status.isNextAttack2 : status.isNextAttack3) = true;
    }
    return true;
}

void GetInput::NoteTurn() {
    const int direction = MoveDirection();
    if (direction == 0 || !player->status.isUsingSkill || !player->isCanMoveOnSkill) return;
    // Asking for the side he already faces takes back a turn noted earlier; letting go of the
    // buttons leaves it noted.
    isNextFlip = direction != player->Facing();
}

void GetInput::UseSpellAndMastery() {
    if (Pressed(BattleButton::Spell)) CountDownSkill::Ins->PlaySpell();
    if (Pressed(BattleButton::Expert)) CountDownSkill::Ins->PlayExpert();
}

}  // namespace ember
