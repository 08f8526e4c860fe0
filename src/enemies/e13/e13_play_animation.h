#pragma once

#include "enemies/enemy_controller.h"

namespace ember {

class E13_MagicBall;

/// The thunder caster. It clubs with its rod; its skill calls a ray down on the hero, or in the second variant summons
/// a ball and hurls it.
class E13_PlayAnimation final : public EnemyController {
public:
    E13_PlayAnimation();

    void Silent(float time) override;

private:
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;
    void ClearOnThrowAway() override;

    void InstanceThunder();
    void InstanceMagicBall();
    void AttackMagicBall();

    Ref<Object> shootPoint;
    Ref<EnemyAttack> normalBox;
    /// It goes out when its caster is stunned, frozen, thrown or killed, even in flight; a flinch is not enough.
    Lease<E13_MagicBall> ball;
};

void RegisterE13();

}  // namespace ember
