#pragma once

#include <vector>

#include "battle/enemy/enemy_ai.h"

namespace ember {

class BossPlayAnimation;

/// What the brains of all bosses share: cool-downs from the boss's data, the draw of the next skill, and firing it.
/// Its three forms differ in what the boss does between attacks. No boss turns its body.
///
/// A boss does not shoot from outside the picture, where the hero could not see it coming: while its body is not
/// wholly in view, a pending shot waits. One that walks comes into the picture first; one that cannot draws its skill
/// from those that come to the hero.
class BossAI : public EnemyAI {
public:
    /// Stands for the normal attack among `shots`.
    static constexpr int kNormalAttack = -1;

    /// What it draws from, as the driver numbers them.
    const std::vector<int> skillIndices;
    /// The attacks that leave from where the boss stands: skill indices, or `kNormalAttack`.
    const std::vector<int> shots;

protected:
    explicit BossAI(std::vector<int> skills, std::vector<int> shotsFromItsBody = {})
        : skillIndices(std::move(skills)), shots(std::move(shotsFromItsBody)) {}

    void Init() override;
    void GetAttackKind() override;
    void Attack() override;

    bool IsAttackPending() const { return nextAttackType != EnemyAttackType::None; }
    bool IsSkillPending() const { return nextAttackType == EnemyAttackType::SkillAttack; }
    /// The pending attack is a shot, and the boss is out of view.
    bool IsHeldBack() const;
    /// It can walk into the picture to fire a shot, and need not draw another skill for it.
    virtual bool WalksIntoView() const { return false; }
    /// One step's walk (1 is right) at that share of its speed. At the field's edge it treads on the spot.
    void Walk(float direction, float pace = 1);

    float minSkillCountDown = 0, maxSkillCountDown = 0;

private:
    bool IsShot(int attack) const { return std::ranges::count(shots, attack) > 0; }
    bool HasSkillThatIsNoShot() const;
    /// All its skills in view or for one that walks into it; otherwise those that are no shot, if it has any.
    std::vector<int> SkillsToDraw() const;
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
