/*
 * Turns cool-downs into attacks: GetAttackKind marks one as pending and draws its skill,
 * IsHeldBack can delay a shot, and Attack plays it and clears the pending state. The idle and
 * wandering forms share this path and differ in when their freeze step sets isChangeState.
 */
#include "bosses/boss_ai.h"

#include "battle/enemy/boss.h"
#include "bosses/boss_play_animation.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

constexpr int kRefusedRepeat = 3;
constexpr float kEdgeZone = 5;
constexpr float kStandsNearEdge = 0.4f, kStandsInMiddle = 0.8f;

}  // namespace

void BossAI::Init() {
    EnemyAI::Init();
    driver_ = object.Get<BossPlayAnimation>();
    const BossInfor& infor = object.Get<Boss>().data.infor;
    minTimeNormalCD = infor.minCDNormalAT;
    maxTimeNormalCD = infor.maxCDNormalAT;
    minSkillCountDown = infor.minCDSkill;
    maxSkillCountDown = infor.maxCDSkill;
    // Needs the limits read above: both start at 0, so an earlier draw would yield no cool-down.
    timeSkillCD = Rng().Range(minSkillCountDown, maxSkillCountDown);
}

bool BossAI::IsHeldBack() const {
    return IsAttackPending() && IsShot(IsSkillPending() ? skillIndex_ : kNormalAttack) && !IsInView();
}

void BossAI::GetAttackKind() {
    // A shot drawn in view is drawn again if the boss has left the picture before firing it, cannot walk back and has
    // other skills.
    const bool redraws = IsHeldBack() && !WalksIntoView() && HasSkillThatIsNoShot();
    const bool keepsSkill = IsSkillPending() && !redraws;
    // A pending normal attack passes through, so it still becomes a skill once
    // isNextTurnCanUsingSkill is set.
    if (keepsSkill || (!IsAttackPending() && !isCanAttack)) return;
    nextAttackType = isNextTurnCanUsingSkill ? EnemyAttackType::SkillAttack : EnemyAttackType::NormalAttack;
    if (IsSkillPending()) DrawSkill();
}

bool BossAI::HasSkillThatIsNoShot() const {
    return std::ranges::any_of(skillIndices, [this](int skill) { return !IsShot(skill); });
}

std::vector<int> BossAI::SkillsToDraw() const {
    std::vector<int> skills = skillIndices;
    // Shots stay in when there is nothing else, so filtering never empties the list.
    if (IsInView() || WalksIntoView() || !HasSkillThatIsNoShot()) return skills;
    std::erase_if(skills, [this](int skill) { return IsShot(skill); });
    return skills;
}

void BossAI::DrawSkill() {
    const std::vector<int> skills = SkillsToDraw();
    const int last = std::exchange(skillIndex_, Rng().Pick(skills));
    // A different skill leaves the count as it is, so repeats add up across other draws: A, A, B,
    // B, A, A refuses the last A, the third repeat.
    if (skillIndex_ != last || ++skillCount_ < kRefusedRepeat) return;
    skillCount_ = 0;
    std::vector<int> others = skills;
    std::erase(others, last);
    // With a single skill to draw from, the repeat stands.
    if (!others.empty()) skillIndex_ = Rng().Pick(others);
}

void BossAI::Attack() {
    if (IsSkillPending()) {
        isNextTurnCanUsingSkill = false;
        timeSkillCD = Rng().Range(minSkillCountDown, maxSkillCountDown);
        anim->PlaySkillAnim(skillIndex_);
    } else {
        anim->PlayNormalAttack();
    }
    state = EnemyAIState::None;
    nextAttackType = EnemyAttackType::None;
    direcAT = 0;
    isChangeState = true;
    isCanAttack = false;
}

void BossAI::Walk(float direction, float pace) {
    if (!enemy->status.isPlayMoveAnim || driver_->directionMove != direction) {
        driver_->directionMove = direction;
        driver_->PlayMove();
    }
    // The product covers both edges: at x = -10 heading -1 it is 10, while heading back gives -10
    // and moves freely.
    const bool isAtEdge = object.Position().x * direction >= Resolution::Ins->maxSizeX;
    Step(isAtEdge ? 0 : direction * pace * enemy->status.moveSpeed);
}

void IdleBossAI::Decide() {
    // Set before Attack, which replaces it with None.
    state = EnemyAIState::Freeze;
    if (IsAttackPending() && !IsHeldBack()) Attack();
}

void IdleBossAI::OnFreezeState() {
    Stand();
    isChangeState = IsAttackPending();
}

void StationaryBossAI::OnFreezeState() {
    // Attacks that become pending during a period wait here until it runs out.
    if (timeDontATCount_ > 0) {
        timeDontATCount_ -= DeltaTime();
        return directionFreeze == 0 ? Stand() : Walk(directionFreeze);
    }
    isChangeState = true;
    directionFreeze = DrawDirection();
    timeDontATCount_ = timeDontAT;
}

float StationaryBossAI::DrawDirection() const {
    const float x = object.Position().x;
    const bool isNearEdge = std::abs(x) > Resolution::Ins->maxSizeX - kEdgeZone;
    if (Rng().Chance(isNearEdge ? kStandsNearEdge : kStandsInMiddle)) return 0;
    // Near an edge it only turns inward: at x = 9 it returns -1.
    return isNearEdge ? -Sign(x) : RandomSide();
}

}  // namespace ember
