#pragma once

#include "bosses/boss_ai.h"

namespace ember {

/// Between attacks it follows the hero, keeps to the band of its normal attack, or drifts. Skills are fired at once,
/// from any distance in the picture; a shot pending out of it makes the boss walk to the hero.
class WalkingBossAI : public BossAI {
public:
    /// The chance that a decision which does not attack walks with a purpose instead of drifting.
    float percentMoveToP = 0;
    float timeMoveToPlayer = 1.5f;

protected:
    using BossAI::BossAI;

    void Init() override;
    void Decide() override;
    void OnFreezeState() override;
    void OnMoveToPlayerState() override;
    void OnMoveToAttackRangeState() override;
    bool WalksIntoView() const override { return true; }

    /// Whether the pending attack can be fired from where the boss stands.
    virtual bool CanFire() const;
    /// Whether the pending attack cuts a drift short.
    virtual bool EndsFreeze() const { return IsSkillPending(); }

private:
    void ChooseWalk();

    float timeMoveToPlayerCount_ = 0;
};

}  // namespace ember
