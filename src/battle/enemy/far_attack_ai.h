#pragma once

#include "battle/enemy/enemy_ai.h"

namespace ember {

/// The brain of an enemy that shoots: it attacks from anywhere within its range, and backs away from a near target,
/// unless it has backed up to the edge of the field. On a narrow screen its longest shots would leave from outside the
/// picture: it holds them until it is in view, and before a turret in view it comes nearer until it is too.
class FarAttackAI final : public EnemyAI {
public:
    float percentMoveFarPlayer = 0.2f;
    float timeToMoveFarPlayer = 1;

    bool HoldsUnseenShots() const override { return true; }

protected:
    void Init() override;
    void GetStateOnNearPlayer() override;
    void OnGetFreezeState(Loitering chances) override;
    void OnAttackState() override;
    void OnMoveFarPlayer() override;
    void Attack() override;

private:
    bool IsCornered() const { return IsAtEdgeGoing(-Sign(distanceToPlayerX)); }

    float timeToMoveFarPlayerCount_ = 0;
};

}  // namespace ember
