#pragma once

#include "enemies/enemy_controller.h"

namespace ember {

/// A family whose first skill is a sweep: after its wind-up it advances, breathing fire on its target. A skill that
/// goes on past its wind-up loops "<skill>_2" and closes with "<skill>_3".
class FlameSweeper : public EnemyController {
protected:
    static constexpr int kSweeper = 0;

    /// Where a sweep that begins now ends.
    virtual float SweepEnd() const = 0;
    /// `offset` runs from the enemy to its target.
    virtual bool IsInFlame(Vec2 offset) const = 0;
    /// Lights the flame and sets off.
    virtual void PhunLua();

    void OnCompleteSkill() override;
    void Interrupt() override;

    void LoopSkill() { Loop(skill + "_2"); }
    void CloseSkill();

    Ref<Effect> flame;
    float timeFire = 2;

private:
    void CheckRange();
};

}  // namespace ember
