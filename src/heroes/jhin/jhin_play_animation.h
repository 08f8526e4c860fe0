#pragma once

#include "battle/hero/player_play_animation.h"

namespace ember {

class LineRenderer;

/// Jhin, the gunner: his attack is a magazine of four shots, the last the strongest, after which he reloads on an
/// overlay while he walks and casts. Q throws a grenade that skips from enemy to enemy, W sights a laser and fires a
/// piercing shot along it, E slides out a trap, and R fires a volley down at the ground while nothing can hurt him.
class Jhin_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr int kMagazine = 4;
    static constexpr float timeReload = 1.3f;  ///< The magazine is full again by then, whatever the animation does.

    std::string attack4 = "attack4";
    int normalAttackCount = kMagazine;  ///< Shots left in the magazine.
    bool isDuringAttack3 = false;
    bool isNextAttack4 = false;

    Ref<Object> muzzle;      ///< The end of the barrel: where shots and the laser start, and the way R aims.
    Ref<LineRenderer> line;  ///< W's laser.

    Jhin_PlayAnimation();

    void PlayNormalAttack() override;
    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;

    /// Starts a reload, unless one runs.
    void PlayReload();
    bool IsReloading() const { return isReloading_; }

private:
    int ComboHit(std::string_view animation) const override;
    void ChainCombo(int hit) override;
    void OnAnimationStart(std::string_view animation) override;
    void OnCompleteNormalAttack(std::string_view animation) override;
    void OnCompleteskill(std::string_view animation) override;
    std::optional<float> PushSpeed(std::string_view /*animation*/) const override { return std::nullopt; }
    void CancelSkill() override;

    static bool IsOwnSkill(std::string_view animation);
    /// Plays the shot that the magazine is at, and takes it out.
    void PlayShot(float timeScale);
    void Shoot(bool isLast);
    void CallLaser();
    void HideLaser();
    void Refill();
    void EndUlt();

    Tween laserTween_;
    Tween reloadTween_;  // On the driver itself: a reload outlasts a stun, a death and a swap.
    bool isReloading_ = false;
};

}  // namespace ember
