#pragma once

#include "enemies/enemy_controller.h"
#include "enemies/muzzle.h"

namespace ember {

/// The stoker: a boiler on his back drives a hand cannon, and every shot kicks him backwards. His skill lobs a shell
/// or fires it straight.
class E9_PlayAnimation final : public EnemyController {
public:
    E9_PlayAnimation();

protected:
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;

private:
    Muzzle shootPoint_;
};

void RegisterE9();

}  // namespace ember
