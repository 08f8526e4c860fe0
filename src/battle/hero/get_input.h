#pragma once

#include <optional>

#include "battle/hero/input_manager.h"
#include "engine/scene/component.h"

namespace ember {

class Player;
class PlayerPlayAnimation;

/// Turns the battle's buttons into a hero's actions, once a frame. The driver switches it off while the hero is
/// held. A kit with rules of its own overrides `GetInputInAndroid` or one of the smaller steps.
class GetInput : public Component {
public:
    // Found on the same object at creation.
    Ref<Player> player;
    Ref<PlayerPlayAnimation> anim;

    float timeToRunAnim = 0.05f;  ///< A walk begins at half speed for this long, so that a tap only turns.
    bool isNextFlip = false;      ///< A turn asked for during an action that allows it.

    void Flip();
    /// Turns toward the sign of `direction`; 0 does nothing.
    void Face(float direction);

    void OnCreate() override;
    void Update() override;

protected:
    /// The step: a second cast or a break-off that the driver opens, then the hero's ordinary actions.
    virtual void GetInputInAndroid();
    /// The press of a ready skill: starts its cool-down, unless the driver lists it as self-timed, and plays it.
    virtual void A_InputSkill(Skill skill);
    /// Whether the attack button is asking for a hit.
    virtual bool WantsAttack() const;
    /// Takes an attack press for the next hit of the combo. True while a hit that can chain is playing.
    virtual bool QueueCombo();

    static bool Pressed(BattleButton button) { return InputManager::Instance().WasPressed(button); }
    /// Its button went down in this frame, it is ready, and skills are not locked.
    bool WantsSkill(Skill skill) const;
    /// Ready, and skills are not locked. A kit whose skills go through a lock says so here.
    virtual bool CanUseSkill(Skill skill) const;
    /// Follows the move buttons at a share of the walking speed, without an animation; false if neither is held.
    /// For skills that let the hero walk.
    bool Steer(float speedShare);
    void UseSpellAndMastery();

private:
    /// A second cast, or a break-off of the running skill, that the driver opens.
    bool TakeSecondCast();
    bool TakeBreakOff();
    bool StartAction();
    /// Keeps the last skill pressed while the hero is busy, to play it once he is free.
    void KeepEarlySkill();
    /// Pressed now, or a little earlier while the hero was busy.
    bool IsAsked(Skill skill) const;
    void Walk();
    void StepForward(float speedShare);
    bool AttackInAir();
    void NoteTurn();
    void StartAttack();

    double earlyAttackUntil_ = 0;
    std::optional<Skill> earlySkill_;
    double earlySkillUntil_ = 0;
    float timeToRun_ = 0;
    float lastVelocity_x_ = 0;  // The sideways speed that an air attack has put aside.
};

}  // namespace ember
