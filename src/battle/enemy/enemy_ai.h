#pragma once

#include <bitset>

#include "battle/enemy/enemy_play_animation.h"
#include "battle/fighter/turret_type.h"

namespace ember {

class IHealth;

enum class EnemyAIState { None, Freeze, MoveToPlayer, MoveToAttackRange, Attack, MoveFarPlayer };
enum class EnemyAttackType { NormalAttack, SkillAttack, None };

/// Who keeps a brain from running. Each lets go by itself, and the brain runs once all have.
EMBER_ENUM(BrainHold, Reaction, Entrance, Roster)

/// An enemy's brain: each step it counts down its cool-downs, picks its next attack, and idles, walks or attacks
/// through the animation driver. In defense mode it also makes for the turrets (enemy_ai_defense.cpp).
class EnemyAI : public Component {
public:
    /// The chances, when it hangs about, of standing still and of walking right; the rest is for walking left.
    struct Loitering {
        float idle, forward;
    };

    /// The target: the hero on the field, or a decoy. Without one the brain waits.
    Ref<Object> p;

    // Its temper, set by the template.
    float minTimeNormalCD = 0.5f, maxTimeNormalCD = 1.2f;
    float timeSkillCD = 4;
    float percentSkill = 0.4f;
    float addPercentSkill = 0;  ///< Added after an attack that was not the skill.
    float far_MoveToPlayerPercent = 0.2f, see_MoveToPlayerPercent = 0.5f, na_MoveToAttackPercent = 0.7f;
    Loitering whenFar{0.7f, 0.15f}, whenSeen{0.5f, 0.25f}, whenInRange{0.7f, 0.1f}, whenNear{0.7f, 0.1f};
    float timeFreeze = 1;
    float timeMoveToATRange = 1;
    float timeMoveWithDirection1 = 0.6f;  ///< How often a walk toward the target turns to it again.

    /// Use this, never `SetEnabled`.
    void Hold(BrainHold holder, bool isHeld);
    bool IsHeldBy(BrainHold holder) const { return holds_[static_cast<size_t>(holder)]; }
    /// Forgets the life before and turns to the hero on the field.
    void ResetLife();

    void Flip();
    /// Turns toward that side: positive is right. A boss never turns.
    void Face(float direction);
    void FaceTarget();
    /// It has moved the enemy in this step.
    bool IsWalking() const { return walkedInFrame_ == World::Current().Frame(); }
    /// The whole width of its body is in the picture. What it fires from outside would come unseen.
    bool IsInView() const;
    /// A shooter, whose shots from outside the picture would come from nowhere.
    virtual bool HoldsUnseenShots() const { return false; }

    /// Where the target is, or without one where the enemy is.
    Vec2 TargetPosition() const { return p ? p->Position() : object.Position(); }
    /// The X that a normal attack is meant for: that of the turret it has locked on to, or else the target's.
    float AttackX() const;
    /// Null for a decoy, which cannot be hurt, and for a hero who has left the field.
    IHealth* TargetHealth() const;

    void OnCreate() override;
    void Update() override;

protected:
    /// Sets everything that a life starts from. The enemy's ranges are known by then.
    virtual void Init();
    virtual void CountDownTimer();
    virtual void GetAttackKind();
    /// Chooses the next state.
    virtual void Decide();
    virtual void GetStateOnNearPlayer();
    virtual void OnGetFreezeState(Loitering chances);

    virtual void OnFreezeState();
    virtual void OnMoveToPlayerState();
    virtual void OnMoveToAttackRangeState();
    virtual void OnAttackState();
    virtual void OnMoveFarPlayer() {}
    virtual void MoveToAttackRange();
    virtual void Attack();

    void RunState();
    /// One step's move along x, without turning or animating. It takes a fighter no further out past the field's edge,
    /// where the hero cannot follow, but one coming onto the field walks in.
    void Step(float velocity);
    /// The same, facing that way and running.
    void Run(float velocity);
    /// Whether a step that way would be kept from going further out.
    bool IsAtEdgeGoing(float direction) const;
    void Stand();
    float DistanceToTarget() const { return std::abs(distanceToPlayerX); }

    Ref<Enemy> enemy;
    Ref<EnemyPlayAnimation> anim;

    EnemyAIState state = EnemyAIState::None;
    EnemyAttackType nextAttackType = EnemyAttackType::NormalAttack;
    bool isChangeState = true;
    bool isCanAttack = false;
    bool isNextTurnCanUsingSkill = false;
    float distanceToPlayerX = 0;  ///< Positive when the target is to the right.

    float normalCDTimeCount = 0, timeSkillCDCount = 0;
    float timeFreezeCount = 0, timeMoveToATRangeCount = 0;
    float directionFreeze = 0;  ///< Of the loitering walk; 0 stands.
    float direcAT = 0;          ///< Of the approach, kept to its end; 0 until it has begun.

    // The inner edges of the two attack bands, and of both together, for judging the distance.
    float minCheckNormalAtRange = 0, minCheckSkillNormalRange = 0, minDistanceOnAttackRange = 0;

private:
    float MaxDistanceOnAttackRange() const;
    void GetStateInAttackRange();
    void ChaseOrLoiter(float chaseChance, Loitering chances);
    void KeepRunning();

    void OnDefenseMode();
    TurretType OwnTurret() const;
    void FightTheHero();
    void BesiegeTurret();
    /// Whether a shot at the turret that far off would be seen to come from it, or could not be.
    bool IsSeenBesieging(float toTurret) const;
    void MarchTo(float x);

    std::bitset<EnumCount<BrainHold>()> holds_;
    uint64_t walkedInFrame_ = 0;
    float nextRange_ = 0;  // The distance that an approach aims for.
    float timeMoveWithDirectionCount_ = 0;
    float attackRangeDefenseMode_ = 0;
    bool isLastAttackIsSkill_ = false;
    bool isTargetTurret_ = false;
};

}  // namespace ember
