/*
 * Runs Ire's kit as chains of clips: a cast only starts the first clip, and clip events or clip
 * ends carry the skill onward. Marks tie the skills together, since Q prefers a marked enemy and
 * spends the mark on arrival. Two kinds of state need undoing: what a running skill set, which
 * CancelSkill clears, and E's wait for a second cast, which outlives its clip and is closed
 * through EndLasting.
 */
#include "heroes/ire/ire_play_animation.h"

#include <algorithm>

#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_marks.h"
#include "battle/hero/count_down_skill.h"
#include "battle/hero/get_input.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "heroes/ire/ire_skill_objects.h"

namespace ember {
namespace {

constexpr std::string_view kWindUp = "skill1_1", kDashLoop = "skill1_2", kStrike = "skill1_3";
constexpr std::string_view kGuardOpening = "skill2_1", kGuard = "skill2_2", kRelease = "skill2_3";
constexpr std::string_view kBlades = "skill3", kField = "skill4";
constexpr std::string_view kOrbit = "mix_Blade";
constexpr std::string_view kDash = "Ire_Dash";
constexpr float kShortestLine = 0.8f;  // A thread between two blades on one spot still cuts that spot.

float InField(float x) { return std::clamp(x, -Resolution::Ins->maxSizeX, Resolution::Ins->maxSizeX); }

// The reference is tested first because a target kept through a dash may be gone by the time it is
// checked; one that is switched off counts as not alive.
bool IsAlive(const Ref<Enemy>& enemy) { return enemy && !enemy->isDeath && enemy->object.IsActive(); }

/// The nearest by horizontal distance; of two as near, the first.
Ref<Enemy> Nearest(const std::vector<Ref<Enemy>>& enemies, float x) {
    const auto found = std::ranges::min_element(
        enemies, {}, [x](const Ref<Enemy>& enemy) { return std::abs(enemy->object.Position().x - x); });
    return found == enemies.end() ? Ref<Enemy>{} : *found;
}

}  // namespace

Ire_PlayAnimation::Ire_PlayAnimation() {
    attackSounds = {AudioType::fio_atk1, AudioType::fio_atk2, AudioType::fio_atk3};
    // Both start their cool-downs here through SetUseSkill: Q according to how the dash ends, E
    // with its second cast.
    selfTimedSkills = {Skill::Q, Skill::E};
    // She hovers, so she rises, lands and reels in her own way; her rig's own "die" lets her sink to the ground.
    jump1 = "rise", jump2 = "drift", jump3 = "alight";
    stunAnim = "reel";
    jumpTimeScale = 2;
    hasJumpDust = false;
    // The second cast is offered only while the first blade waits and no other skill is running.
    secondCasts = {
        {Skill::E, [this] { return isCanUseSkill3_2 && !GetStatus().isUsingSkill; }, [this] { PlaySkill3Lan2(); }}};

    When(kRelease, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio("ire_wave");
        Cast<Ire_Skil2>(PlayerCompositeType::Ire_Skill2, *playerInfor, shootPoint->Position());
    });
    When(kBlades, EventNames::CALL, [this] { OnInstanceSkill3(); });
    When(kField, EventNames::CALL, [this] { OnInstanceSkill4(); });
}

void Ire_PlayAnimation::PlayIdle() {
    PlayerPlayAnimation::PlayIdle();
    // The orbit lies on the top track over the idle clip, so attacks and skills clear that track
    // before they play their own.
    PlayOn(topTrack, kOrbit, true, 1);
}

void Ire_PlayAnimation::PlayNormalAttack() {
    ClearTopTrackAnimation();
    PlayerPlayAnimation::PlayNormalAttack();
}

// Q

void Ire_PlayAnimation::PlaySkill1() {
    ClearTopTrackAnimation();
    Play(kWindUp);
}

// Tries four groups in turn: marked ahead, anyone ahead, marked behind, anyone behind. Facing
// right from 0, she takes a marked enemy at 6 over an unmarked one at 2, but an unmarked one at 3
// over a marked one at -1.
Ref<Enemy> Ire_PlayAnimation::ChooseTarget() const {
    const float x0 = object.Position().x, facing = entity->Facing();
    std::vector<Ref<Enemy>> all, front, markedFront, marked;
    for (const Ref<Enemy>& enemy : EnemyManager::ins->enemies) {
        if (!IsAlive(enemy)) continue;
        all.push_back(enemy);
        // An enemy at her very spot gives 0 and counts as ahead.
        const bool isAhead = (enemy->object.Position().x - x0) * facing >= 0;
        const bool isMarked = enemy->marks->isHasIreDauAn;
        if (isAhead) front.push_back(enemy);
        if (isAhead && isMarked) markedFront.push_back(enemy);
        if (isMarked) marked.push_back(enemy);
    }
    if (!markedFront.empty()) return Nearest(markedFront, x0);
    if (!front.empty()) return Nearest(front, x0);
    // Nobody is ahead at this point, so both lists hold only enemies behind her.
    return Nearest(marked.empty() ? all : marked, x0);
}

// Starts when the wind-up clip ends. The immunity set here is cleared by Arrive or, if the dash is
// cut short, by CancelSkill; a new way out of the dash must clear it too.
void Ire_PlayAnimation::Dash() {
    GetStatus().isImmortal.Set(kDash);
    ClearMainTrackAnimation();
    Loop(kDashLoop, kDashLoopTimeScale);
    // A knock-back or leftover sideways speed would pull against the tween that places her; her
    // vertical speed is kept.
    playerInfor->KillKnockBackTween();
    rb->SetVelocity({0, rb->Velocity().y});
    skeleAnim->afterImage = true;
    AudioManager::instance->PlayAudio("ire_dash");

    const float x0 = object.Position().x;
    const Ref<Enemy> target = ChooseTarget();
    float to = x0 + entity->Facing() * kEmptyDash, seconds = kEmptyDashSeconds;
    if (target) {
        to = target->object.Position().x;
        if ((to - x0) * entity->Facing() < 0) playerInfor->input->Flip();
        // The time grows with distance up to a cap: 3 units take 0.15 seconds, and from 5 units on
        // it stays at 0.25.
        seconds = std::min(kDashSecondsPerUnit * std::abs(to - x0), kLongestDash);
        isDashing_ = true;
    } else {
        // With nobody to hit, the cool-down starts at once. isDashing_ stays false, so that
        // CancelSkill does not start it a second time.
        CountDownSkill::Ins->SetUseSkill(Skill::Q);
    }
    // Read before the dash and handed to Arrive, so a mark gained or lost on the way does not
    // change the price of this cast.
    const bool isMarked = target && target->marks->isHasIreDauAn;
    moveTween = skillTimers.TweenValue<float>(x0, InField(to), seconds, [this](float x) { playerInfor->WarpTo(x); })
                    .SetEase(Ease::Linear)
                    .OnComplete([this, target, isMarked] { Arrive(target, isMarked); });
}

void Ire_PlayAnimation::Arrive(const Ref<Enemy>& target, bool isMarked) {
    GetStatus().isImmortal.Clear(kDash);
    skeleAnim->afterImage = false;
    // Cleared before the hit, as from here on the cool-down is settled by the outcome below and
    // not by CancelSkill.
    isDashing_ = false;
    // If the target died during the dash there is no strike, and no cool-down starts.
    if (IsAlive(target)) {
        Attack(*target);
        // A marked target pays with its mark and Q stays ready. An unmarked one starts the
        // cool-down only if it survives the strike, so a kill also leaves Q ready.
        if (isMarked) {
            target->marks->Clear_IreImprint();
        } else if (!target->isDeath) {
            CountDownSkill::Ins->SetUseSkill(Skill::Q);
        }
    }
    ClearMainTrackAnimation();
    ClearSlot();
    Play(kStrike);
}

void Ire_PlayAnimation::Attack(Enemy& enemy) const {
    AudioManager::instance->PlayAudio("ire_strike");
    playerInfor->Strike(enemy, AttackType::Q);
}

// W

void Ire_PlayAnimation::PlaySkill2() {
    ClearTopTrackAnimation();
    Play(kGuardOpening);
}

// Reached both when the guard clip ends and from CancelSkill, so it also runs when no guard was
// set.
void Ire_PlayAnimation::EndGuard() { entity->decreaseDamage.Clear(kGuard); }

// E

void Ire_PlayAnimation::PlaySkill3() {
    bladeCount = 1;
    ClearTopTrackAnimation();
    Play(kBlades);
}

void Ire_PlayAnimation::PlaySkill3Lan2() {
    isCanUseSkill3_2 = false;
    // Both casts play the same clip, and this count tells the clip's event which of the two blades
    // it lays.
    bladeCount = 2;
    CountDownSkill::Ins->SetUseSkill(Skill::E);
    ClearTopTrackAnimation();
    Play(kBlades);
}

void Ire_PlayAnimation::OnInstanceSkill3() {
    AudioManager::instance->PlayAudio("ire_blade");
    const Vec2 at{InField(object.Position().x + entity->Facing() * kBladeAhead), Resolution::Ins->groundY};
    Ire_Blade& blade = PlayerObjPooler::ins->GetObject<Ire_Blade>(PlayerCompositeType::Ire_Blade, at, 0);
    blade.OnInstanceBlade();
    // One handle serves both delays. Left running, the first blade's timeout could hide the blades
    // before the thread is drawn.
    hideBladeCT.Kill();
    if (bladeCount == 1) {
        HideBlades();
        blade1 = blade;
        blade1At = at;
        isCanUseSkill3_2 = true;
        // Put on lastingTimers, as the wait goes on after the clip; EndLasting ends it, not
        // CancelSkill.
        hideBladeCT = lastingTimers.Invoke(timeWaitSkill3, [this] {
            isCanUseSkill3_2 = false;
            HideBlades();
        });
    } else {
        blade2 = blade;
        blade2At = at;
        isCanUseSkill3_2 = false;
        hideBladeCT = lastingTimers.Invoke(kLineDelay, [this] { DrawLine(); });
    }
}

void Ire_PlayAnimation::HideBlades() {
    // Once hidden, a blade belongs to the pool again: it must not be hidden a second time.
    for (Ref<Ire_Blade>* blade : {&blade1, &blade2}) {
        if (*blade) (*blade)->object.Hide();
        *blade = {};
    }
}

void Ire_PlayAnimation::DrawLine() {
    HideBlades();
    AudioManager::instance->PlayAudio("ire_thread");
    const Vec2 middle = (blade1At + blade2At) / 2.f;
    const float length = std::max(std::abs(blade1At.x - blade2At.x), kShortestLine);
    Ire_Blade& line = PlayerObjPooler::ins->GetObject<Ire_Blade>(PlayerCompositeType::Ire_Blade, middle, 0);
    line.object.SetLocalScale({length / Ire_Blade::kLength, 1});
    line.OnInstanceMiddle(*playerInfor);
}

// After the second cast the handle holds the delay before the thread, so closing then also drops
// the thread.
void Ire_PlayAnimation::CloseSecondCast() {
    hideBladeCT.Kill();
    isCanUseSkill3_2 = false;
    HideBlades();
}

// R

void Ire_PlayAnimation::PlaySkill4() {
    ClearTopTrackAnimation();
    Play(kField);
}

void Ire_PlayAnimation::OnInstanceSkill4() {
    AudioManager::instance->PlayAudio("ire_field");
    Cast<Ire_Ult>(PlayerCompositeType::Ire_Ult, *playerInfor, {object.Position().x, Resolution::Ins->groundY});
}

// Hooks

void Ire_PlayAnimation::OnCompleteskill(std::string_view animation) {
    // The guard's protection begins with its second clip, not with the opening, and the wave's
    // clip follows only when the guard has run its full length.
    if (animation == kWindUp) {
        Dash();
    } else if (animation == kGuardOpening) {
        ClearMainTrackAnimation();
        Play(kGuard, kGuardTimeScale);
        entity->decreaseDamage.Set(kGuard, kGuardReduction);
        AudioManager::instance->PlayAudio("ire_guard");
    } else if (animation == kGuard) {
        EndGuard();
        ClearMainTrackAnimation();
        Play(kRelease);
    } else if (animation == kField) {
        ClearSlot();
    }
}

// Runs without knowing which skill was cut short, so it clears the traces of both W and Q.
void Ire_PlayAnimation::CancelSkill() {
    EndGuard();
    GetStatus().isImmortal.Clear(kDash);
    skeleAnim->afterImage = false;
    // A dash cut short has spent Q, as a hit that lands on an unmarked enemy would.
    if (std::exchange(isDashing_, false)) CountDownSkill::Ins->SetUseSkill(Skill::Q);
}

void Ire_PlayAnimation::EndLasting() { CloseSecondCast(); }

}  // namespace ember
