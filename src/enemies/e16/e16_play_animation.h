#pragma once

#include "enemies/flame_sweeper.h"
#include "enemies/muzzle.h"

namespace ember {

class E16_Hook;

/// The saw robot, on its one wheel. The first variant strikes with both saws and rolls forward behind a jet of fire;
/// the second belches flame, and swings across the field on a grapnel.
class E16_PlayAnimation final : public FlameSweeper {
public:
    E16_PlayAnimation();

protected:
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;
    void OnCompleteSkill() override;
    void Interrupt() override;
    float SweepEnd() const override;
    bool IsInFlame(Vec2 offset) const override;

private:
    void InstanceFlame();
    void ThrowHook();
    void StartFly();

    Muzzle shootPoint_;
    Ref<EnemyAttack> at1_, at2_, skillBox_;
    Ref<E16_Hook> hook_;
    Ref<Effect> trail_;
};

void RegisterE16();

}  // namespace ember
