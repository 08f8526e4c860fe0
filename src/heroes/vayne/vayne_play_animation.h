#pragma once

#include "battle/hero/player_play_animation.h"

namespace ember {

/// Vayne, the huntress: every hit she deals is an arrow, and each arrow adds a stack to her mark. Q is a dash with a
/// shot, W a stealth that leaves a running decoy for the enemies to chase and makes her next arrow stronger, E an
/// arrow that knocks the first enemy back and stuns those behind, and R a mode of greater damage in which her attack
/// is one repeatable shot and her Q a blink.
class VaynePlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeInUlt = 8;  ///< From the end of R's cast.
    static constexpr float timeInW = 1.5f;
    static constexpr float speedInQ = 9;
    static constexpr float blinkDistance = 2;
    static constexpr float speedNormalAttack = 1.5f;  ///< Of R's empowered shot.
    static constexpr float stealthAlpha = 0.4f;

    Ref<Object> shootPoint;  ///< On the bow: where every arrow starts.
    Ref<Object> moonlight;   ///< Worn during R.

    bool isOnUlt = false;
    bool isOnW = false;
    bool isNextAttackAddDamage = false;  ///< The next arrow, of any kind, carries W's bonus.
    bool isDuringNormalAT = false;       ///< An empowered shot is playing and may still be followed.
    bool isNextNormalAT = false;         ///< Another one is asked for.

    VaynePlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    void PlayNormalAttack() override;

    /// Ends the stealth if it is on, and sends the enemies back after the hero on the field.
    void CheckOnW();

private:
    void OnAnimationStart(std::string_view animation) override;
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;

    void InstanceNormalArrow(bool isSkill1);
    void InstanceSkill3Arrow();
    void InstanceShadowClone();
    void StartStealth();
    void Blink();
    void StartUlt();
    void EndUlt();
    void ChainEmpoweredShot();

    Tween ultTween_, wTween_;
};

}  // namespace ember
