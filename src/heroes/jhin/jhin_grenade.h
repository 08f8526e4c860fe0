#pragma once

#include <vector>

#include "battle/hero/skill_object.h"

namespace ember {

/// Q's grenade: arcs to the nearest enemy within `rangeQ`, bursts, and skips on to the nearest one it has not hit,
/// four enemies at most. It follows a target that moves, and the fourth hit is the strongest.
class Jhin_LuuDan final : public SkillObject {
public:
    static constexpr float rangeQ = 6;
    static constexpr int kMostHits = 4;
    static constexpr float kFourthHitFactor = 1.5f;

    void OnInstance(Player& hero) override;
    void Update() override;

    int moveCount = 0;  ///< Hits made.

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& /*summon*/, EffectType /*effect*/) override {}

    /// The nearest live enemy within range that it has not hit yet.
    Enemy* NextTarget() const;
    void FlyTo(Enemy* target);
    void Hit(Enemy& enemy);
    Vec2 Aim() const;

    std::vector<Ref<Enemy>> enemies_;  // Those already hit.
    Ref<Enemy> target_;
    Vec2 from_{0, 0};
    float flight_ = 0, flown_ = 0, arc_ = 0;
    bool isFlying_ = false;
};

}  // namespace ember
