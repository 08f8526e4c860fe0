#pragma once

#include "battle/hero/player_play_animation.h"

namespace ember {

/// Ashe, the archer: all her damage flies. Q makes her arrows pierce for a while, W is a leap with three volleys from
/// the air, E sends a bird that rains arrows, and R a great arrow that freezes.
class Ashe_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeOnQ = 5;

    Ref<Object> normalPoint;  ///< On the bow: where all she shoots starts, and the way it is aimed.
    Ref<Object> frost;        ///< Shown during Q.

    Ashe_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;

private:
    std::optional<float> PushSpeed(std::string_view animation) const override;
    void EndLasting() override { EndQ(); }

    void ShootCombo(int hit);
    void LeapOrDive();
    Routine ShootVolleys();
    void EndQ();

    // Q and the volleys outlast a stun, so they are on `lastingTimers`.
    Tween qTimer_;
    RoutineHandle skill2Coroutine_;
    bool isUsingQ_ = false;
    int moveWCount_ = 0;  // 1 between W's leap and its dive.
};

}  // namespace ember
