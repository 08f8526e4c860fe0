/*
 * Runs Pyke's four skills as chains of clips, moved on by OnCompleteskill, by timers and by the
 * input class. Q winds up, charges until EndQ and throws from the clip's event; W fades, hides and
 * emerges; R raises, strikes and finishes. W and R start their own cool-downs when they end,
 * through functions that act once per cast. CancelSkill calls those same functions, so an
 * interrupted skill is closed like a finished one, without its closing clip.
 */
#include "heroes/pyke/pyke_play_animation.h"

#include "battle/field/decor_move.h"
#include "battle/hero/count_down_skill.h"
#include "battle/hud/on_play_manager.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "heroes/pyke/pyke.h"
#include "heroes/pyke/pyke_skill_objects.h"

namespace ember {
namespace {

constexpr std::string_view kWindUp = "skill1_1", kCharge = "skill1_2", kThrow = "skill1_3";
constexpr std::string_view kFade = "skill2_1", kHidden = "skill2_2", kEmerge = "skill2_3";
constexpr std::string_view kDash = "skill3";
constexpr std::string_view kRaise = "skill4_1", kFinish = "skill4_2";
constexpr std::string_view kChargeWalk = "mix_Move_Skill1";
constexpr std::string_view kSnakeEvent = "snake";

constexpr float kChargeWalkTimeScale = 0.7f;
constexpr float kTrailHeight = 0.3f;
constexpr float kSnakeHeight = 0.7f;
constexpr float kSnakeWidth = 1.6f;

void ShowCamouflage(bool isShow) {
    if (OnPlayManager::Ins) OnPlayManager::Ins->ShowPyke_W(isShow);
}

}  // namespace

Pyke_PlayAnimation::Pyke_PlayAnimation() {
    attackSounds = {AudioType::fio_atk1, AudioType::fio_atk2, AudioType::fio_atk3};
    // W's cool-down starts when the camouflage ends, and R's only if its strike killed nothing.
    selfTimedSkills = {Skill::W, Skill::R};
    dashAnimations = {std::string(kDash)};
    // A second press counts only once isOnSkill2 is set, so W cannot be broken off by its button
    // during the fade.
    secondCasts = {{Skill::W, [this] { return isOnSkill2; }, [this] { EndSkill2(); }}};

    When(kThrow, EventNames::ATTACK, [this] { OnInstanceSpear(); });
    When(kDash, kSnakeEvent, [this] {
        if (GetStatus().isLockMove) return;
        playerInfor->KillKnockBackTween();
        // The height is taken from the ground and not from him, so the serpent appears at the same
        // level wherever he is.
        const Vec2 at{object.Position().x, Resolution::Ins->groundY + kSnakeHeight};
        auto& snake = PlayerObjPooler::ins->GetObject<Pyke_Snake>(PlayerCompositeType::Pyke_Snake, at);
        snake.object.SetLocalScale({kSnakeWidth, 1});
        snake.OnInstance(*playerInfor);
    });
}

void Pyke_PlayAnimation::OnCreate() {
    PlayerPlayAnimation::OnCreate();
    pyke = object.Get<Pyke>();
}

// Q

void Pyke_PlayAnimation::PlaySkill1() {
    isStartQ = true;
    // The hold is measured from the press, so the wind-up counts towards the charge.
    startTime_ = GameTime();
    ClearMainTrackAnimation();
    Play(kWindUp);
}

float Pyke_PlayAnimation::ThrowFor(float holdSeconds) {
    // A hold of 0.5 seconds gives 3.5, and anything past one second gives 7. A tap of 0.2 would
    // give 1.4 and is raised to the minimum of 3.
    const float charged = holdSeconds > kFullHold ? maxPosQ : holdSeconds / kFullHold * maxPosQ;
    return std::max(charged, minPosQ);
}

void Pyke_PlayAnimation::EndQ() {
    // Both the released button and the hold timer lead here; whichever comes second finds the flag
    // cleared and throws nothing.
    if (!isStartQ) return;
    posQ = ThrowFor(static_cast<float>(GameTime() - startTime_));
    qTween_.Kill();
    StopCharge();
    ClearMainTrackAnimation();
    Play(kThrow);
}

void Pyke_PlayAnimation::StopCharge() {
    isStartQ = false;
    // The top track is cleared only if the walking overlay is on it, so other animations there are
    // left alone.
    if (std::exchange(isPlayMoveAnim_, false)) ClearTopTrackAnimation();
}

void Pyke_PlayAnimation::PlayMixMove(bool isMoving) {
    // Called at every input step of the charge; without this check the overlay would start over
    // each time and never get past its first frame.
    if (isMoving == isPlayMoveAnim_) return;
    isPlayMoveAnim_ = isMoving;
    if (isMoving) {
        PlayOn(topTrack, kChargeWalk, true, kChargeWalkTimeScale);
    } else {
        ClearTopTrackAnimation();
    }
}

void Pyke_PlayAnimation::OnInstanceSpear() {
    auto& spear = PlayerObjPooler::ins->GetObject<Pyke_Spear>(PlayerCompositeType::Pyke_Spear, shootPoint->Position());
    spear.OnInstance(*playerInfor);
    spear.Throw(posQ, maxPosQ);
}

// W

void Pyke_PlayAnimation::PlaySkill2() {
    // isOnSkill2_ covers the whole cast from the press, while isOnSkill2 turns on only with
    // StartCamouflage. Dodging, quicker walking and the second press depend on the latter.
    isOnSkill2_ = true;
    ClearMainTrackAnimation();
    ClearSlot();
    Play(kFade);
    ShowCamouflage(true);
}

void Pyke_PlayAnimation::StartCamouflage() {
    Loop(kHidden);
    // Set before the conversion starts, so that from then on hits no longer add grey health, which
    // the ticks would overwrite.
    isOnSkill2 = true;
    pyke->ConvertMauAo_MauThat();
    moveTween_ = skillTimers.DelayedCall(timeSkill2, [this] { EndSkill2(); });
    trail_ = skillTimers.StartRoutine(Trail());
}

/// Puffs of dust where he treads unseen.
Routine Pyke_PlayAnimation::Trail() {
    while (true) {
        const Vec2 at{object.Position().x, Resolution::Ins->groundY + kTrailHeight};
        auto& decor = PlayerObjPooler::ins->GetObject<Decor_Move>(PlayerCompositeType::Decor, at);
        // A pooled puff may still be mirrored from its last use. Dropping the sign first makes its
        // direction depend on his present facing alone.
        decor.object.SetScaleX(std::abs(decor.object.LocalScale().x) * entity->Facing());
        decor.OnInstance(1);
        co_await Seconds{timeBWSpawn};
    }
}

// The way out when he is free to act: closes the camouflage and plays the emerging clip.
// CancelSkill calls EndCamouflage directly, as another animation takes over there.
void Pyke_PlayAnimation::EndSkill2() {
    if (!isOnSkill2_) return;
    EndCamouflage();
    ClearMainTrackAnimation();
    Play(kEmerge);
}

void Pyke_PlayAnimation::EndCamouflage() {
    // CancelSkill comes through here whatever skill was interrupted. Without this check, breaking
    // off Q or E would put W on cool-down and wipe his grey health.
    if (!std::exchange(isOnSkill2_, false)) return;
    isOnSkill2 = false;
    moveTween_.Kill();
    trail_.Stop();
    CountDownSkill::Ins->SetUseSkill(Skill::W);
    pyke->StopChangeVirtualHealth();
    ShowCamouflage(false);
}

// E

void Pyke_PlayAnimation::PlaySkill3() {
    ClearMainTrackAnimation();
    Play(kDash);
}

std::optional<float> Pyke_PlayAnimation::PushSpeed(std::string_view animation) const {
    if (animation == kDash) return speedE;
    return PlayerPlayAnimation::PushSpeed(animation);
}

// R

void Pyke_PlayAnimation::PlaySkill4() {
    // Reset at each cast, or a kill by an earlier strike would spare this one its cool-down.
    isKillOnSkill4 = false;
    isOnSkill4_ = true;
    ClearMainTrackAnimation();
    Play(kRaise);
}

void Pyke_PlayAnimation::EndSkill4() {
    // Acts once per cast, when the finishing clip completes or the skill is cancelled. An R
    // cancelled before its strike has no kill, so its cool-down starts.
    if (!std::exchange(isOnSkill4_, false)) return;
    // A kill leaves R ready at once.
    if (!isKillOnSkill4) CountDownSkill::Ins->SetUseSkill(Skill::R);
}

// Hooks

void Pyke_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kWindUp) {
        // If Q was let go during the wind-up, the throw is already under way and no charge may
        // begin.
        if (!isStartQ) return;
        // The two seconds start after the wind-up, so the whole hold can last longer than that;
        // the throw is at its longest well before.
        qTween_ = skillTimers.DelayedCall(timeInQ, [this] { EndQ(); });
        Loop(kCharge);
    } else if (animation == kFade) {
        StartCamouflage();
    } else if (animation == kRaise) {
        auto& strike = Cast<Pyke_Skill4>(PlayerCompositeType::Pyke_Skill4, *playerInfor, object.Position());
        strike.kit = *this;
        // The cool-down is settled only when this clip completes, which leaves the strike that
        // long to register a kill.
        Play(kFinish);
    } else if (animation == kFinish) {
        EndSkill4();
    }
}

// Runs every skill's ending without asking which one was active, relying on each to do nothing
// when its own flag is off. The hold timer goes too, and a charge broken off here throws no spear.
void Pyke_PlayAnimation::CancelSkill() {
    qTween_.Kill();
    StopCharge();
    EndCamouflage();
    EndSkill4();
}

}  // namespace ember
