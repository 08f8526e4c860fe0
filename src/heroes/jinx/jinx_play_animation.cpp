/*
 * Ties JinX's animation events to the shots, rockets and traps they release, and runs the minigun.
 * After the first hit, ChainCombo enters attack4 if the button is still held; at each CALL event
 * of attack4 the same flag decides between another run and the idle. PlayIdle and CancelSkill both
 * go through EndMinigun, so the damage entry and the leg overlay end with it.
 */
#include "heroes/jinx/jinx_play_animation.h"

#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "heroes/jinx/jinx_input.h"
#include "heroes/jinx/jinx_shots.h"
#include "heroes/jinx/jinx_trap.h"

namespace ember {
namespace {

constexpr std::string_view kRockets = "skill1", kLiveWire = "skill2", kTrapThrow = "skill3", kMegaRocket = "skill4";
constexpr std::string_view kAttack4 = "attack4", kAttack4Move = "attack4Move";

constexpr float kFirstRocketDegrees = 40;
constexpr float kWalkTimeScale = 1.5f;
constexpr float kMegaRocketTimeScale = 1.3f;
constexpr float kTrapInterval = 0.15f;

}  // namespace

JinX_PlayAnimation::JinX_PlayAnimation() {
    attackSounds = {AudioType::Ashe_AT1, AudioType::Ashe_AT2, AudioType::Ashe_AT3};
    turnAnimations = {std::string(kRockets), std::string(kAttack4)};

    for (const std::string& hit : {attack1, attack2, attack3}) When(hit, EventNames::ATTACK, [this] { Shoot(); });
    When(kAttack4, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::Ashe_AT3);
        Shoot();
    });
    When(kAttack4, EventNames::CALL, [this] {
        // JinX_Input clears isKeepA on release, but a release in the middle of a run takes effect
        // here, not at once.
        if (jinxInput->isKeepA) return PlayAttack4();
        ClearMainTrackAnimation();
        ClearSlot();
        PlayIdle();
    });
    When(kRockets, EventNames::ATTACK, [this] { LaunchRocket(); });
    When(kLiveWire, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio("jinx_live_wire");
        Cast(PlayerCompositeType::JinX_Skill2Bullet, *playerInfor, skill2ShootPoint->Position());
        // She is free from the moment the shot leaves.
        SetUsingSkill(false);
        // The animation may still be playing when she walks off; PlayMove then clears the slots
        // once and drops this flag.
        isOnSkill2_ = true;
    });
    When(kTrapThrow, EventNames::ATTACK, [this] { skillTimers.StartRoutine(InstanceTrap()); });
    When(kMegaRocket, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio("jinx_mega_rocket");
        Cast(PlayerCompositeType::JinX_MegaRocket, *playerInfor, skill4ShootPoint->Position());
    });
}

// The minigun

void JinX_PlayAnimation::ChainCombo(int hit) {
    if (hit != 1 || !jinxInput->isKeepA) return PlayerPlayAnimation::ChainCombo(hit);
    // The base method is skipped on this path, so the end of attack1 has to be marked here.
    GetStatus().isDuringAttack1 = false;
    CheckSwap();
    PlayAttack4();
}

void JinX_PlayAnimation::PlayAttack4() {
    isOnAttack4_ = true;
    ClearMainTrackAnimation();
    ClearSlot();
    GetStatus().damage.Set(kMinigun, kMinigunDamage);
    Loop(kAttack4);
}

void JinX_PlayAnimation::PlayAttack4Move() {
    ClearTopTrackAnimation();
    PlayOn(topTrack, kAttack4Move, true, speed);
    isOnAttack4Move_ = true;
}

void JinX_PlayAnimation::ClearAttack4Move() {
    ClearTopTrackAnimation();
    isOnAttack4Move_ = false;
}

// Called on every idle and cancel, whether or not the minigun ran, so each step must do no harm
// when there is nothing to end.
void JinX_PlayAnimation::EndMinigun() {
    ClearAttack4Move();
    GetStatus().damage.Clear(kMinigun);
    isOnAttack4_ = false;
}

// What the idle and a walk end

void JinX_PlayAnimation::PlayIdle() {
    EndMinigun();
    PlayerPlayAnimation::PlayIdle();
}

void JinX_PlayAnimation::PlayMove() {
    if (isOnSkill2_) {
        ClearSlot();
        isOnSkill2_ = false;
    }
    Loop(moveName, kWalkTimeScale);
}

void JinX_PlayAnimation::CancelSkill() {
    EndMinigun();
    isOnSkill2_ = false;
}

// Skills

void JinX_PlayAnimation::PlaySkill1() {
    // A cast cut short leaves the count part way; without the reset the next fan would start too
    // steep and too fast.
    skill1Count_ = 0;
    Play(kRockets);
}

void JinX_PlayAnimation::PlaySkill2() { Play(kLiveWire); }

void JinX_PlayAnimation::PlaySkill3() { Play(kTrapThrow); }

void JinX_PlayAnimation::PlaySkill4() { Play(kMegaRocket, kMegaRocketTimeScale); }

void JinX_PlayAnimation::Shoot() {
    const Vec2 muzzle = normalShootPoint->Position();
    ShowKitEffect("muzzle", muzzle);
    JinX_Bullet::Shoot(*playerInfor, muzzle);
}

void JinX_PlayAnimation::LaunchRocket() {
    ++skill1Count_;
    AudioManager::instance->PlayAudio("jinx_rocket");
    // With the default step of 8 the first rocket leaves at 48 degrees, the second at 56.
    // Multiplying by Facing() below mirrors the angle, to -48 when it is -1; the rocket's launch
    // multiplies its direction by Facing() again, so it flies up and to the left.
    const float degrees = skill1GiaSo * static_cast<float>(skill1Count_) + kFirstRocketDegrees;
    const float rotation = degrees * entity->Facing();
    // OnInstanceSkill1 takes the place of OnInstance, which would launch it as R's rocket, with
    // smoke and no arc.
    PlayerObjPooler::ins
        ->GetObject<JinX_Rocket>(PlayerCompositeType::JinX_Rocket, skill1ShootPoint->Position(), rotation)
        .OnInstanceSkill1(*playerInfor, skill1Count_);
}

Routine JinX_PlayAnimation::InstanceTrap() {
    // The reaches are 6, 4.5 and 3: the farthest trap is thrown first, and the nearest last, about
    // 0.3 s later.
    for (int i = 0; i < kTraps; ++i) {
        // Measured from where she stands as each leaves her hand.
        const float reach = kFirstTrapReach - kTrapStep * static_cast<float>(i);
        const Vec2 spot{object.Position().x + entity->Facing() * reach, Resolution::Ins->groundY};
        AudioManager::instance->PlayAudio("jinx_trap_throw");
        Cast<JinX_Trap>(PlayerCompositeType::JinX_Trap, *playerInfor, skill3ShootPoint->Position()).Throw(spot);
        co_await Seconds{kTrapInterval};
    }
}

}  // namespace ember
