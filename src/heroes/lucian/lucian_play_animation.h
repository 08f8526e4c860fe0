#pragma once

#include "battle/hero/player_play_animation.h"

namespace ember {

/// Lucian, the gunslinger: every hit he deals is a shot. Q is a lunge with a point-blank blast, W a slow comet that
/// bursts on the first enemy, E a dash in three steps and R a barrage he fires while stepping back. After each skill
/// he fires one more shot, the follow-up.
class Lucian_PlayerPlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeInUlt = 2.4f;          ///< The barrage's length.
    static constexpr float betweenShootUlt = 0.085f;  ///< Between two of its shots.

    Ref<Object> shootPoint;  ///< The muzzle, where every shot starts.

    Lucian_PlayerPlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    void PlayIdle() override;

    /// The barrage is running.
    bool IsUlt() const { return isUlt_; }
    /// Shows whether he walks during the barrage: its legs step only while he does.
    void SetStepping(bool isStepping);

private:
    void OnCompleteskill(std::string_view animation) override;
    void OnCompleteNormalAttack(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;

    void InstanceNormalMissle();
    void InstanceMissleUlt(int count);
    Routine CountDownUltimate();
    /// The R stance, at the press and again whenever a stun or a throw has let go of him during the barrage.
    void PlayBarrageStance();
    void EndBarrage();
    /// One more shot on the top track, after a skill.
    void StartFollowUp(bool turnFirst);

    RoutineHandle countDownUlt_;
    bool isUlt_ = false;
    bool isPassive_ = false;   // The follow-up shot is playing.
    bool isATSkill2_ = false;  // W's comet is still to leave in this cast.
};

}  // namespace ember
