/*
 * Decides where an enemy walks and when it strikes. Each Update measures the distance, runs the
 * cool-downs and picks the next kind of attack; then it either chooses a new state by distance or
 * carries on with the current one. A state ends by raising isChangeState, which makes the next
 * Update choose again. Attack clears the chosen kind and the readiness, and so starts the next
 * cycle. Holds from outside switch the whole component off.
 */
#include "battle/enemy/enemy_ai.h"

#include "battle/fighter/fight.h"
#include "battle/fighter/health.h"
#include "battle/hero/player_manager.h"
#include "core/events/event_bus.h"
#include "core/screen/resolution.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr float kLoiterPace = 0.7f;
constexpr float kRangeTolerance = 0.3f;
constexpr float kNearMargin = 0.5f;  // Inside the skill band by this much, the target counts as near.
constexpr float kTurretRangeSpread = 0.2f;

bool Within(float value, float min, float max) { return min <= value && value <= max; }

/// From half to one and a half times the period, so that a crowd does not move in step.
float Varied(float period) { return period * Rng().Range(0.5f, 1.5f); }

Object* CurrentHero() { return PlayerManager::ins->p ? &PlayerManager::ins->p->object : nullptr; }

}  // namespace

void EnemyAI::OnCreate() {
    enemy = object.Get<Enemy>();
    anim = object.Get<EnemyPlayAnimation>();
    enemy->ai = this;
    // Keeps the target on the hero now in play; it becomes null when there is none, and Update
    // then does nothing.
    RegisterListener(this, {EventID::OnChangePlayer, EventID::OnSwapHero}, [this] { p = CurrentHero(); });
}

// Each holder has its own bit and the brain runs only when all are clear, so the end of one hold
// cannot wake it while another lasts.
void EnemyAI::Hold(BrainHold holder, bool isHeld) {
    holds_[static_cast<size_t>(holder)] = isHeld;
    SetEnabled(holds_.none());
}

void EnemyAI::ResetLife() {
    holds_.reset();
    SetEnabled(true);
    p = CurrentHero();
    Init();
    FaceTarget();
}

// Reads the enemy's ranges, so those must be set before. The raised isChangeState makes the first
// Update choose a state, and the first attack is a normal one, once its random cool-down has
// passed.
void EnemyAI::Init() {
    state = EnemyAIState::None;
    nextAttackType = EnemyAttackType::NormalAttack;
    isChangeState = true;
    isCanAttack = isNextTurnCanUsingSkill = isLastAttackIsSkill_ = isTargetTurret_ = false;
    timeSkillCDCount = timeMoveWithDirectionCount_ = direcAT = directionFreeze = 0;
    normalCDTimeCount = Rng().Range(minTimeNormalCD, maxTimeNormalCD);
    nextRange_ = Rng().Range(enemy->minRangeNormalAttack, enemy->maxRangeNormalAttack);
    timeFreezeCount = timeFreeze;
    timeMoveToATRangeCount = timeMoveToATRange;

    minCheckNormalAtRange = enemy->minRangeNormalAttack;
    minCheckSkillNormalRange = enemy->minRangeSkill;
    minDistanceOnAttackRange = std::min(minCheckNormalAtRange, minCheckSkillNormalRange);
    // Spreads the crowd in front of a turret: a range of 3 becomes anything from 2.8 to 3.2.
    attackRangeDefenseMode_ = enemy->attackRangeDefenseMode + Rng().Range(-kTurretRangeSpread, kTurretRangeSpread);
}

IHealth* EnemyAI::TargetHealth() const { return p && p->IsActive() ? p->Find<IHealth>() : nullptr; }

void EnemyAI::Flip() { object.SetScaleX(-object.LocalScale().x); }

void EnemyAI::Face(float direction) {
    // The product is negative only when it faces the other way, so a direction of 0 leaves it as
    // it is. Bosses are not turned here.
    if (enemy->kind != EnemyKind::Boss && direction * enemy->Forward() < 0) Flip();
}

void EnemyAI::FaceTarget() { Face(TargetPosition().x - object.Position().x); }

// Blocks only the outward direction, so an enemy at or past the edge can still walk back in.
bool EnemyAI::IsAtEdgeGoing(float direction) const {
    const float x = object.Position().x;
    return std::abs(x) >= Resolution::Ins->maxSizeX && x * direction > 0;
}

void EnemyAI::Step(float velocity) {
    if (IsAtEdgeGoing(velocity)) return;
    object.Move({velocity * DeltaTime(), 0});
    walkedInFrame_ = World::Current().Frame();
}

void EnemyAI::KeepRunning() {
    if (!anim->IsPlaying(anim->move)) anim->PlayMove();
}

// Looks at x alone, and the whole body has to be inside the view.
bool EnemyAI::IsInView() const {
    const Rect view = Resolution::Ins->cam->VisibleArea();
    const Rect body = enemy->col_obj->Get<Collider>().Bounds();
    return view.min.x <= body.min.x && body.max.x <= view.max.x;
}

void EnemyAI::Run(float velocity) {
    Face(velocity);
    KeepRunning();
    Step(velocity);
}

void EnemyAI::Stand() {
    if (!anim->IsPlaying(anim->idleAnim)) anim->PlayIdle();
}

void EnemyAI::Update() {
    if (!p || enemy->status.isUsingSkill || DeltaTime() == 0) return;
    // Kept with its sign, which the moving states use as their direction.
    distanceToPlayerX = p->Position().x - object.Position().x;
    CountDownTimer();
    GetAttackKind();

    if (Fight::ins->Mode() == GameMode::DefenseMode && enemy->kind != EnemyKind::Boss) return OnDefenseMode();
    // The flag is lowered before Decide runs, so a state that runs inside Decide can raise it
    // again.
    std::exchange(isChangeState, false) ? Decide() : RunState();
}

// A ready timer stops, already refilled for the next round, and counts again once an attack lowers
// its flag. With 0.02 left, a frame of 0.03 brings it to -0.01, and the frame after that reports
// it ready.
void EnemyAI::CountDownTimer() {
    const auto countDown = [](bool& isReady, float& left, auto nextLength) {
        if (isReady) return;
        isReady = left <= 0;
        left = isReady ? nextLength() : left - DeltaTime();
    };
    countDown(isCanAttack, normalCDTimeCount, [this] { return Rng().Range(minTimeNormalCD, maxTimeNormalCD); });
    countDown(isNextTurnCanUsingSkill, timeSkillCDCount, [this] { return timeSkillCD; });
}

void EnemyAI::GetAttackKind() {
    if (nextAttackType != EnemyAttackType::None || !isCanAttack) return;
    if (isNextTurnCanUsingSkill && Rng().Chance(percentSkill + (isLastAttackIsSkill_ ? 0 : addPercentSkill))) {
        nextAttackType = EnemyAttackType::SkillAttack;
        nextRange_ = Rng().Range(enemy->minRangeSkill, enemy->maxRangeSkill);
    } else {
        nextAttackType = EnemyAttackType::NormalAttack;
        nextRange_ = Rng().Range(enemy->minRangeNormalAttack, enemy->maxRangeNormalAttack);
    }
}

float EnemyAI::MaxDistanceOnAttackRange() const { return std::max(enemy->maxRangeNormalAttack, enemy->maxRangeSkill); }

// Tests from far to near. With a normal band of 0.8 to 1.1, a skill band of 1.5 to 2.5 and
// rangePlusSpeed at 3.5, a distance of 4 is far, 3 is seen, 2 and 1 are in a band, 0.5 is near and
// 1.3 lies between the bands.
void EnemyAI::Decide() {
    const float distance = DistanceToTarget();
    if (distance > enemy->rangePlusSpeed) return ChaseOrLoiter(far_MoveToPlayerPercent, whenFar);
    if (distance > MaxDistanceOnAttackRange()) return ChaseOrLoiter(see_MoveToPlayerPercent, whenSeen);
    if (Within(distance, minCheckSkillNormalRange, enemy->maxRangeSkill) ||
        Within(distance, minCheckNormalAtRange, enemy->maxRangeNormalAttack)) {
        return GetStateInAttackRange();
    }
    if (distance < minDistanceOnAttackRange) return GetStateOnNearPlayer();

    // Between the two bands.
    GetStateInAttackRange();
    // Runs the chosen state in this same frame, which the other branches leave to the next one.
    RunState();
}

void EnemyAI::ChaseOrLoiter(float chaseChance, Loitering chances) {
    if (!Rng().Chance(chaseChance)) return OnGetFreezeState(chances);
    state = EnemyAIState::MoveToPlayer;
    // Zero does not pass the test for below zero, so the chase starts with a step and turns to the
    // target on a later frame.
    timeMoveWithDirectionCount_ = 0;
}

void EnemyAI::GetStateInAttackRange() {
    if (nextAttackType == EnemyAttackType::None) return OnGetFreezeState(whenInRange);
    state = EnemyAIState::Attack;
}

void EnemyAI::GetStateOnNearPlayer() {
    // With an attack ready it always goes for its range; the roll matters only while the cool-down
    // runs.
    if (!isCanAttack && !Rng().Chance(na_MoveToAttackPercent)) return OnGetFreezeState(whenNear);
    state = EnemyAIState::MoveToAttackRange;
}

void EnemyAI::OnGetFreezeState(Loitering chances) {
    state = EnemyAIState::Freeze;
    const float roll = Rng().Value();
    // One roll is split into three parts. With idle at 0.5 and forward at 0.3, a roll of 0.4
    // stands still, 0.7 walks towards positive x and 0.9 towards negative x.
    directionFreeze = roll <= chances.idle ? 0.f : roll <= chances.idle + chances.forward ? 1.f : -1.f;
}

void EnemyAI::RunState() {
    switch (state) {
        case EnemyAIState::None: return;
        case EnemyAIState::Freeze: return OnFreezeState();
        case EnemyAIState::MoveToPlayer: return OnMoveToPlayerState();
        case EnemyAIState::MoveToAttackRange: return OnMoveToAttackRangeState();
        case EnemyAIState::Attack: return OnAttackState();
        case EnemyAIState::MoveFarPlayer: return OnMoveFarPlayer();
    }
}

void EnemyAI::OnFreezeState() {
    if (timeFreezeCount <= 0) {
        isChangeState = true;
        // A freeze time of 2 gives the next one a length between 1 and 3.
        timeFreezeCount = Varied(timeFreeze);
        return;
    }
    timeFreezeCount -= DeltaTime();
    if (directionFreeze == 0 || IsAtEdgeGoing(directionFreeze)) return Stand();
    Face(directionFreeze);
    if (!anim->IsPlaying(anim->walking)) anim->PlayWalking();
    Step(directionFreeze * kLoiterPace * enemy->status.moveSpeed);
}

void EnemyAI::OnMoveToPlayerState() {
    // The facing is renewed once per period, in a frame without a step, while the steps follow the
    // target's side all the time.
    if (timeMoveWithDirectionCount_ < 0) {
        FaceTarget();
        timeMoveWithDirectionCount_ = timeMoveWithDirection1;
    } else {
        timeMoveWithDirectionCount_ -= DeltaTime();
        KeepRunning();
        Step(Sign(distanceToPlayerX) * enemy->status.moveSpeed);
    }
    // Nearer than the bands counts too: a hero who lands on top of it would otherwise be followed for ever.
    if (DistanceToTarget() <= MaxDistanceOnAttackRange()) isChangeState = true;
}

void EnemyAI::OnMoveToAttackRangeState() {
    if (timeMoveToATRangeCount <= 0) {
        isChangeState = true;
        direcAT = 0;
        timeMoveToATRangeCount = timeMoveToATRange;
        return;
    }
    // The approach counts this timer down as well, so in this state it lasts half as long.
    timeMoveToATRangeCount -= DeltaTime();
    MoveToAttackRange();
}

void EnemyAI::MoveToAttackRange() {
    // The direction is fixed at the start and kept until an attack or the end of the state's time
    // clears it, so the enemy does not turn about when it passes its target.
    if (direcAT == 0) direcAT = Sign(distanceToPlayerX);
    if (timeMoveToATRangeCount > 0) {
        timeMoveToATRangeCount -= DeltaTime();
        Run(direcAT * enemy->status.moveSpeed * (direcAT > 0 ? 1 + enemy->speedPlus : 1));
        // Goes on until an attack is ready and the distance is less than 0.3 from the one drawn:
        // for 1, between 0.7 and 1.3.
        if (!isCanAttack || std::abs(DistanceToTarget() - nextRange_) >= kRangeTolerance) return;
    }
    timeMoveToATRangeCount = Varied(timeMoveToATRange);
    isChangeState = true;
    // Also reached when the time runs out, in which case a ready attack is made from wherever it
    // stands.
    if (isCanAttack) Attack();
}

void EnemyAI::OnAttackState() {
    // Only the band of the chosen attack counts, so standing in the other one still means moving.
    const bool inBand = nextAttackType == EnemyAttackType::SkillAttack
                            ? Within(DistanceToTarget(), enemy->minRangeSkill, enemy->maxRangeSkill)
                            : Within(DistanceToTarget(), enemy->minRangeNormalAttack, enemy->maxRangeNormalAttack);
    if (inBand && isCanAttack) return Attack();
    MoveToAttackRange();
}

void EnemyAI::Attack() {
    FaceTarget();
    if (nextAttackType == EnemyAttackType::SkillAttack) {
        isLastAttackIsSkill_ = true;
        isNextTurnCanUsingSkill = false;
        // Tells the animation whether the target is near: with a skill band from 1.5, that is a
        // distance below 1.
        anim->PlaySkillAnim(DistanceToTarget() < enemy->minRangeSkill - kNearMargin);
    } else if (nextAttackType == EnemyAttackType::NormalAttack) {
        isLastAttackIsSkill_ = false;
        anim->PlayNormalAttack();
    }
    // Without a direction or a chosen kind, the next approach takes its side afresh, and
    // GetAttackKind chooses again once the cool-down that starts here is over.
    direcAT = 0;
    nextAttackType = EnemyAttackType::None;
    isChangeState = true;
    isCanAttack = false;
}

}  // namespace ember
