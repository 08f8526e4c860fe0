#include "battle/enemy/enemy_ai.h"
#include "battle/enemy/enemy_manager.h"

namespace ember {
namespace {

constexpr float kArrived = 0.2f;
constexpr float kTurnBeyond = 1;  // Nearer than this to its place at a turret, an enemy steps without turning.

const IDefenseField& Field() { return *EnemyManager::ins->defenseField; }

}  // namespace

void EnemyAI::OnDefenseMode() {
    const float turretX = Field().TurretX(OwnTurret());
    if (std::abs(object.Position().x - turretX) < Field().rangeToTargetTurret) isTargetTurret_ = true;

    if (isTargetTurret_) {
        BesiegeTurret();
    } else if (DistanceToTarget() > Field().rangeToTargetPlayer) {
        MarchTo(turretX);
    } else {
        FightTheHero();
    }
}

TurretType EnemyAI::OwnTurret() const {
    const TurretType side = object.Position().x > 0 ? TurretType::Right : TurretType::Left;
    return Field().IsTurretDestroyed(side) ? TurretType::Center : side;
}

float EnemyAI::AttackX() const { return isTargetTurret_ ? Field().TurretX(OwnTurret()) : TargetPosition().x; }

void EnemyAI::FightTheHero() {
    const float distance = DistanceToTarget();
    const bool inSkillBand = enemy->minRangeSkill < distance && distance < enemy->maxRangeSkill;
    const bool inReach = inSkillBand ? isNextTurnCanUsingSkill || distance < enemy->maxRangeNormalAttack
                                     : distance < enemy->minRangeNormalAttack;
    if (!inReach) return MarchTo(p->Position().x);
    Stand();
    Attack();
}

void EnemyAI::BesiegeTurret() {
    const float toTurret = Field().TurretX(OwnTurret()) - object.Position().x;
    const float tooFarBy = std::abs(toTurret) - attackRangeDefenseMode_;
    if (tooFarBy > 0 || tooFarBy < -kArrived) {
        const float direction = Sign(toTurret) * Sign(tooFarBy);
        if (std::abs(tooFarBy) > kTurnBeyond) Face(direction);
        KeepRunning();
        Step(direction * enemy->speedOnDefenseMode);
    } else if (isCanAttack) {
        Face(toTurret);
        anim->PlayNormalAttack();
        isCanAttack = false;
    } else {
        Stand();
    }
}

void EnemyAI::MarchTo(float x) {
    const float distance = x - object.Position().x;
    std::abs(distance) > kArrived ? Run(Sign(distance) * enemy->speedOnDefenseMode) : Stand();
}

}  // namespace ember
