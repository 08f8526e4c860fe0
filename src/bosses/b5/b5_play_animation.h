#pragma once

#include "bosses/b5/b5_skills.h"
#include "bosses/boss_play_animation.h"

namespace ember {

/// The Raven Warden, a hooded warden of storms that walks: a blow of its staff, a wave of embers from above, a hand of
/// ash that drags the hero in, a thunder ball that leaves a burning pillar, and ravens that dive and blind. Every eight
/// seconds it wraps itself in a ward that no hit gets through.
class B5_PlayAnimation final : public BossPlayAnimation {
public:
    enum Skill { kEnergyWave, kHand, kThunder, kRavens };

    static constexpr float kShieldDown = 5, kShieldUp = 3;

    B5_PlayAnimation();

    void PlayNormalAttack() override;
    void PlaySkillAnim(int i) override;

    /// The hand has dragged the hero here: the boss strikes at once with its wave, unless it cannot.
    void PlayAfterSkill2();

    void OnEnable() override;
    void ResetLife() override;
    void OnDisable() override;

    bool isHasShield = false;
    float timeBWRavenAT = 0.5f;

protected:
    void OnSkillComplete(const std::string& animation) override;
    void Interrupt() override;

private:
    /// Starts the cycle of the ward afresh, from down.
    void StartShield();
    Routine ShieldController();
    void RaiseShield(bool up);
    void PlaySkill1();
    void InstanceSongNangLuong();
    void OnCallSkill2();
    void OnAttackSkill3();
    void ThrowBall();
    void CallRavens(float direction);
    void InstanceRaven(float direction, int count);
    Routine RavenAttack();

    Ref<EnemyAttack> at1_;
    Ref<Object> shootPoint_, skill1Point_, skill1BossMode_, shield_;
    RoutineHandle t_;
    std::vector<Ref<B5_Raven>> ravens_;
    Ref<B5_ThunderBall> ball_;
    bool isCanUse_ = true;
};

void RegisterB5();

}  // namespace ember
