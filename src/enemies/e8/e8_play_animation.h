#pragma once

#include "core/pools/pool_key_types.h"
#include "enemies/enemy_controller.h"
#include "enemies/muzzle.h"

namespace ember {

/// The rocketeer, with a launcher on his shoulder. His skill is a salvo from its two tubes in turn, or a spinning
/// wheel of fire that he backs away from.
class E8_PlayAnimation final : public EnemyController {
public:
    E8_PlayAnimation();

protected:
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;

private:
    void OnInstanceNormalMissile(float rise);
    void Launch(EnemyObjType key, float rise, Vec2 proportions);

    Muzzle shootPoint_;
    bool isLowTube_ = false;  // Of the last salvo shot; the turns carry on from one skill to the next.
};

void RegisterE8();

}  // namespace ember
