#pragma once

#include <array>

#include "battle/enemy/enemy.h"
#include "battle/hero/player_play_animation.h"
#include "heroes/fiora/fiora_attack.h"

namespace ember {

/// Fiora, the duellist. Now and then her passive marks an enemy near her, which her sword spends for more damage and
/// a little health. Q is a lunge that is ready sooner when it hits, W a parry and its riposte, E a slash that flies
/// and slows, with a stronger second one within a few seconds, and R a round of every enemy in view, twice each,
/// that ends where it began, in a circle that heals her.
class Fiora_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeInOneULT = 0.2f;  ///< At each enemy of R.
    static constexpr float kSecondSlashSeconds = 3;
    static constexpr float kQRefundSeconds = 3;  ///< Q's cool-down after a lunge that hit.
    static constexpr float kMarkSeconds = 3;
    static constexpr float kMarkReach = 5;

    Ref<Fiora_Attack> normalBox, skill1Box, skill2Box;
    Ref<Object> shootPoint;  ///< Where E's slashes start.
    Ref<Object> fxSkill2;    ///< The shine of the parry.

    Fiora_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;

    bool IsSecondSlashOpen() const { return isCanUseDoubleSkill3_; }
    /// R's round or its landing is under way.
    bool IsUlt() const { return isUtl_; }

private:
    void OnAnimationStart(std::string_view animation) override;
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;
    void OnReturn() override;

    /// Undoes what the running skill set, for whatever cuts it short.
    void EndRunningSkill();
    void EndLunge();
    void EndParry();
    void EndUlt();

    Routine CheckImprint();
    void ThrowSlash(bool isFirst);
    void OnFirstSkill3();
    void CloseSecondSlash();
    void PlaySecondSlash();
    /// Any enemy, alive and shown, inside the camera's view.
    static std::vector<Ref<Enemy>> EnemiesInView();
    bool CheckCanUlt() const { return !EnemiesInView().empty(); }
    /// Each enemy twice: first in a random order, then in their own.
    std::vector<Ref<Enemy>> GetList(std::vector<Ref<Enemy>> inView);
    Routine Ultimate();
    void Land(Vec2 home);

    std::vector<Ref<Enemy>> enemyInUlts;
    RoutineHandle imprintRoutine_;
    Tween fxTween_;
    Tween skill3Tween_;
    bool isOnQ_ = false;
    bool isParrying_ = false;
    bool isOnFirst_ = false;      // The first slash is playing.
    bool isSlashThrown_ = false;  // It has let its slash go.
    bool isCanUseDoubleSkill3_ = false;
    bool isUtl_ = false;
    bool isTeleporting_ = false;  // R's round, before the landing.
};

}  // namespace ember
