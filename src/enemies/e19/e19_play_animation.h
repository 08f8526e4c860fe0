#pragma once

#include "enemies/enemy_controller.h"

namespace ember {

/// The zealot with the bladed wheel. Its skill strikes in place, or in the second variant ends a dash.
class E19_PlayAnimation final : public EnemyController {
public:
    E19_PlayAnimation();

private:
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;

    Ref<EnemyAttack> atBox, skillBox;
};

void RegisterE19();

}  // namespace ember
