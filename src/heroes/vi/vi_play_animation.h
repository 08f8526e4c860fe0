#pragma once

#include "battle/hero/player_play_animation.h"
#include "heroes/vi/vi_attack.h"

namespace ember {

/// Vi, the bell-founder, hits with her fists alone: a combo of three lunging punches, a dash punch charged while Q is
/// held (Q), a spell of heavier and quicker punches (W), a hammer blow (E) and a leap with two ground slams (R).
class Vi_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeInQ = 1.5f;                ///< The longest charge.
    static constexpr float timeInW = 3.5f;                ///< Of real time, pauses and the bench included.
    static constexpr float speedOnNormalAttack = 5;       ///< The punches' lunge.
    static constexpr float speedOnWAttack = 8;            ///< Their lunge during W.
    static constexpr float kWFirstPunchTimeScale = 1.2f;  ///< W hurries the combo's first punch.
    static constexpr float speedOnQ = 4;                  ///< Of the dash punch.

    /// How fast the dash punch's flight plays after a charge of that many seconds: a tap flies short, a full
    /// charge far.
    static float DashTimeScale(float heldSeconds);

    Ref<Vi_Attack> nBox, qBox, eBox, rBox;  ///< The combo's, Q's, E's and R's.
    Ref<Object> qFx;                        ///< Shown while Q charges.
    Ref<Object> wFx;                        ///< Shown while W lasts.

    Vi_PlayAnimation();

    void PlayNormalAttack() override;
    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;

    /// Q is charging: the input only walks her and waits for the button to let go.
    bool IsCharging() const { return isStartQ_; }
    /// Lets the charged punch go.
    void EndQ();
    /// Her legs walk under the charge, or stop.
    void SetWalking(bool isWalking);
    bool IsOnW() const { return isOnW_; }

private:
    std::optional<float> PushSpeed(std::string_view animation) const override;
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;

    void StopCharging();
    void EndW();

    Tween qTween_;          // The charge's limit.
    Tween wTween_;          // W's end, on the driver: it outlasts the bench.
    double startTime_ = 0;  // Of the charge.
    float percentQ_ = 1;    // The flight's time scale, set as the charge is let go.
    bool isStartQ_ = false;
    bool isOnW_ = false;
    bool isUp_ = false;  // R's leap is still to come.
};

}  // namespace ember
