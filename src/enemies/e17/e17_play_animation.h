#pragma once

#include "enemies/enemy_controller.h"
#include "enemies/muzzle.h"

namespace ember {

/// The gun robot, on a bird's legs. It fires bursts of three from its chin; its skill is a salvo of diving rockets
/// from the pod on its back, or a run forward and one rocket from the big gun.
class E17_PlayAnimation final : public EnemyController {
public:
    E17_PlayAnimation();

    void Silent(float time) override;

protected:
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;
    void ClearOnThrowAway() override;

private:
    void InstanceBullet(Vec2 position);
    void InstanceSkill2();
    void InstanceSkill3();

    Muzzle sungNho_, sungTo_, rocketPoint_;
    Tween burst_;  // Not on `action`, because a flinch does not stop a burst.
};

void RegisterE17();

}  // namespace ember
