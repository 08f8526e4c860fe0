#include "battle/enemy/far_attack_ai.h"

namespace ember {
namespace {

constexpr float kTooNear = 2;
constexpr float kCrowdedMargin = 3;  // This far inside its band, it gives ground while it reloads.
constexpr float kRetreatSpread = 0.2f;

}  // namespace

void FarAttackAI::Init() {
    EnemyAI::Init();
    minCheckNormalAtRange = minCheckSkillNormalRange = minDistanceOnAttackRange = kTooNear;
    timeToMoveFarPlayerCount_ = timeToMoveFarPlayer;
}

void FarAttackAI::GetStateOnNearPlayer() {
    if (Rng().Chance(percentMoveFarPlayer) && !IsCornered()) {
        state = EnemyAIState::MoveFarPlayer;
    } else if (isCanAttack) {
        state = EnemyAIState::MoveToAttackRange;
    } else {
        EnemyAI::OnGetFreezeState(whenNear);
    }
}

void FarAttackAI::OnGetFreezeState(Loitering chances) {
    // For this brain "forward" is away from the target.
    EnemyAI::OnGetFreezeState(chances);
    directionFreeze *= -Sign(distanceToPlayerX);
}

void FarAttackAI::OnAttackState() {
    const bool isSkill = nextAttackType == EnemyAttackType::SkillAttack;
    const float distance = DistanceToTarget();
    const float min = isSkill ? enemy->minRangeSkill : enemy->minRangeNormalAttack;
    const float max = isSkill ? enemy->maxRangeSkill : enemy->maxRangeNormalAttack;

    if (distance > max) {
        MoveToAttackRange();
    } else if (!isSkill && distance <= kTooNear && !IsCornered()) {
        OnMoveFarPlayer();
    } else if (isCanAttack) {
        Attack();
    } else if (distance < min - kCrowdedMargin && !IsCornered()) {
        OnMoveFarPlayer();
    }
}

void FarAttackAI::OnMoveFarPlayer() {
    // Backed up to the edge of the field, it has nowhere left to go and turns to fight.
    if (timeToMoveFarPlayerCount_ > 0 && !IsCornered()) {
        timeToMoveFarPlayerCount_ -= DeltaTime();
        return Run(-Sign(distanceToPlayerX) * enemy->status.moveSpeed * (1 + enemy->speedPlus));
    }
    timeToMoveFarPlayerCount_ = timeToMoveFarPlayer + Rng().Range(-kRetreatSpread, kRetreatSpread);
    isChangeState = true;
}

void FarAttackAI::Attack() {
    if (IsInView()) EnemyAI::Attack();
}

}  // namespace ember
