#pragma once

#include "battle/hero/player_attack.h"
#include "battle/hero/player_play_animation.h"

namespace ember {

/// Yi, the swordsman. Q cuts every enemy within reach while nothing can touch him, W is a healing meditation, E a
/// flurry, and R a trance of greater damage and speed in which his animations give way to their twins.
class Yi_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeInUlt = 7;
    static constexpr float rangeSkill1 = 5;

    Ref<PlayerAttack> box;  ///< The sword, for both the combo and E.
    Ref<Object> calm;       ///< Shown during the meditation.
    Ref<Object> embers;     ///< Shown during the trance.
    bool isOnW = false;     ///< The meditation has lasted long enough to be broken off.

    Yi_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;

    /// Breaks the meditation off, starts its cool-down and stands him up.
    void TurnOffW();

private:
    void OnAnimationStart(std::string_view animation) override;
    void OnCompleteskill(std::string_view animation) override;
    void OnCompleteNormalAttack(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;

    void CutAllInReach();
    void EndDashStrike();
    Routine CountDownW();
    void EndMeditation();
    void EndTrance();

    RoutineHandle cdW_;
    Tween ultTween_;
    bool isUlt_ = false;
};

}  // namespace ember
