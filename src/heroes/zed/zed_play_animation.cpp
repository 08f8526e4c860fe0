/*
 * Drives Zed's skills and the shadows they call. Q and E are played by him and passed on to W's
 * shadow while it lives, so one press can throw two stars. That shadow is held by a lease and
 * leaves when its time runs out, when he trades places with it, or in EndLasting, and each of
 * these starts W's cool-down. R moves on by animation events: the rise leads to the summoning,
 * which calls two shadows and sets the marks, and one of those shadows then calls back for the
 * strike.
 */
#include "heroes/zed/zed_play_animation.h"

#include <algorithm>

#include "battle/enemy/enemy_manager.h"
#include "battle/hero/count_down_skill.h"
#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "heroes/zed/zed_shadow.h"

namespace ember {
namespace {

constexpr std::string_view kStar = "skill1", kShadow = "skill2", kSpin = "skill3";
constexpr std::string_view kRise = "skill4_1", kSummon = "skill4_2", kStrike = "skill4_4";

}  // namespace

Zed_PlayAnimation::Zed_PlayAnimation() {
    attackSounds = {AudioType::zed_atk1, AudioType::zed_atk2, AudioType::zed_atk3};
    dashAnimations = {std::string(kStar)};
    turnAnimations = {std::string(kRise)};
    // W costs its cool-down only when its shadow is gone or traded for.
    selfTimedSkills = {Skill::W};

    secondCasts = {{Skill::W, [this] { return isOnW; },
                    [this] {
                        // While his movement is locked the press does nothing: he does not trade
                        // places, and no cool-down starts.
                        if (GetStatus().isLockMove) return;
                        PlaySkill2_2();
                        CountDownSkill::Ins->SetUseSkill(Skill::W);
                    }}};
    // During R a living shadow still throws and spins: Q and E then leave R running.
    breakOffs = {{{Skill::Q, Skill::E}, [this] { return isOnUlt && IsHasShadow(); }, [] {}}};

    When(kStar, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::zed_skill1);
        Zed_Darts::Throw(*playerInfor, shootPoint->Position(), entity->Facing(), false);
    });
    When(kShadow, EventNames::CALL, [this] { CallShadow(); });
    When(kSpin, EventNames::ATTACK, [this] { AudioManager::instance->PlayAudio(AudioType::zed_skill3); });
    When(kRise, EventNames::CALL, [this] { Play(kSummon); });
    When(kSummon, EventNames::CALL, [this] {
        CallUltShadows();
        MarkAllInReach();
    });
    When(kStrike, EventNames::ATTACK, [this] { StrikeAllInReach(); });
}

// Q and E, which a living shadow copies

void Zed_PlayAnimation::PlaySkill1() {
    // During R his own animation must run on, since its events carry R forward; only the shadow
    // answers the press then.
    if (!isOnUlt) Play(kStar);
    if (IsHasShadow()) shadowAnim_->PlaySkill1();
}

void Zed_PlayAnimation::PlaySkill3() {
    if (!isOnUlt) {
        ClearSubTrackAnimation();
        Play(kSpin);
    }
    if (IsHasShadow()) shadowAnim_->PlaySkill3();
}

void Zed_PlayAnimation::PlayMove() {
    PlayerPlayAnimation::PlayMove();
    // The shadow turns with him, so its next star flies the way he faces. Taking the absolute
    // value first drops the old direction: a scale of -1.2 becomes 1.2 when he faces right.
    if (IsHasShadow()) shadowAnim_->object.SetScaleX(std::abs(shadowAnim_->object.LocalScale().x) * entity->Facing());
}

// W

void Zed_PlayAnimation::PlaySkill2() {
    if (IsHasShadow()) return;
    isOnW = true;
    Play(kShadow);
    // A wait left from an earlier W must stop, or it would dismiss the new shadow too early.
    wRoutine_.Stop();
    wRoutine_ = lastingTimers.StartRoutine(ShadowExist());
}

Routine Zed_PlayAnimation::ShadowExist() {
    // The wait counts from the cast, not from the shadow's arrival, so the shadow itself stands
    // for a little less than four seconds. If it is gone by then, nothing is dismissed and no
    // cool-down starts here.
    co_await Seconds{wExistTime};
    if (!IsHasShadow()) co_return;
    DismissShadow();
    CountDownSkill::Ins->SetUseSkill(Skill::W);
}

void Zed_PlayAnimation::CallShadow() {
    AudioManager::instance->PlayAudio(AudioType::zed_tao_doibong);
    const float limit = Resolution::Ins->maxSizeX - 1;
    // Keeps the shadow one unit inside the field's edge. With maxSizeX at 9 the limit is 8: from x
    // = 6, facing right, it would land at 9.2 and is put at 8.
    const float x = std::clamp(object.Position().x + entity->Facing() * distanceOfShadow, -limit, limit);
    auto& shadow = PlayerObjPooler::ins->GetObject<Zed_ShadowPlayAnimation>(PlayerCompositeType::Zed_Shadow,
                                                                            {x, Resolution::Ins->groundY});
    shadow.SetUp(*playerInfor, entity->Facing(), Zed_ShadowPlayAnimation::appear);
    // Only from here on does IsHasShadow hold, though isOnW has been up since the cast.
    shadowAnim_ = shadow;
}

void Zed_PlayAnimation::PlaySkill2_2() {
    if (!IsHasShadow()) return;
    entity->KillKnockBackTween();
    AudioManager::instance->PlayAudio(AudioType::zed_tao_doibong);
    ShowKitEffect("swap", object.Position());
    // The place is read before the shadow is dismissed, because DismissShadow empties the lease.
    const float x = shadowAnim_->object.Position().x;
    DismissShadow();
    playerInfor->WarpTo(x);
    ShowKitEffect("swap", object.Position());
}

void Zed_PlayAnimation::DismissShadow() {
    isOnW = false;
    wRoutine_.Stop();
    // The shadow plays its quit and hides itself at the end, so the lease can be dropped at once
    // and IsHasShadow turns false while it is still fading.
    if (IsHasShadow()) shadowAnim_->PlayQuit();
    shadowAnim_ = {};
}

// R

void Zed_PlayAnimation::PlaySkill4() {
    isOnUlt = true;
    ClearSubTrackAnimation();
    Play(kRise);
    AudioManager::instance->PlayAudio(AudioType::zed_skill4);
}

void Zed_PlayAnimation::CallUltShadows() {
    const Vec2 at = object.Position();
    const float facing = entity->Facing();
    for (int side = 0; side < 2; ++side) {
        // Each stands on one side, facing him.
        const float sign = side == 0 ? 1.f : -1.f;
        // With him at x = 2 facing right, the first shadow stands at 3.4 looking left and the
        // second at 0.6 looking right.
        const Vec2 place{at.x + sign * facing * distanceOfShadowUlt, at.y + high};
        auto& shadow = PlayerObjPooler::ins->GetObject<Zed_ShadowPlayAnimation>(PlayerCompositeType::Zed_Shadow, place);
        // This link lets the shadow call PlaySkill4_4 on him; W's shadow is not given it.
        shadow.zedMain = *this;
        shadow.SetUp(*playerInfor, -sign * facing, Zed_ShadowPlayAnimation::skill4_3);
        ultShadows_[side] = shadow;
    }
}

void Zed_PlayAnimation::MarkAllInReach() {
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
        // The limit itself counts: an enemy exactly 3 away is marked, here as in the strike.
        if (enemy->isDeath || std::abs(enemy->object.Position().x - object.Position().x) > zedUltRange) continue;
        enemy->marks->AddZedMark();
    }
}

void Zed_PlayAnimation::PlaySkill4_4() {
    // Both shadows call this, and isUlt lets only the first call through. The other two checks
    // turn away a call that comes after R was cut short or after he has died.
    if (isUlt || !isOnUlt || entity->isDeath) return;
    isUlt = true;
    ClearSubTrackAnimation();
    Play(kStrike);
}

// Reach is measured afresh at the strike, so an enemy who came near after the marking is struck
// without a mark, and a marked one who left is missed but keeps his mark.
void Zed_PlayAnimation::StrikeAllInReach() {
    ShowKitEffect("eclipse", object.Position());
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
        if (std::abs(enemy->object.Position().x - object.Position().x) > zedUltRange) continue;
        playerInfor->Strike(*enemy, AttackType::R);
    }
}

// Ends an R that was cut short. Its shadows are still in their animation and have to be told to
// quit.
void Zed_PlayAnimation::EndUlt() {
    isUlt = isOnUlt = false;
    for (auto& shadow : ultShadows_) {
        if (shadow) shadow->PlayQuit();
        shadow = {};
    }
}

// Hooks

void Zed_PlayAnimation::OnAnimationStart(std::string_view animation) {
    if (animation == kRise) isOnUlt = true;
}

void Zed_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kStrike) {
        isUlt = isOnUlt = false;
        // Here the leases are simply dropped, with no quit, because these shadows hide themselves
        // when their own animation completes.
        ultShadows_ = {};
    }
}

void Zed_PlayAnimation::CancelSkill() {
    // A W cut before its shadow came leaves nothing to wait for, and costs nothing.
    if (!IsHasShadow()) {
        isOnW = false;
        wRoutine_.Stop();
    }
    EndUlt();
}

void Zed_PlayAnimation::EndLasting() {
    // Without a living shadow there is nothing to end, and W's cool-down must not be started.
    if (!IsHasShadow()) return;
    DismissShadow();
    CountDownSkill::Ins->SetUseSkill(Skill::W);
}

}  // namespace ember
