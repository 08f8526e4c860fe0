/*
 * Binds animation events to the shots, grenade, laser, trap and volley they release, and keeps the
 * magazine. A press, or a follow-up queued for ChainCombo, goes through PlayShot, which picks the
 * animation from the shots left and takes one out; the ATTACK event then fires the bullet. An
 * empty magazine leads to PlayReload from the end of attack4, from the start of another animation
 * or from a cancelled skill. The reload ends in Refill, called by the overlay's completion or by a
 * timer, whichever comes first.
 */
#include "heroes/jhin/jhin_play_animation.h"

#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/render/line_renderer.h"
#include "heroes/jhin/jhin_grenade.h"
#include "heroes/jhin/jhin_shots.h"
#include "heroes/jhin/jhin_trap.h"

namespace ember {
namespace {

constexpr std::string_view kGrenade = "skill1", kLongSight = "skill2", kTrap = "skill3", kUlt = "skill4";
constexpr std::string_view kReload = "reload";

constexpr Vec2 kGrenadeStart{0, 1};
constexpr float kLaserLength = 20;
constexpr float kLaserWidth = 0.28f, kLaserNarrowed = 0.12f, kLaserNarrowSeconds = 0.3f;

}  // namespace

Jhin_PlayAnimation::Jhin_PlayAnimation() {
    attackSounds = {AudioType::jhin_atk123, AudioType::jhin_atk123, AudioType::jhin_atk123, AudioType::jhin_atk4};
    for (const auto& shot : {attack1, attack2, attack3}) When(shot, EventNames::ATTACK, [this] { Shoot(false); });
    When(attack4, EventNames::ATTACK, [this] { Shoot(true); });

    When(kGrenade, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::jhin_skill1);
        Cast<Jhin_LuuDan>(PlayerCompositeType::Jhin_LuuDan, *playerInfor, object.Position() + kGrenadeStart);
    });
    When(kLongSight, EventNames::CALL, [this] { CallLaser(); });
    When(kLongSight, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::jhin_skill22);
        HideLaser();
        Jhin_Skill2::Shoot(*playerInfor, muzzle->Position());
    });
    When(kTrap, EventNames::CALL, [this] {
        AudioManager::instance->PlayAudio(AudioType::jhin_skill3);
        Cast<Jhin_Skill3>(PlayerCompositeType::Jhin_Skill3, *playerInfor,
                          {muzzle->Position().x, Resolution::Ins->groundY});
    });
    When(kUlt, EventNames::CALL, [this] {
        AudioManager::instance->PlayAudio(AudioType::jhin_skill4);
        Jhin_Skill4::Shoot(*playerInfor, muzzle->Position(), muzzle->LocalRotation());
        ShowKitEffect("ult_muzzle", muzzle->Position()).SetRotation(muzzle->LocalRotation() * entity->Facing());
    });
}

// The magazine

int Jhin_PlayAnimation::ComboHit(std::string_view animation) const {
    // Hit 4 matches none of the cases in ChainCombo, so no shot is chained onto the last one.
    return animation == attack4 ? kMagazine : PlayerPlayAnimation::ComboHit(animation);
}

void Jhin_PlayAnimation::PlayNormalAttack() { PlayShot(speedScaler * speed); }

void Jhin_PlayAnimation::PlayShot(float timeScale) {
    const std::array<const std::string*, kMagazine> shots{&attack1, &attack2, &attack3, &attack4};
    // The count left gives the index: 4 left plays shots[0], attack1; 1 left plays shots[3],
    // attack4. With 0 left the index is 4, past the array, and the guard below drops the call.
    const int fired = kMagazine - normalAttackCount;
    if (fired < 0 || fired >= kMagazine) return;
    // Spent as the animation starts, not as the bullet leaves, so a shot cut short before its
    // ATTACK event is still gone from the magazine.
    --normalAttackCount;
    Play(*shots[fired], timeScale);
}

// A broken-off chain resumes, on the next press, with the shot where it stopped.
void Jhin_PlayAnimation::ChainCombo(int hit) {
    Status& status = GetStatus();
    // The hit number selects the queue flag to read, not the shot that follows: PlayShot takes
    // that from the magazine.
    const bool isQueued = hit == 1 ? status.isNextAttack2 : hit == 2 ? status.isNextAttack3 : hit == 3 && isNextAttack4;
    status.isDuringAttack1 = status.isDuringAttack2 = isDuringAttack3 = false;
    if (!isQueued) return;
    CheckSwap();
    PlayShot(speed);
}

void Jhin_PlayAnimation::Shoot(bool isLast) {
    ShowKitEffect(isLast ? "last_flash" : "flash", muzzle->Position())
        .SetRotation(muzzle->LocalRotation() * entity->Facing());
    Jhin_Bullet::Shoot(*playerInfor, muzzle->Position(), isLast);
}

void Jhin_PlayAnimation::OnAnimationStart(std::string_view animation) {
    // Overlays cut nothing.
    if (animation == kReload || animation == getHitAnim) return;
    // Jhin_Input queues the fourth shot only while this is true, so the next animation that is not
    // an overlay closes the window, and the line below drops a queued press not yet used.
    isDuringAttack3 = animation == attack3;
    isNextAttack4 = false;
    if (animation == attack4) playerInfor->isCanMoveOnSkill = false;
    // A skill needs both hands: the reload goes on out of sight, and its timer still fills the magazine.
    if (IsOwnSkill(animation)) ClearTopTrackAnimation();
    // Whatever cut the last shot short, the magazine must not stay empty.
    if (animation != attack4 && normalAttackCount == 0) PlayReload();
}

void Jhin_PlayAnimation::OnCompleteNormalAttack(std::string_view animation) {
    // attack4 starts with the count already at 0, which is why OnAnimationStart exempts it and the
    // reload waits for its completion.
    if (animation == attack4) PlayReload();
    PlayerPlayAnimation::OnCompleteNormalAttack(animation);
}

void Jhin_PlayAnimation::PlayReload() {
    // Several paths ask for a reload while the count is 0; without this a later request would
    // restart the timer and put off the refill.
    if (isReloading_) return;
    isReloading_ = true;
    AudioManager::instance->PlayAudio(AudioType::jhin_thaydan1);
    PlayOn(topTrack, kReload, false, 1);
    reloadTween_.Kill();
    reloadTween_ = DelayedCall(timeReload, [this] { Refill(); });
}

void Jhin_PlayAnimation::Refill() {
    // When the overlay finishes first, the timer is still pending. Left alive, it would fire later
    // and set a magazine already down to, say, 2 back to 4.
    reloadTween_.Kill();
    isReloading_ = false;
    normalAttackCount = kMagazine;
}

// Skills

bool Jhin_PlayAnimation::IsOwnSkill(std::string_view animation) {
    return animation == kGrenade || animation == kLongSight || animation == kTrap || animation == kUlt;
}

void Jhin_PlayAnimation::PlaySkill1() { Play(kGrenade); }

void Jhin_PlayAnimation::PlaySkill2() { Play(kLongSight); }

void Jhin_PlayAnimation::CallLaser() {
    AudioManager::instance->PlayAudio(AudioType::jhin_skill21);
    const Vec2 start = muzzle->Position();
    line->SetEnds(start, start + Vec2{kLaserLength * entity->Facing(), 0});
    line->width = kLaserWidth;
    line->object.Show();
    laserTween_.Kill();
    laserTween_ = skillTimers.TweenField(*line, line->width, kLaserNarrowed, kLaserNarrowSeconds);
}

void Jhin_PlayAnimation::HideLaser() {
    laserTween_.Kill();
    line->object.Hide();
}

void Jhin_PlayAnimation::PlaySkill3() { Play(kTrap); }

void Jhin_PlayAnimation::PlaySkill4() {
    Play(kUlt);
    // EndUlt clears the same kUlt key, on completion or on a cancel; a way out that missed it
    // would leave him immortal.
    GetStatus().isImmortal.Set(kUlt);
}

void Jhin_PlayAnimation::EndUlt() { GetStatus().isImmortal.Clear(kUlt); }

void Jhin_PlayAnimation::OnCompleteskill(std::string_view animation) {
    if (animation == kReload) {
        Refill();
        ClearTopTrackAnimation();
    } else if (animation == kUlt) {
        EndUlt();
    }
}

// Undoes the laser and the immortality without asking which skill was cut. A last shot broken off
// has already emptied the magazine, so the reload is asked for here too.
void Jhin_PlayAnimation::CancelSkill() {
    HideLaser();
    EndUlt();
    if (normalAttackCount == 0) PlayReload();
}

}  // namespace ember
