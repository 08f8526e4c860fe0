#include "battle/enemy/enemy_ai.h"
#include "battle/enemy/enemy_manager.h"
#include "core/screen/resolution.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr float kArrived = 0.2f;
constexpr float kTurnBeyond = 1;  // Nearer than this to its place at a turret, an enemy steps without turning.
// A shooter unseen at its place before a turret comes this much nearer at a time, up to the turret itself.
constexpr float kCloseInStep = 0.5f;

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
    } else if (!IsSeenBesieging(toTurret)) {
        // Its shot would fly in from beyond the edge of the picture, so it comes nearer until it is seen.
        attackRangeDefenseMode_ = std::max(attackRangeDefenseMode_ - kCloseInStep, kArrived);
        Stand();
    } else if (isCanAttack) {
        Face(toTurret);
        anim->PlayNormalAttack();
        isCanAttack = false;
    } else {
        Stand();
    }
}

bool EnemyAI::IsSeenBesieging(float toTurret) const {
    if (!HoldsUnseenShots()) return true;
    const Rect view = Resolution::Ins->cam->VisibleArea();
    const Rect body = enemy->col_obj->Get<Collider>().Bounds();
    // In part is enough, as the shot leaves from the side that faces the turret.
    const auto isSeenAt = [&](float shift) {
        return view.min.x < body.max.x + shift && body.min.x + shift < view.max.x;
    };
    // Unseen even at the turret, it would shoot at one hardly in the picture, if at all.
    return isSeenAt(0) || !isSeenAt(toTurret - Sign(toTurret) * kArrived);
}

void EnemyAI::MarchTo(float x) {
    const float distance = x - object.Position().x;
    std::abs(distance) > kArrived ? Run(Sign(distance) * enemy->speedOnDefenseMode) : Stand();
}

}  // namespace ember
