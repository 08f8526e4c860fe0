#pragma once

#include "battle/enemy/enemy_hazard.h"

namespace ember {

class Skeleton;

/// A pet that leaves its boss, runs along the ground and goes off: on reaching a hero, or when its run is over.
/// Its own touch does nothing; its explosion hurts.
class B7_Pet final : public EnemyHazard {
public:
    B7_Pet();

    float speed = 3.2f;
    float timeExist = 3;

    /// Runs toward `direction` (1 is right) once out.
    void OnInstance(float damage, float direction);

    void Update() override;

protected:
    void OnHitHero(IHealth& victim) override;

private:
    void Run();
    void GoOff();
    void Explode();

    Ref<Skeleton> skeleAnim_;
    Tween hideTween_;
    float direction_ = 1;
    float velocity_ = 0;
    float damage_ = 0;
    bool isCanAT_ = false;
};

}  // namespace ember
