/*
 * Drives Yasuo's animations and keeps the stacks that link his skills. A stab or slash that hits
 * raises qCount, up to 2; the next Q then throws the tornado, or knocks up if it is cast during
 * the dash. isHitOnQ allows one stack per cast, and isThrown says that the stacks are ready and
 * shown. The dash is a tween rather than an animation's length, and a Q pressed meanwhile waits in
 * isEQ until EndDash.
 */
#include "heroes/yasuo/yasuo_play_animation.h"

#include <algorithm>
#include <limits>

#include "battle/enemy/enemy_manager.h"
#include "battle/hero/count_down_skill.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr std::string_view kStab = "skill1_1", kTornadoQ = "skill1_2", kWindWall = "skill2";
constexpr std::string_view kDash = "skill3_1", kSlash = "skill3_2", kLastBreath = "skill4";
constexpr std::string_view kStacks = "skill1_mix_Loc";

constexpr float kWallBehind = 0.6f;                  // The wall rises this far behind the shoot point.
constexpr float kTrailFrom = 0.2f, kTrailTo = 0.8f;  // Of the dash's progress.

void Sound(AudioType sound) { AudioManager::instance->PlayAudio(sound); }

}  // namespace

Yasuo_PlayAnimation::Yasuo_PlayAnimation() {
    attackSounds = {AudioType::ya_atk1, AudioType::ya_atk1, AudioType::ya_atk3};
    selfTimedSkills = {Skill::E};
    // Q during the dash is kept for its end, and costs nothing until the slash begins.
    secondCasts = {
        {Skill::Q, [this] { return isE; }, [this] { isEQ = isEQ || CountDownSkill::Ins->IsCanUseSkill(Skill::Q); }}};

    // His combo deals Q's damage, and gains no stack of its own.
    for (const auto& hit : {attack1, attack2, attack3}) {
        // The third Q shares this box and leaves count at 1, so each swing sets it back.
        When(hit, EventNames::ATTACK, [this] {
            normalBox->type = AttackType::Q;
            normalBox->count = 0;
            normalBox->isThrown = false;
        });
    }
    When(kStab, EventNames::ATTACK, [] {
        Sound(AudioType::ya_skill1);
        Sound(AudioType::ya_skill121);
    });
    // The tornado leaves on the blow itself, not when the animation starts.
    When(kTornadoQ, EventNames::ATTACK, [this] {
        Sound(AudioType::ya_skill1);
        Sound(AudioType::ya_skill122);
        normalBox->type = AttackType::Q;
        normalBox->count = 1;
        normalBox->isThrown = false;
        InstanceTornado();
    });
    When(kWindWall, EventNames::CALL, [this] { InstanceWindWall(); });
    When(kLastBreath, EventNames::ATTACK, [this] { StrikeAirborne(); });
}

// Q

void Yasuo_PlayAnimation::PlaySkill1() {
    ClearMainTrackAnimation();
    // Two stabs that hit bring qCount to 2, and the third Q spends both at its start, so a tornado
    // cut early still costs them.
    if (qCount > 1) {
        qCount = 0;
        isHitOnQ = false;
        Play(kTornadoQ);
    } else {
        Play(kStab);
        isHitOnQ = true;
    }
}

void Yasuo_PlayAnimation::SetHitOnQ() {
    // The flag is spent by the first hit: a stab through three enemies calls this three times but
    // raises qCount by 1.
    if (!std::exchange(isHitOnQ, false)) return;
    qCount = std::min(qCount + 1, 2);
}

void Yasuo_PlayAnimation::InstanceTornado() {
    Cast<Yasuo_Tornado>(PlayerCompositeType::ys_Tornado, *playerInfor, shootPoint->Position());
}

void Yasuo_PlayAnimation::ShowStacks() {
    isThrown = true;
    // Called again whenever he idles or walks, so a loop that is already playing is left alone.
    if (!skeleAnim->Current(subTrack)) PlayOn(subTrack, kStacks, true, speed);
    gale->Show();
}

// Hides only the look of the stacks. isThrown stays as it is, which EndDash depends on; HideStacks
// clears both.
void Yasuo_PlayAnimation::HideOverlay() {
    ClearSubTrackAnimation();
    gale->Hide();
}

void Yasuo_PlayAnimation::HideStacks() {
    isThrown = false;
    HideOverlay();
    ClearSlot();
}

// W

void Yasuo_PlayAnimation::PlaySkill2() {
    ClearMainTrackAnimation();
    Play(kWindWall);
    Sound(AudioType::ya_skill2);
}

void Yasuo_PlayAnimation::InstanceWindWall() {
    const float facing = playerInfor->Facing();
    // With the shoot point at x 3, the wall rises at 2.4 when he faces right and at 3.6 when he
    // faces left.
    const Vec2 at = shootPoint->Position() - Vec2{kWallBehind * facing, 0};
    auto& wall = PlayerObjPooler::ins->GetObject<Yasuo_WinWall>(PlayerCompositeType::ys_WinWall, at, 0);
    wall.OnInstance(facing);
}

// E

void Yasuo_PlayAnimation::PlaySkill3() {
    // A refused dash returns before anything has changed.
    if (!TryDashSkill(Skill::E)) return;
    ClearMainTrackAnimation();
    ClearSlot();
    Loop(kDash);
    // From here until EndDash, a press of Q is kept for the slash.
    isE = true;
    SetUsingSkill(true);
    MoveOnE();
}

void Yasuo_PlayAnimation::MoveOnE() {
    // The stacks' overlay is hidden during the dash.
    if (qCount > 1) HideOverlay();
    Sound(AudioType::dash);
    const float x0 = object.Position().x;
    // Stops him kEdge short of the field's edge. The tween's length doesn't depend on the
    // distance, so a shortened dash is a slower one.
    const float edge = Resolution::Ins->maxSizeX - kEdge;
    const float target = std::clamp(x0 + distanceE * playerInfor->Facing(), -edge, edge);
    moveECoroutine_.Kill();
    moveECoroutine_ = skillTimers
                          .TweenProgress(1 / moveSpeed,
                                         [this, x0, target](float progress) {
                                             playerInfor->WarpTo(Lerp(x0, target, progress));
                                             skeleAnim->afterImage = progress >= kTrailFrom && progress < kTrailTo;
                                         })
                          .SetEase(Ease::Linear)
                          .OnComplete([this] { EndDash(); });
}

void Yasuo_PlayAnimation::EndDash() {
    skeleAnim->afterImage = false;
    isE = false;
    // With no Q waiting the stacks' overlay comes back and he stands idle.
    if (!isEQ) {
        if (qCount > 1) ShowStacks();
        PlayIdle();
        return;
    }
    // isThrown must outlive this call. With two stacks qCount drops to 0 below, and
    // OnAnimationStart still reads isThrown to make the slash knock up.
    HideOverlay();
    if (qCount < 2) {
        Sound(AudioType::ya_skill31);
        // With fewer than two stacks the slash may gain one, just as a stab does.
        isHitOnQ = true;
    } else {
        Sound(AudioType::ya_skill32);
        qCount = 0;
        isHitOnQ = false;
    }
    Play(kSlash);
    // Q is charged for only now that the slash has begun, so a dash cut short costs no Q.
    CountDownSkill::Ins->SetUseSkill(Skill::Q);
}

// R

bool Yasuo_PlayAnimation::CheckCanUlt() const {
    // PlaySkill4 counts on this having been true, since it needs at least one airborne enemy.
    const auto& enemies = EnemyManager::ins->GetAllEnemy();
    return std::any_of(enemies.begin(), enemies.end(), [](const Ref<Enemy>& enemy) { return enemy->isThrownAway; });
}

void Yasuo_PlayAnimation::PlaySkill4() {
    ClearMainTrackAnimation();
    Play(kLastBreath);
    Sound(AudioType::ya_skill4);
    Sound(AudioType::ya_1skill4);

    std::vector<Enemy*> airborne;
    // Starting from the two extremes lets the first airborne enemy set both. With none, they would
    // add up to 0 and he would be taken to x 0.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
        if (!enemy->isThrownAway) continue;
        airborne.push_back(&*enemy);
        left = std::min(left, enemy->object.Position().x);
        right = std::max(right, enemy->object.Position().x);
        enemy->isKeepAway = true;
        enemy->KeepAway(kHoldSeconds);
    }
    // All positions are read before any enemy is moved. Enemies at 2 and 6 give a centre of 4,
    // where he is taken too.
    const float centre = (left + right) / 2;
    const float top = Resolution::Ins->cam->VisibleArea().max.y;
    for (Enemy* enemy : airborne) {
        const float x = centre + static_cast<float>(Rng().Between(-1, 0));
        // Heights are measured down from the top of the camera's view, so the group hangs in sight
        // wherever the camera stands.
        enemy->object.SetPosition({x, top - Rng().Range(kHeldHigh, kHeldLow)});
    }
    playerInfor->WarpTo(centre);
}

void Yasuo_PlayAnimation::StrikeAirborne() {
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
        // Looked up afresh at each blow instead of kept from the cast, so an enemy no longer in
        // the air is passed over.
        if (!enemy->isThrownAway) continue;
        // No skill's factor: the plain sword, with its bonus.
        const HitRoll hit = playerInfor->Roll(AttackType::None, kYasuoSword);
        enemy->TakenDamage(hit.damage, 1, playerInfor->impact, hit.isCrit, DamageState::None);
        ShowKitEffect("last_breath", enemy->hitPoint->Position());
    }
}

// Hooks

void Yasuo_PlayAnimation::OnAnimationStart(std::string_view animation) {
    if (animation == kSlash) {
        skill3_2Box->type = AttackType::None;
        skill3_2Box->count = 0;
        // Copied as the slash starts; a later change of isThrown doesn't alter this slash.
        skill3_2Box->isThrown = isThrown;
    } else if ((animation == idleAnim || animation == moveName) && isThrown) {
        ShowStacks();
    }
}

void Yasuo_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kStab) {
        // A stab that hit nothing loses its chance of a stack here.
        isHitOnQ = false;
        // The second stack is shown only once the stab has finished, not at the moment it hits.
        if (qCount == 2) ShowStacks();
    } else if (animation == kTornadoQ) {
        isHitOnQ = false;
        HideStacks();
    } else if (animation == kSlash) {
        isE = isEQ = false;
        // A slash that gained the second stack shows it; one that spent two finds qCount at 0 and
        // hides them.
        if (qCount == 2) {
            ShowStacks();
        } else {
            HideStacks();
        }
    }
}

// qCount is left alone, so stacks not yet spent survive a cut.
void Yasuo_PlayAnimation::CancelSkill() {
    // A dash or a slash that is cut leaves nothing on: its box goes with its animation.
    isE = isEQ = isHitOnQ = false;
    skeleAnim->afterImage = false;
    // Two stacks gained by a stab that was cut before its end are ready all the same.
    isThrown = qCount > 1;
}

}  // namespace ember
