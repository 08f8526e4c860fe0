#pragma once

#include <vector>

#include "battle/enemy/enemy_ai.h"

namespace ember {

class BossPlayAnimation;

/// What the brains of all bosses share: cool-downs from the boss's data, the draw of the next skill, and firing it.
/// Its three forms differ in what the boss does between attacks. No boss turns its body.
class BossAI : public EnemyAI {
public:
    /// What it draws from, as the driver numbers them.
    const std::vector<int> skillIndices;

protected:
    explicit BossAI(std::vector<int> skills) : skillIndices(std::move(skills)) {}

    void Init() override;
    void GetAttackKind() override;
    void Attack() override;

    bool IsAttackPending() const { return nextAttackType != EnemyAttackType::None; }
    bool IsSkillPending() const { return nextAttackType == EnemyAttackType::SkillAttack; }
    /// One step's walk (1 is right) at that share of its speed. At the field's edge it treads on the spot.
    void Walk(float direction, float pace = 1);

    float minSkillCountDown = 0, maxSkillCountDown = 0;

private:
    void DrawSkill();

    Ref<BossPlayAnimation> driver_;
    int skillIndex_ = -1;
    int skillCount_ = 0;  // Draws that repeated the skill before, since one was last refused.
};

/// Stands in its idle animation, and fires an attack in the step after it has become pending.
class IdleBossAI : public BossAI {
protected:
    using BossAI::BossAI;

    void Decide() override;
    void OnFreezeState() override;
};

/// Wanders a little, in periods of `timeDontAT`, and fires a pending attack when a period ends.
class StationaryBossAI : public IdleBossAI {
public:
    float timeDontAT = 1;

protected:
    using IdleBossAI::IdleBossAI;

    void OnFreezeState() override;

private:
    float DrawDirection() const;

    float timeDontATCount_ = 1;
};

}  // namespace ember
