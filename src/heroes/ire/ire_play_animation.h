#pragma once

#include "battle/enemy/enemy.h"
#include "battle/hero/player_play_animation.h"

namespace ember {

class Ire_Blade;

/// Ire, the weaver, whose blades float around her and mark the enemies they cut. Q is an immune dash onto an enemy,
/// a marked one by choice, which spends the mark and then costs no cool-down. W is a guard that takes nine tenths off
/// every hit, released as a travelling wave. E lays a blade on the ground and, cast again in time, a second one, and
/// the thread between them stuns and marks. R raises a field that marks what its opening strikes, and inside which
/// enemies deal less damage.
class Ire_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float kGuardReduction = 0.9f;
    static constexpr float kGuardTimeScale = 1.5f, kDashLoopTimeScale = 1.5f;
    static constexpr float kEmptyDash = 4, kEmptyDashSeconds = 0.2f;
    static constexpr float kDashSecondsPerUnit = 0.05f, kLongestDash = 0.25f;
    static constexpr float kBladeAhead = 2.5f;
    static constexpr float kLineDelay = 0.2f;
    float timeWaitSkill3 = 3;  ///< How long the first blade waits for the second cast.

    Ref<Object> shootPoint;  ///< Where W's wave starts.

    Ire_PlayAnimation();

    void PlayIdle() override;
    void PlayNormalAttack() override;
    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    /// The second E cast: the thread between the two blades.
    void PlaySkill3Lan2();

    bool IsSecondCastOpen() const { return isCanUseSkill3_2; }
    /// Whom Q dashes to, from where she stands and the way she faces; empty on an empty field.
    Ref<Enemy> ChooseTarget() const;

private:
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;

    void Dash();
    /// The end of Q's dash: the hit, then the strike.
    void Arrive(const Ref<Enemy>& target, bool isMarked);
    void Attack(Enemy& enemy) const;
    void EndGuard();
    void OnInstanceSkill3();
    void OnInstanceSkill4();
    void HideBlades();
    void CloseSecondCast();
    void DrawLine();

    Tween moveTween;
    Tween hideBladeCT;
    Ref<Ire_Blade> blade1, blade2;
    Vec2 blade1At{}, blade2At{};  // Kept apart from the blades, which the pool may give to others.
    int bladeCount = 1;
    bool isCanUseSkill3_2 = false;
    bool isDashing_ = false;  // Q is under way and owes its cool-down if cut short.
};

}  // namespace ember
