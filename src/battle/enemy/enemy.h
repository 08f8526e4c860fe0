#pragma once

#include <string>

#include "battle/enemy/enemy_marks.h"
#include "battle/fighter/entity.h"
#include "core/pools/pool_key_types.h"

namespace ember {

class EnemyAI;
class EnemyHealthBar;
struct EnemyInDefenseMode;
struct EnemyTemp;

enum class EnemyKind { Normal, MiniBoss, Boss };

/// The fighter on every regular enemy, mini boss and boss: its set-up for one life, what a hit does to it, and its
/// death. A mode takes one from the pool or its template, calls `Config` and posts `OnEnemySpawn`.
class Enemy : public Entity {
public:
    explicit Enemy(EnemyKind enemyKind = EnemyKind::Normal) : kind(enemyKind) {}

    const EnemyKind kind;
    std::string id;  ///< As levels name it: "E4", "MB2", "B1".

    // Linked by `AssembleEnemy`.
    Ref<EnemyAI> ai;
    Ref<EnemyMarks> marks;
    Ref<EnemyHealthBar> healthBar;  ///< None on a boss.
    Ref<Object> col_obj;            ///< Holds the collider that heroes hit.
    Ref<Object> downPos, topPos;    ///< At the feet and above the head.
    Ref<Object> flames, rays;       ///< Shown during Ignite and Exhaust.
    float iceScaler = 1;

    // What the brain goes by.
    float minRangeNormalAttack = 0.8f, maxRangeNormalAttack = 1.1f;
    float minRangeSkill = 2, maxRangeSkill = 2;
    float rangePlusSpeed = 3.5f;  ///< A target beyond this counts as far.
    float speedPlus = 0.3f;
    float attackRangeDefenseMode = 3;
    float speedOnDefenseMode = 1;

    int expInGame = 0;
    bool isRight = false;  ///< Defense mode: the side it came from, and its wave.
    int startWave = 0;

    /// Begins a life, idle and with nothing left of the one before.
    void Config(const EnemyTemp& data);
    void Config(const EnemyInDefenseMode& data);
    /// Shows it in a burst of embers and fades it in. Until that ends it neither acts nor can be hurt.
    void Reveal(float seconds = 0.8f);

    void TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit = false,
                     DamageState state = DamageState::None, float time = 0, float directionOrValue = 0) override;
    /// Takes health with no reduction, number or reaction.
    void NormalDamage(float damage);
    void Dead() override;
    void IceStun(float time) override;
    virtual void GetHit();
    virtual void UpdateHealthbar();

    /// The two spells end each other.
    virtual void AddIgnite();
    virtual void AddExhaust();

    /// A boss's gift to its allies: a share of the full health.
    void AddHealth(float value, float scaler);
    /// A boss's gift to its allies: for a while, more damage by a share of the full damage, under that icon.
    void AddDamage(std::string_view icon, float value);

    /// The direction along x that it faces. An enemy with a positive X scale faces left.
    float Forward() const { return -Facing(); }
    /// 1 when it stands right of its brain's target, else -1.
    float AwayFromTarget() const;

protected:
    /// The part of every set-up that comes after the ranges are known.
    void BeginLife(float health, float damage, float tableSpeed);
    /// The part of every death that comes before it is announced.
    void EndLife();

    /// A mini boss or boss that falls below this share of its health calls the next of its kind, once.
    float reinforcementShare_ = 0;

private:
    void LoseHealth(float damage);
    void DieIfSpent();
    void CallReinforcements();
    void EndSpell();
    Routine Burn();

    TimerOwner spell_;
};

/// A regular enemy's kit on a stronger fighter, made for one life.
class MiniBoss final : public Enemy {
public:
    MiniBoss() : Enemy(EnemyKind::MiniBoss) {}
};

}  // namespace ember
