#pragma once

#include "enemies/enemy_controller.h"

namespace ember {

/// The charger, a furnace beast. The first variant rams along the ground and, as its skill, bucks about the field in
/// flames. The second lifts off and dives, and its skill is a bolt from between its horns.
class E12_PlayAnimation final : public EnemyController {
public:
    E12_PlayAnimation();

    void Update() override;

private:
    void UseVariant(int variant) override;
    void BeginAttack() override { Play(attack, 1); }
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;
    void OnComplete(TrackEntry& entry) override;
    void OnCompleteSkill() override;
    void Interrupt() override;

    void LowerHorns();
    void Huc();
    void EndCharge();
    void OnFlameShow();
    void CheckDamagePlayer();

    /// The ram's charge and recovery, which follow its wind-up, `attack`.
    std::string at2, at3;
    Ref<EnemyAttack> at, boltAT;
    Ref<Effect> trail, flame, bolt;
    bool isDiving_ = false;
};

void RegisterE12();

}  // namespace ember
