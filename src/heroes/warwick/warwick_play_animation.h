#pragma once

#include "battle/hero/player_play_animation.h"
#include "heroes/warwick/warwick_boxes.h"

namespace ember {

/// Warwick, the burrower. Q is a biting lunge that steals life, W a claw mode of more speed and damage in which his
/// animations give way to their claw twins, E a guard that halves what he takes until its wave knocks enemies back,
/// and R an untouchable dash that drags all it meets and then drains them.
class Warwick_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float kGuardReduction = 0.5f;

    float timeOnSkill2 = 8;     ///< Claw mode, in real seconds.
    float speedOnQ = 4;         ///< Q's lunge, times his speed.
    float speedOnNormalAT = 1;  ///< The combo's lunges, times his speed.
    float addSpeed = 0.3f, addDmg = 0.4f;
    float timeMoveOnR = 0.3f;
    float rangeR = 4;
    float timeBWSpawn = 0.03f;  ///< Between the puffs of dust that the dash leaves.

    Ref<Warwick_Attack> at1, at2;
    Ref<Warwick_Skill1> skill1_Box;
    Ref<Warwick_Skill3> skill3_Box;
    Ref<Warwick_Skill4> skill4_Box;
    Ref<Object> clawAura;  ///< Shown while claw mode lasts.

    Warwick_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    void PlayIdle() override;
    void PlayMove() override;
    void PlayJump(int jumpDirection) override;

    /// The wave has gathered: the guard ends, and he howls if he is free to.
    void PlaySkill3_2();

    bool IsClawMode() const { return isOnSkill2_; }

private:
    void OnCreate() override;
    std::optional<float> PushSpeed(std::string_view animation) const override;
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;

    void StartClawMode();
    void EndClawMode();
    void PutOnClaws();
    void EndGuard();
    void StartDash();
    Routine MoveOnR(float targetX);
    void EndDash();
    void EndDashFlags();

    Tween skill2Tween_;
    RoutineHandle skill4Routine_;
    bool isOnSkill2_ = false;
    bool isDashing_ = false;
    bool isClawDash_ = false;  // R began in claw mode, and ends as it began.
};

}  // namespace ember
