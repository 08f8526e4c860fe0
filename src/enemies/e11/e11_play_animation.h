#pragma once

#include "enemies/enemy_controller.h"

namespace ember {

class LineRenderer;

/// The laser caster. It holds a beam on the ground ahead; its skill lobs a magic bomb, or in the second variant sends
/// out an energy ball.
class E11_PlayAnimation final : public EnemyController {
public:
    E11_PlayAnimation();

private:
    void OnAttackEvent(std::string_view event) override;
    void OnSkillEvent(std::string_view event) override;
    void Interrupt() override;

    Routine ShowLaser(Vec2 direction);
    void ShootBeamInDir(Vec2 start, Vec2 direction);
    void HideLaser();

    Ref<Object> shootPoint;
    Ref<Object> laserMark;  ///< Where the rig's sight line meets the ground.
    Ref<LineRenderer> line;
    Ref<Object> startBeam, endBeam;
};

void RegisterE11();

}  // namespace ember
