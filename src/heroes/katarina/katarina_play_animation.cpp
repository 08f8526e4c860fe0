/*
 * Drives the four skills and the pickup spin from animations: a PlaySkill method starts a clip or
 * routine, the events bound in the constructor throw daggers or strike, and OnCompleteskill moves
 * on to the next step. Daggers report here as they land and again as they go, and E and the pickup
 * spend them. A W or a pickup that comes while a spin holds her is kept in a flag and played when
 * that spin ends.
 */
#include "heroes/katarina/katarina_play_animation.h"

#include <algorithm>

#include "battle/enemy/enemy_manager.h"
#include "battle/hero/count_down_skill.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/services/audio_manager.h"
#include "heroes/katarina/katarina_knife.h"

namespace ember {
namespace {

constexpr std::string_view kThrow = "skill1", kToss = "skill2";
// E is a chain: the blink clip plays first, and its end chooses one of the two spins.
constexpr std::string_view kBlink = "skill3_1", kEnemySpin = "skill3_2", kDaggerSpin = "skill3_3";
constexpr std::string_view kCarousel = "skill4", kPickupSpin = "passive";

// One dagger in the middle and three pairs make seven, reaching 3 * 0.65 = 1.95 to each side, with
// the last pair 0.06 seconds or a little more after the first.
constexpr int kRainPairs = 3;
constexpr float kRainPause = 0.02f;
constexpr float kRainSpacing = 0.65f;

}  // namespace

Katarina_PlayAnimation::Katarina_PlayAnimation() {
    attackSounds = {AudioType::kata_atk1, AudioType::kata_atk2, AudioType::kata_atk3};
    // E looks for somewhere to go before it costs anything, and R's cool-down starts when the spin ends.
    selfTimedSkills = {Skill::E, Skill::R};

    secondCasts = {
        {Skill::R, [this] { return isUlt; },
         [this] {
             // Ending R early stops its routine before the line there that starts the cool-down,
             // so the cool-down is started here instead.
             CountDownSkill::Ins->SetUseSkill(Skill::R);
             TurnOffUltimate();
         }},
        // A W pressed while a spin holds her is paid for now and thrown as the spin ends.
        {Skill::W,
         [this] {
             return isPlayPassive && GetStatus().isUsingSkill && !GetStatus().isLockSkill &&
                    CountDownSkill::Ins->IsCanUseSkill(Skill::W);
         },
         [this] {
             CountDownSkill::Ins->SetUseSkill(Skill::W);
             // EndSpin reads this and plays the toss; CancelSkill drops it.
             isNextSkillIs2 = true;
         }},
    };

    When(kThrow, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::kata_skill1);
        auto& knife = Cast<Katarina_Knife>(PlayerCompositeType::Kata_Q_Missle, *playerInfor, shootPoint->Position());
        knife.OnPlayQ(*this, entity->Facing());
    });
    When(kToss, EventNames::CALL, [this] {
        AudioManager::instance->PlayAudio(AudioType::kata_skill2);
        auto& knife = Cast<Katarina_Knife>(PlayerCompositeType::Kata_Q_Missle, *playerInfor, spawnWKnife->Position());
        knife.OnThrowNewKnife(*this);
        rainCoroutine_.Stop();
        rainCoroutine_ = skillTimers.StartRoutine(ThrowKnife());
    });
    When(kEnemySpin, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::kata_xoaydao);
        StrikeAround(skill3_1Range, AttackType::E);
    });
    When(kDaggerSpin, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::kata_xoaydao);
        StrikeAround(skill3_2Range, AttackType::E);
    });
}

// Daggers on the ground

void Katarina_PlayAnimation::AddKinfes(Katarina_Knife& knife) { knifes_.emplace_back(knife); }

void Katarina_PlayAnimation::SubKnife(const Katarina_Knife& knife) {
    // Lapsed leases go in the same pass. A dagger that never landed is not in the list, and hiding
    // it changes nothing here.
    std::erase_if(knifes_, [&](const Lease<Katarina_Knife>& lying) { return !lying || lying.Get() == &knife; });
}

int Katarina_PlayAnimation::KnivesOnTheGround() {
    std::erase_if(knifes_, [](const Lease<Katarina_Knife>& lying) { return !lying; });
    return static_cast<int>(knifes_.size());
}

Katarina_Knife* Katarina_PlayAnimation::NearestKnife() {
    // The count also clears out lapsed leases, so every lease measured below can be followed, and
    // min is never given an empty list.
    if (KnivesOnTheGround() == 0) return nullptr;
    const auto distance = [this](const Lease<Katarina_Knife>& knife) {
        return glm::distance(knife->object.Position(), object.Position());
    };
    return std::ranges::min(knifes_, {}, distance).Get();
}

bool Katarina_PlayAnimation::CheckCanUseSkill3() {
    return KnivesOnTheGround() > 0 || GetNearestEnemy(EnemyManager::ins->enemies, object) != nullptr;
}

// Only x is compared, so height does not matter, and an enemy exactly at `reach` is hit. Each
// enemy gets its own roll, so one strike can be critical for some and not for others.
void Katarina_PlayAnimation::StrikeAround(float reach, AttackType type, float factor) const {
    const float x = object.Position().x;
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
        if (std::abs(enemy->object.Position().x - x) > reach) continue;
        const HitRoll hit = playerInfor->Roll(type);
        enemy->TakenDamage(hit.damage * factor, 1, playerInfor->impact, hit.isCrit);
    }
}

// Q and W

void Katarina_PlayAnimation::PlaySkill1() { Play(kThrow); }

void Katarina_PlayAnimation::PlaySkill2() { Play(kToss); }

/// Seven daggers from the middle outward, a pair at a time.
Routine Katarina_PlayAnimation::ThrowKnife() {
    InstanceMissle(0);
    for (int place = 1; place <= kRainPairs; ++place) {
        co_await Seconds{kRainPause};
        InstanceMissle(place);
        InstanceMissle(-place);
    }
}

void Katarina_PlayAnimation::InstanceMissle(int place) {
    const Vec2 at = misslePoint->Position() + Vec2{kRainSpacing * static_cast<float>(place), 0};
    Cast<Katarina_Missle>(PlayerCompositeType::Kata_Knife, *playerInfor, at, -90);
}

// E

void Katarina_PlayAnimation::PlaySkill3() {
    // The search for a target comes first, so with nowhere to go the dash is not even tried.
    if (!CheckCanUseSkill3() || !TryDashSkill(Skill::E)) return;
    skeleAnim->ClearTracks();
    Play(kBlink);
    AudioManager::instance->PlayAudio(AudioType::kata_skill3);
}

// Runs when the blink clip ends, not on the press, so the target is chosen from what is on the
// field by then. A dagger wins over an enemy even when the enemy is nearer, and gives the wider
// spin.
void Katarina_PlayAnimation::BlinkAndSpin() {
    ClearSlot();
    if (Katarina_Knife* knife = NearestKnife()) {
        CountDownSkill::Ins->AbateTimeSkill3(kPickupCut);
        // Read before HideKnife takes the dagger off the field and out of the list.
        const float x = knife->object.Position().x;
        knife->HideKnife();
        playerInfor->WarpTo(x);
        Play(kDaggerSpin);
    } else {
        // The target that allowed the press may be gone by now; with none left she spins where she
        // stands.
        if (const Enemy* enemy = GetNearestEnemy(EnemyManager::ins->enemies, object)) {
            playerInfor->WarpTo(enemy->object.Position().x);
        }
        Play(kEnemySpin);
    }
    ShowKitEffect("arrive", object.Position());
}

// R

void Katarina_PlayAnimation::PlaySkill4() {
    ClearMainTrackAnimation();
    Loop(kCarousel);
    ultCoroutine_.Stop();
    ultCoroutine_ = skillTimers.StartRoutine(Ultimate());
}

/// A strike all around every fifth of a second for `timeUlt` seconds, and one more.
Routine Katarina_PlayAnimation::Ultimate() {
    AudioManager::instance->PlayAudio(AudioType::kata_skill4);
    // Strikes fall at an elapsed time of 0, 0.2 and so on up to 3.4, which makes 18; the wait
    // after the last brings it to 3.6, past `timeUlt`, and the loop ends.
    for (float elapsed = 0; elapsed <= timeUlt;) {
        elapsed += kUltInterval;
        StrikeAround(ultRange, AttackType::R);
        co_await Seconds{kUltInterval};
        // Set after the first wait and not before the loop, so during the first 0.2 seconds a
        // second press does not end R, a stun still takes, and a pickup is not put off.
        isUlt = true;
    }
    CountDownSkill::Ins->SetUseSkill(Skill::R);
    isUlt = false;
    OnEndUltimate();
}

void Katarina_PlayAnimation::TurnOffUltimate() {
    ultCoroutine_.Stop();
    OnEndUltimate();
}

void Katarina_PlayAnimation::OnEndUltimate() {
    AudioManager::instance->StopAudio(AudioType::kata_skill4);
    isUlt = false;
    // Reads and clears the flag in one step, so a pickup kept during R is played once, whether R
    // ran out or was ended by a press.
    if (std::exchange(isUsingPassiveAfter, false)) {
        ClearMainTrackAnimation();
        PlayPickupSpin();
    } else {
        ClearSlot();
        PlayIdle();
    }
}

void Katarina_PlayAnimation::PlayStun(float second, bool isLoop) {
    // Only a throw or death ends the spin.
    if (isUlt && !entity->isThrownAway && !entity->isDeath) return;
    PlayerPlayAnimation::PlayStun(second, isLoop);
}

// The pickup

void Katarina_PlayAnimation::ShowPassive() {
    if (isUlt) {
        // A flag and not a count: several daggers taken during R still give one spin.
        isUsingPassiveAfter = true;
        return;
    }
    // Only a skill in mid-air puts the spin off. PlayPassive then waits until she is neither
    // jumping nor using a skill and calls back here, so this branch cannot be taken again on that
    // call.
    if (GetStatus().isJump && GetStatus().isUsingSkill) {
        // A second dagger taken during the wait restarts it, so two routines never wait at once.
        passiveCoroutine_.Stop();
        passiveCoroutine_ = skillTimers.StartRoutine(PlayPassive());
        return;
    }
    CountDownSkill::Ins->AbateTimeSkill3(kPickupCut);
    ClearMainTrackAnimation();
    PlayPickupSpin();
}

Routine Katarina_PlayAnimation::PlayPassive() {
    while (GetStatus().isJump || GetStatus().isUsingSkill) co_await NextFrame{};
    ShowPassive();
}

void Katarina_PlayAnimation::PlayPickupSpin() {
    ClearSlot();
    // This only starts the clip. OnAnimationStart marks the spin as running and deals its damage.
    PlayOn(topTrack, kPickupSpin, false, speed);
}

void Katarina_PlayAnimation::PlayIdleAfterMove() {
    // While a spin runs, the end of a move must not bring in the idle; OnCompleteskill sees to it
    // after a pickup spin.
    if (!isPlayPassive) PlayerPlayAnimation::PlayIdleAfterMove();
}

// Hooks

void Katarina_PlayAnimation::OnAnimationStart(std::string_view animation) {
    if (animation == kPickupSpin) {
        isPlayPassive = true;
        AudioManager::instance->PlayAudio(AudioType::kata_xoaydao);
        // The pickup strikes as its clip starts, while E's spins strike on their clips' ATTACK
        // events.
        StrikeAround(passiveRange, AttackType::A, kPickupFactor);
    } else if (animation == kEnemySpin || animation == kDaggerSpin) {
        isPlayPassive = true;
    }
}

void Katarina_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kBlink) {
        BlinkAndSpin();
    } else if (animation == kEnemySpin || animation == kDaggerSpin) {
        EndSpin();
    } else if (animation == kPickupSpin) {
        ClearTopTrackAnimation();
        // Whatever she began during the spin goes on; a move it cut short gives way to the idle.
        if (!skeleAnim->Current(mainTrack) && !isNextSkillIs2) PlayIdle();
        // Comes after the idle check, because EndSpin clears the isNextSkillIs2 that the check
        // reads.
        EndSpin();
    }
}

void Katarina_PlayAnimation::EndSpin() {
    isPlayPassive = false;
    // W's cool-down began at the press, so only the toss is left to play.
    if (std::exchange(isNextSkillIs2, false)) PlaySkill2();
}

void Katarina_PlayAnimation::CancelSkill() {
    AudioManager::instance->StopAudio(AudioType::kata_skill4);
    // A waiting W or pickup is dropped too, or it would play after a later spin.
    isUlt = isPlayPassive = isNextSkillIs2 = isUsingPassiveAfter = false;
}

}  // namespace ember
