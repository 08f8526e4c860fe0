#pragma once

#include "enemies/enemy_controller.h"

namespace ember {

class E10_Boom;

/// The bomber. It throws small bombs; its skill lobs a big one that bounces, or in the second variant rolls one.
class E10_PlayAnimation final : public EnemyController {
public:
    E10_PlayAnimation();

private:
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;
    E10_Boom& ReleaseBomb();

    Ref<Object> shootPoint;
};

void RegisterE10();

}  // namespace ember
