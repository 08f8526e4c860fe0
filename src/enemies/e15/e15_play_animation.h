#pragma once

#include "enemies/flame_sweeper.h"
#include "enemies/muzzle.h"

namespace ember {

/// The furnace drake, which hovers and spits arrows. Its skill pours fire on the ground below it, or is a bolt of
/// light. Dead, it drops and blows up.
class E15_PlayAnimation final : public FlameSweeper {
public:
    E15_PlayAnimation();

    void PlayDie() override;

protected:
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;
    float SweepEnd() const override;
    bool IsInFlame(Vec2 offset) const override;
    void PhunLua() override;
    void InActive2() override;

private:
    void InstanceLightBeam();

    Muzzle shootPoint_;
};

void RegisterE15();

}  // namespace ember
