#pragma once

#include "enemies/enemy_controller.h"

namespace ember {

/// The flying reaper. It swoops to the hero, slashes and flies on. Its skill ploughs under the ground, or in the second
/// variant throws the scythe. Its origin is its middle, not its feet.
class E14_PlayAnimation final : public EnemyController {
public:
    E14_PlayAnimation();

    /// It drops to the ground, and then comes apart.
    void PlayDie() override;

private:
    void BeginAttack() override { MoveToPlayer(); }
    void BeginSkill() override;
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;
    void OnComplete(TrackEntry& entry) override;
    void OnCompleteSkill() override;
    void OnCompleteDie() override;
    void Interrupt() override;

    void MoveToPlayer();
    void FlyOn();
    void Burrow();
    void Emerge();

    Ref<Object> shootPoint;
    Ref<EnemyAttack> normalBox, skillBox;
    Ref<Object> fx, glow;  ///< On the ground above it: the furrow of the dash, and the mark while it is burrowed.
};

void RegisterE14();

}  // namespace ember
