#pragma once

#include <vector>

#include "battle/hero/player_play_animation.h"
#include "core/pools/item_pool_controller.h"

namespace ember {

class Katarina_Knife;

/// Kataria, the knife juggler. Q throws a dagger through a short row of enemies, W tosses one up while seven rain
/// down ahead of her, E blinks to the nearest dagger on the ground (or else the nearest enemy) and spins, and R is a
/// long spin that no stun can break. Walking over a dagger picks it up with a spin of its own, and E comes sooner.
class Katarina_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeUlt = 3.5f;
    static constexpr float ultRange = 3.5f;
    static constexpr float passiveRange = 3;
    static constexpr float skill3_1Range = 2.5f;  ///< The spin after a blink to an enemy.
    static constexpr float skill3_2Range = 4;     ///< The spin after a blink to a dagger.
    static constexpr float kPickupFactor = 1.5f;
    static constexpr float kPickupCut = 1;  ///< Seconds off E's cool-down for each dagger taken.
    static constexpr float kUltInterval = 0.2f;

    Ref<Object> shootPoint;   ///< Where Q's dagger leaves her hand.
    Ref<Object> misslePoint;  ///< Above the middle of W's rain.
    Ref<Object> spawnWKnife;  ///< Where W's tossed dagger starts.

    bool isUlt = false;                ///< R has spun for a fifth of a second: no stun takes, and R ends on a press.
    bool isPlayPassive = false;        ///< A pickup spin or an E spin is running.
    bool isNextSkillIs2 = false;       ///< W, paid for, waits for the spin to end.
    bool isUsingPassiveAfter = false;  ///< A dagger taken during R: its spin follows R.

    Katarina_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    void PlayIdleAfterMove() override;
    void PlayStun(float second, bool isLoop) override;

    /// The daggers lying on the ground, where E and her feet find them.
    void AddKinfes(Katarina_Knife& knife);
    void SubKnife(const Katarina_Knife& knife);
    int KnivesOnTheGround();
    /// Whether a dagger she walks over now is taken: not while she is held or fallen.
    bool CanPickUp() const { return !IsHeld(); }
    /// She has walked over a dagger: a spin now, after R, or once she has landed and is free.
    void ShowPassive();
    /// The dagger on the ground nearest to her, or null.
    Katarina_Knife* NearestKnife();
    /// E needs somewhere to go: a dagger on the ground or a live enemy.
    bool CheckCanUseSkill3();

private:
    void OnAnimationStart(std::string_view animation) override;
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;

    /// Strikes every enemy within `reach` along x.
    void StrikeAround(float reach, AttackType type, float factor = 1) const;
    void PlayPickupSpin();
    void EndSpin();
    void BlinkAndSpin();

    Routine Ultimate();
    void TurnOffUltimate();
    void OnEndUltimate();
    Routine PlayPassive();
    Routine ThrowKnife();
    void InstanceMissle(int place);

    std::vector<Lease<Katarina_Knife>> knifes_;
    RoutineHandle ultCoroutine_, passiveCoroutine_, rainCoroutine_;
};

}  // namespace ember
