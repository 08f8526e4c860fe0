#pragma once

#include <vector>

#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// One knife of the Q fan. It flies along its own line, cuts every enemy in its path, heals its hero for each, and
/// sticks in the ground where its line meets it.
class Akali_Childknife final : public PlayerAttack {
public:
    static constexpr float kHealShare = 0.1f;  ///< Of a cut's plain damage.

    Vec2 basePos;  ///< Its place in the fan.

    void SetUp(Player& hero, float sign, float speed);

    void Update() override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void OnHitGround() override;
    Vec2 Heading() const;

    float x_ = 1;  // The fan's facing.
    float speed_ = 0;
};

/// The Q fan: its knives leave together, and the fan puts them away after `timeExist`.
class Akali_Knife final : public SkillObject {
public:
    static constexpr float kGrowSeconds = 0.1f;

    std::vector<Ref<Akali_Childknife>> childs;
    float speed = 11;

    void OnInstance(Player& hero) override;
};

/// A W ring: it grows for a second, then rains kunai for `timeSkill` seconds from `rangeSpawn` either side of its
/// middle, and closes.
class Akali_Circle final : public Component {
public:
    static constexpr float kGrowSeconds = 1, kArmSeconds = 0.2f, kCloseSeconds = 0.1f;

    float rangeSpawn = 1.1f;
    float timeSpawn = 0.16f;
    float timeSkill = 3;
    float devideValue = 5;  ///< A kunai deals the skill's damage divided by this.
    Ref<Object> smoke;
    Ref<Player> p;

    void OnInstance(Player& hero);
    bool IsRaining() const { return isRaining_; }

private:
    Routine Rain();
    void DropKunai();

    RoutineHandle rain_;
    bool isRaining_ = false;
};

/// A falling kunai of W: it hits one enemy at most, and is spent on the ground.
class Akali_Kunai_Part final : public PlayerAttack {
public:
    static constexpr float kGroundSparkChance = 0.8f;

    float speed = 9;

    void OnInstance(Player& hero, float dmg);

    void Update() override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
    void OnHitGround() override;
    void Spend();

    Ref<Collider> col_;
    bool isFalling_ = false;
};

/// The E dart: it flies `kReach` units in `timeMove` seconds and marks the first enemy it meets, or the ground where
/// it stops. Its hit deals half of E's damage.
class Akali_PhiTieu final : public SkillObject {
public:
    static constexpr float kReach = 4;
    static constexpr float kDamageShare = 0.5f;
    static constexpr float kRestSeconds = 0.1f;  ///< On the ground before the mark replaces it.

    float timeMove = 0.3f;
    int cast = 0;  ///< The throw it belongs to.

    void OnInstance(Player& hero) override;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
    void AttackSummon(IEnemy& summon, EffectType effect) override;
    /// Ends the flight, once: a dart that has hit stops and leaves one mark.
    bool Land();
    void LeaveMark(Vec2 position, Object* parent);

    Tween tween_;
    bool isCanAT = false;
};

}  // namespace ember
