/*
 * Chooses and runs a boss's movement between attacks. Decide attacks if it can and otherwise picks
 * a walk or a drift, which it starts in the same call. Each state counts its own timer down, may
 * end early for a pending attack, and on ending sets isChangeState and refills the timer for its
 * next run.
 */
#include "bosses/walking_boss_ai.h"

namespace ember {
namespace {

constexpr float kDriftPace = 0.7f, kChasePace = 1.2f;
// How far beyond its band the hero still counts as near, with and without an attack pending.
constexpr float kNearWhenReady = 3, kNearWhenWaiting = 2;
constexpr float kShortestPeriod = 0.5f, kLongestPeriod = 1.5f;

}  // namespace

void WalkingBossAI::Init() {
    BossAI::Init();
    // With the count left at 0, the first walk to the hero would end without a step.
    timeMoveToPlayerCount_ = timeMoveToPlayer;
}

bool WalkingBossAI::CanFire() const {
    if (IsHeldBack()) return false;
    const float distance = DistanceToTarget();
    return IsSkillPending() ||
           (IsAttackPending() && enemy->minRangeNormalAttack <= distance && distance <= enemy->maxRangeNormalAttack);
}

void WalkingBossAI::Decide() {
    if (CanFire()) return Attack();
    if (IsHeldBack()) {
        state = EnemyAIState::MoveToPlayer;
    } else {
        ChooseWalk();
    }
    RunState();
}

void WalkingBossAI::ChooseWalk() {
    const float margin = IsAttackPending() ? kNearWhenReady : kNearWhenWaiting;
    const bool isNear = DistanceToTarget() <= enemy->maxRangeNormalAttack + margin;
    // A near hero with an attack pending is approached without a roll. With a maximum range of 5,
    // near means up to 8 then, and up to 7 when no attack is pending.
    if (!(isNear && IsAttackPending()) && !Rng().Chance(percentMoveToP)) return OnGetFreezeState(whenInRange);
    state = isNear ? EnemyAIState::MoveToAttackRange : EnemyAIState::MoveToPlayer;
}

void WalkingBossAI::OnFreezeState() {
    if (timeFreezeCount > 0) {
        timeFreezeCount -= DeltaTime();
        directionFreeze == 0 ? Stand() : Walk(directionFreeze, kDriftPace);
        if (!EndsFreeze()) return;
    }
    isChangeState = true;
    timeFreezeCount = timeFreeze * Rng().Range(kShortestPeriod, kLongestPeriod);
}

void WalkingBossAI::OnMoveToPlayerState() {
    if (timeMoveToPlayerCount_ > 0) {
        timeMoveToPlayerCount_ -= DeltaTime();
        Walk(Sign(distanceToPlayerX), kChasePace);
        if (!IsSkillPending()) return;
    }
    isChangeState = true;
    timeMoveToPlayerCount_ = Rng().Range(kShortestPeriod * timeMoveToPlayer, kLongestPeriod * timeFreeze);
}

void WalkingBossAI::OnMoveToAttackRangeState() {
    if (timeMoveToATRangeCount > 0) {
        timeMoveToATRangeCount -= DeltaTime();
        const float toward = Sign(distanceToPlayerX);
        // The direction is chosen once per walk, so the boss doesn't turn back and forth at the
        // edge of its range. With a maximum of 5, a hero 7 away is approached and one 3 away is
        // backed off from.
        if (direcAT == 0) direcAT = DistanceToTarget() > enemy->maxRangeNormalAttack ? toward : -toward;
        Walk(direcAT);
        if (!CanFire()) return;
        // A pending skill is not fired here; the state just ends, and Decide can fire it.
        if (!IsSkillPending()) Attack();
    }
    isChangeState = true;
    timeMoveToATRangeCount = timeMoveToATRange;
    direcAT = 0;
}

}  // namespace ember
