/*
 * Drives Fiora's moves: the PlaySkill methods start animations, the handlers set in the
 * constructor act at their events, and OnCompleteskill closes a move or leads to the next. R runs
 * from the salute through Ultimate's strikes to Land. Cool-downs start at different moments: Q's
 * when the lunge ends, R's at the cast, and E's when the second slash starts, its window closes or
 * a thrown first slash is cancelled. Flags record what is running, so that EndRunningSkill undoes
 * only that.
 */
#include "heroes/fiora/fiora_play_animation.h"

#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_marks.h"
#include "battle/fighter/hit_feedback.h"
#include "battle/hero/count_down_skill.h"
#include "core/events/event_bus.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/services/audio_manager.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr std::string_view kLunge = "skill1", kParry = "skill2_1";
constexpr std::string_view kFirstSlash = "skill3_1", kSecondSlash = "skill3_2";
constexpr std::string_view kSalute = "skill4_1", kLanding = "skill4_6";
constexpr std::string_view kRoundCut = "round_cut";
constexpr std::array<std::string_view, 4> kStrikes{"skill4_2", "skill4_3", "skill4_4", "skill4_5"};
// Shares its index with kStrikes, so the two must stay equally long; the first sound serves the
// fourth strike too.
constexpr std::array kStrikeSounds{AudioType::fio_skill41, AudioType::fio_skill42, AudioType::fio_skill43,
                                   AudioType::fio_skill41};

constexpr float kParryShineDelay = 0.4f;
constexpr float kPassBy = 0.4f;  // At each enemy of R she slides this far past it,
constexpr float kPassRate = 5;   // at this rate.

bool IsThere(const Ref<Enemy>& enemy) { return enemy && !enemy->isDeath && enemy->object.IsActive(); }

}  // namespace

Fiora_PlayAnimation::Fiora_PlayAnimation() {
    attackSounds = {AudioType::fio_atk1, AudioType::fio_atk2, AudioType::fio_atk3};
    dashAnimations = {std::string(kLunge)};
    turnAnimations = {std::string(kFirstSlash)};
    // These three start their cool-downs through SetUseSkill below, which W never does.
    selfTimedSkills = {Skill::Q, Skill::E, Skill::R};
    jumpTimeScale = 2;
    // Taken whatever she is doing, but for R's round, which leaves her nowhere to throw it from.
    secondCasts = {
        {Skill::E, [this] { return isCanUseDoubleSkill3_ && !isTeleporting_; }, [this] { PlaySecondSlash(); }}};

    When(kLunge, EventNames::ATTACK, [] { AudioManager::instance->PlayAudio(AudioType::fio_Skill1); });
    When(kParry, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::fio_skill2tungra);
        // A shine still waiting for its delay is dropped as well, or it would appear after the
        // riposte.
        fxTween_.Kill();
        fxSkill2->Hide();
    });
    When(kFirstSlash, EventNames::ATTACK, [this] { ThrowSlash(true); });
    When(kSecondSlash, EventNames::ATTACK, [this] { ThrowSlash(false); });
    When(kLanding, EventNames::CALL, [this] {
        AudioManager::instance->PlayAudio("fio_circle");
        Cast(PlayerCompositeType::Fiora_Ult, *playerInfor, object.Position());
    });
}

// Passive

void Fiora_PlayAnimation::OnReturn() {
    // Stopped first, so that a second return does not leave two loops marking enemies.
    imprintRoutine_.Stop();
    imprintRoutine_ = lastingTimers.StartRoutine(CheckImprint());
}

Routine Fiora_PlayAnimation::CheckImprint() {
    while (true) {
        for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
            // Only the distance along the ground counts, not the height.
            const float distance = std::abs(enemy->object.Position().x - object.Position().x);
            if (enemy->object.IsActive() && distance < kMarkReach) enemy->marks->CheckFioraImprint();
        }
        co_await Seconds{kMarkSeconds};
    }
}

// Q

void Fiora_PlayAnimation::PlaySkill1() {
    if (GetStatus().isLockMove) return;
    isOnQ_ = true;
    // Hits left over from before this lunge must not earn its refund.
    skill1Box->hits = 0;
    playerInfor->KillKnockBackTween();
    Play(kLunge);
}

void Fiora_PlayAnimation::EndLunge() {
    // Reached both from the animation's end and from EndRunningSkill; the exchange lets the
    // cool-down start only once for each lunge.
    if (!std::exchange(isOnQ_, false)) return;
    CountDownSkill::Ins->SetUseSkill(Skill::Q);
    // Follows SetUseSkill because it shortens the cool-down just started. However many enemies
    // were hit, the refund is given once.
    if (std::exchange(skill1Box->hits, 0) > 0) CountDownSkill::Ins->AbateTimeSkill1(kQRefundSeconds);
}

// W

void Fiora_PlayAnimation::PlaySkill2() {
    AudioManager::instance->PlayAudio(AudioType::fio_skill2cash);
    Play(kParry);
    fxTween_.Kill();
    fxTween_ = skillTimers.DelayedCall(kParryShineDelay, [this] { fxSkill2->Show(); });
}

void Fiora_PlayAnimation::EndParry() {
    isParrying_ = false;
    // Cleared under the same key that OnAnimationStart set it with.
    GetStatus().isImmortal.Clear(kParry);
    fxTween_.Kill();
    fxSkill2->Hide();
}

// E

void Fiora_PlayAnimation::PlaySkill3() {
    if (isCanUseDoubleSkill3_) return PlaySecondSlash();
    isOnFirst_ = true;
    isSlashThrown_ = false;
    Play(kFirstSlash);
}

void Fiora_PlayAnimation::ThrowSlash(bool isFirst) {
    // CancelSkill reads this to tell whether a broken-off first slash costs the cool-down.
    isSlashThrown_ = true;
    AudioManager::instance->PlayAudio(isFirst ? AudioType::fio_skill31 : AudioType::fio_skill32);
    Cast<Fiora_Skill3>(PlayerCompositeType::Fiora_Slash, *playerInfor, shootPoint->Position()).SetUp(isFirst);
}

// The window opens when the first slash's animation completes, not when the slash is thrown.
void Fiora_PlayAnimation::OnFirstSkill3() {
    isCanUseDoubleSkill3_ = true;
    skill3Tween_.Kill();
    skill3Tween_ = lastingTimers.DelayedCall(kSecondSlashSeconds, [this] { CloseSecondSlash(); });
}

void Fiora_PlayAnimation::CloseSecondSlash() {
    skill3Tween_.Kill();
    // The exchange keeps the cool-down from starting again when the window is already shut, as
    // when EndLasting calls this.
    if (std::exchange(isCanUseDoubleSkill3_, false)) CountDownSkill::Ins->SetUseSkill(Skill::E);
}

void Fiora_PlayAnimation::PlaySecondSlash() {
    EndRunningSkill();
    // The push of a lunge or a riposte that it cuts short would carry her on, as its end never comes.
    if (GetStatus().isGrounded) rb->SetVelocity({0, rb->Velocity().y});
    CloseSecondSlash();
    Play(kSecondSlash);
}

// R

std::vector<Ref<Enemy>> Fiora_PlayAnimation::EnemiesInView() {
    std::vector<Ref<Enemy>> inView;
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
        if (IsThere(enemy) && Camera::main->Sees(enemy->hitPoint->Position())) inView.push_back(enemy);
    }
    return inView;
}

void Fiora_PlayAnimation::PlaySkill4() {
    if (GetStatus().isLockMove || !CheckCanUlt()) return;
    // Paid at the cast, so an R broken off during the salute is still spent.
    CountDownSkill::Ins->SetUseSkill(Skill::R);
    Play(kSalute);
}

// Lists each enemy twice, first shuffled and then in the order given: A, B, C may become C, A, B,
// A, B, C. An empty view gives an empty list, and Ultimate then goes straight to Land.
std::vector<Ref<Enemy>> Fiora_PlayAnimation::GetList(std::vector<Ref<Enemy>> inView) {
    std::vector<Ref<Enemy>> list = inView;
    Rng().Shuffle(list);
    list.insert(list.end(), inView.begin(), inView.end());
    return list;
}

Routine Fiora_PlayAnimation::Ultimate() {
    PostEvent<EventID::OnChangeCameraFollow>(false);
    isUtl_ = isTeleporting_ = true;
    const Vec2 home = object.Position();
    SetKinematic(true);
    size_t strike = 0;
    for (const Ref<Enemy>& enemy : enemyInUlts) {
        // Checked at each turn, as an enemy may have died since the list was made, perhaps from
        // her own first strike. Skipped enemies do not advance the strike animation.
        if (!IsThere(enemy)) continue;
        skeleAnim->afterImage = true;
        object.SetPosition(enemy->object.Position());
        AudioManager::instance->PlayAudio(kStrikeSounds[strike]);
        Loop(kStrikes[strike]);
        strike = (strike + 1) % kStrikes.size();
        playerInfor->Strike(*enemy, AttackType::R);
        const Vec2 cut = enemy->hitPoint->Position();
        if (FirstMarkOnSpot(kRoundCut, cut)) ShowKitEffect(kRoundCut, cut);

        // Stays for timeInOneULT, or less if the enemy dies or goes away.
        for (float stay = 0; stay < timeInOneULT && IsThere(enemy); stay += DeltaTime()) {
            const Vec2 at = enemy->object.Position();
            // Closes a share of the gap each frame, a twelfth at 60 frames a second, towards a
            // point 0.4 past the enemy. The height follows the enemy exactly.
            const float x =
                Lerp(object.Position().x, at.x + kPassBy * entity->Facing(), Clamp01(kPassRate * DeltaTime()));
            object.SetPosition({x, at.y});
            co_await NextFrame{};
        }
        skeleAnim->afterImage = false;
    }
    // Must come after the loop, because it clears the list that the loop walks.
    Land(home);
}

void Fiora_PlayAnimation::Land(Vec2 home) {
    EndUlt();
    // EndUlt has just cleared this, but the landing still belongs to R: with it set,
    // EndRunningSkill can end R during the landing too.
    isUtl_ = true;
    ClearSlot();
    object.SetPosition(home);
    ClearMainTrackAnimation();
    Play(kLanding);
}

void Fiora_PlayAnimation::EndUlt() {
    // Runs twice in a full R, from Land and after the landing; the exchange gives back the camera
    // and the physics only the first time.
    if (std::exchange(isTeleporting_, false)) {
        PostEvent<EventID::OnChangeCameraFollow>(true);
        SetKinematic(false);
    }
    isUtl_ = false;
    skeleAnim->afterImage = false;
    enemyInUlts.clear();
}

// Hooks

void Fiora_PlayAnimation::OnAnimationStart(std::string_view animation) {
    if (animation != kParry) return;
    isParrying_ = true;
    GetStatus().isImmortal.Set(kParry);
}

void Fiora_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kLunge) {
        EndLunge();
    } else if (animation == kParry) {
        EndParry();
    } else if (animation == kFirstSlash) {
        if (std::exchange(isOnFirst_, false)) OnFirstSkill3();
    } else if (animation == kSalute) {
        ClearMainTrackAnimation();
        ClearSlot();
        // The targets are chosen when the salute ends, not when R is pressed, so enemies that come
        // into view later are not struck.
        enemyInUlts = GetList(EnemiesInView());
        skillTimers.StartRoutine(Ultimate());
    } else if (animation == kLanding) {
        EndUlt();
    }
}

void Fiora_PlayAnimation::EndRunningSkill() {
    EndLunge();
    // Guarded here because EndParry does not check for itself whether a parry is running.
    if (isParrying_) EndParry();
    if (isUtl_) EndUlt();
    // An air attack that the second slash cuts short would leave her floating.
    Status& status = GetStatus();
    if (std::exchange(status.isAttackOnJump, false)) {
        status.isCanAttackInJump = status.isEndOfAttackJump = false;
        rb->SetGravityScale(kHeroGravity);
    }
}

void Fiora_PlayAnimation::CancelSkill() {
    EndRunningSkill();
    // A first slash that has been thrown costs the cool-down, though no second may follow it.
    if (std::exchange(isOnFirst_, false) && isSlashThrown_) CountDownSkill::Ins->SetUseSkill(Skill::E);
}

void Fiora_PlayAnimation::EndLasting() {
    imprintRoutine_.Stop();
    // If the window is still open, this starts E's cool-down.
    CloseSecondSlash();
}

}  // namespace ember
