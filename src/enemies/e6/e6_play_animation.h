#pragma once

#include "enemies/melee_controller.h"

namespace ember {

/// The cutthroat: small and quick. It darts in with both knives, or springs up and throws a fan of five.
class E6_PlayAnimation final : public MeleeController {
public:
    E6_PlayAnimation();

protected:
    void OnSkillEvent(std::string_view event) override;

private:
    Ref<EnemyAttack> skillBox;
    Ref<Object> pointShooter;
};

void RegisterE6();

}  // namespace ember
