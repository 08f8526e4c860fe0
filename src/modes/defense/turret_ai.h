#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Enemy;
class Turret;

/// A side turret's aim and trigger. It keeps to one enemy for as long as that stays within the trigger on its object,
/// then turns to the nearest.
class TurretAI final : public Component {
public:
    float timeCdAttack = 0.9f;  ///< From the end of one attack to the next.
    Ref<Enemy> lastTarget;

    TurretAI(Turret& turret, Object& shootPoint) : turret_(turret), shootPoint_(shootPoint) {}

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Attack();
    void ChangeTarget();

    Turret& turret_;
    Object& shootPoint_;
    std::vector<Ref<Enemy>> targets_;
    Ref<Enemy> aimedAt_;  // The target when the running attack began.
    float timeCdAttackCount_ = 0;
};

}  // namespace ember
