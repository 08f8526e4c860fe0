#pragma once

#include "battle/hero/player_play_animation.h"
#include "heroes/yasuo/yasuo_attack.h"

namespace ember {

/// Yasuo, the swordsman of the wind. Q is a stab that gains a stack on a hit, and with two a tornado that knocks up
/// all it passes; W a wall of wind against enemy shots; E a short dash, which Q turns into a circling slash; R, only
/// while an enemy is in the air, holds every airborne enemy high up and cuts them, with him beneath.
class Yasuo_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float distanceE = 3;  ///< E's length.
    static constexpr float moveSpeed = 5;  ///< E's progress per second.
    static constexpr float kEdge = 0.5f;   ///< E ends at least this far inside the field.
    static constexpr float kHoldSeconds = 1.5f;
    /// How far below the top of the view R holds the enemies' feet: room for their bodies and the juggle's hops.
    static constexpr float kHeldHigh = 2.3f, kHeldLow = 2.8f;

    Ref<Object> shootPoint;  ///< Where the tornado and the wall start.
    Ref<Object> gale;        ///< Shown while two stacks are ready.
    Ref<Yasuo_Attack> normalBox, skill3_1Box, skill3_2Box;

    int qCount = 0;         ///< Q's stacks, 0 to 2.
    bool isE = false;       ///< The dash runs.
    bool isEQ = false;      ///< Q was pressed during the dash.
    bool isHitOnQ = false;  ///< The running stab or slash may still gain a stack.
    bool isThrown = false;  ///< Two stacks are ready, and the slash knocks up.

    Yasuo_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;

    /// Gains a stack, once for each stab or slash.
    void SetHitOnQ();
    /// Some enemy is in the air.
    bool CheckCanUlt() const;
    /// R waits for an enemy in the air.
    bool CanPlaySkill(Skill skill) const override { return skill != Skill::R || CheckCanUlt(); }

private:
    void OnAnimationStart(std::string_view animation) override;
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;

    void MoveOnE();
    void EndDash();
    void ShowStacks();
    void HideStacks();
    /// Hides the sign of two stacks, which stay ready.
    void HideOverlay();
    void StrikeAirborne();
    void InstanceWindWall();
    void InstanceTornado();

    Tween moveECoroutine_;
};

}  // namespace ember
