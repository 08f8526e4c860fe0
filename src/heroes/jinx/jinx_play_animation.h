#pragma once

#include "battle/hero/player_play_animation.h"

namespace ember {

class JinX_Input;

/// JinX, the gunner: every hit she deals flies. A held attack turns her single shots into a minigun under which she
/// can only shuffle; Q is a fan of falling rockets, W a piercing shot that slows, E three traps thrown ahead and R
/// one great rocket.
class JinX_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr std::string_view kMinigun = "minigun";
    static constexpr float kMinigunDamage = 0.65f;
    static constexpr int kTraps = 3;
    static constexpr float kFirstTrapReach = 6, kTrapStep = 1.5f;

    Ref<JinX_Input> jinxInput;
    // Muzzles, on the rig.
    Ref<Object> normalShootPoint, skill1ShootPoint, skill2ShootPoint, skill3ShootPoint, skill4ShootPoint;
    float skill1GiaSo = 8;  ///< Degrees between one rocket of Q and the next.

    JinX_PlayAnimation();

    bool IsOnAttack4() const { return isOnAttack4_; }
    bool IsWalkingOnAttack4() const { return isOnAttack4Move_; }

    /// Starts the minigun, or runs its loop again.
    void PlayAttack4();
    /// The legs' shuffle under the minigun, on the top track.
    void PlayAttack4Move();
    void ClearAttack4Move();

    void PlayIdle() override;
    void PlayMove() override;
    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;

private:
    void ChainCombo(int hit) override;
    void CancelSkill() override;

    void Shoot();
    void EndMinigun();
    void LaunchRocket();
    Routine InstanceTrap();

    int skill1Count_ = 0;
    bool isOnAttack4_ = false;
    bool isOnAttack4Move_ = false;
    bool isOnSkill2_ = false;  // W's shot has left: the next walk puts the slots back.
};

}  // namespace ember
