#pragma once

#include "battle/hero/player_attack.h"
#include "battle/hero/player_play_animation.h"

namespace ember {

/// Leona, the sun knight. Q is a stunning shield dash, W a guard that ends in a blast, E a dash in three strikes and
/// R a pillar of light on the nearest enemy. Every skill marks its victims for her sword.
class Leona_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeW = 3;
    static constexpr float kGuardReduction = 0.3f;

    Ref<Object> shootPoint;       ///< The centre of the blast.
    Ref<PlayerAttack> skill3Box;  ///< Serves both E and the combo's last hit.

    Leona_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    void PlayIdle() override;

private:
    /// Ends W's opening: the guard is up, and she is free to act under it.
    void OnSkill2Change();
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;

    Routine CountDownW();
    void PlayBlast();

    RoutineHandle wCoroutine_;
    bool isOnSkill2 = false;        // W's opening is playing, and Q or E may break it off.
    bool isUsingSkill3_3_ = false;  // E is past its first step.
    bool isBoomSkill2_ = false;     // The blast is waiting for her next free moment.
};

}  // namespace ember
