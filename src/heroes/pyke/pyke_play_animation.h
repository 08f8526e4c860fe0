#pragma once

#include "battle/hero/player_play_animation.h"

namespace ember {

class Pyke;

/// Pyke, the drowned harpooner. Q is held to charge a spear that flies further the longer it is held and drags
/// back those it hits; W hides him, dodging most hits while his grey health turns back into health; E dashes behind
/// a serpent that bites and stuns; R strikes all around him, and costs nothing when it kills.
class Pyke_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float maxPosQ = 7, minPosQ = 3;  ///< The longest and shortest throws.
    static constexpr float kFullHold = 1;             ///< Seconds of holding Q for the longest throw.
    static constexpr float timeInQ = 2;               ///< The longest hold, after the wind-up.
    static constexpr float timeSkill2 = 5;            ///< Of the camouflage.
    static constexpr float timeBWSpawn = 0.25f;       ///< Between the puffs of his trail in W.
    static constexpr float speedE = 9;
    static constexpr float kCamouflageSpeed = 1.5f;  ///< Of the walking speed.
    static constexpr float speedOnQ = 0.6f;          ///< Of the walking speed, while Q charges.

    Ref<Object> shootPoint;  ///< Where the spear leaves his hands.
    Ref<Pyke> pyke;

    bool isStartQ = false;        ///< Q is held.
    bool isOnSkill2 = false;      ///< The camouflage is on.
    bool isKillOnSkill4 = false;  ///< R's strike has killed.
    float posQ = 0;               ///< The charged throw.

    Pyke_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;

    /// Q's button is up, or the hold has lasted its longest: the throw.
    void EndQ();
    /// The length of a throw after a hold of that many seconds.
    static float ThrowFor(float holdSeconds);
    /// Walks him while Q charges, with the overlay, or stops the overlay.
    void PlayMixMove(bool isMoving);
    /// The camouflage ends early: a second press, or a hit he did not dodge.
    void EndSkill2();

    void OnCreate() override;

private:
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;
    std::optional<float> PushSpeed(std::string_view animation) const override;

    void OnInstanceSpear();
    void StartCamouflage();
    Routine Trail();
    void EndCamouflage();
    void EndSkill4();
    void StopCharge();

    double startTime_ = 0;
    bool isPlayMoveAnim_ = false;
    bool isOnSkill2_ = false;  // From the press to the end of the camouflage.
    bool isOnSkill4_ = false;
    Tween qTween_, moveTween_;
    RoutineHandle trail_;
};

}  // namespace ember
