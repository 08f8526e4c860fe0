/*
 * Turns the events in Ashe's animations into arrows, a bird and the leap of W. The constructor
 * binds the handlers, and PlaySkill2 to PlaySkill4 merely start an animation, so the timing of
 * each shot lies in the animation. Q is a state instead: `isUsingQ_` changes the type of the
 * combo's arrows until EndQ clears it. W tells its leap from its dive by `moveWCount_`, which
 * PlaySkill2 has to reset first.
 */
#include "heroes/ashe/ashe_play_animation.h"

#include "core/events/event_names.h"
#include "core/pools/player_composite_type.h"
#include "core/services/audio_manager.h"
#include "heroes/ashe/ashe_missle.h"

namespace ember {
namespace {

constexpr std::string_view kRime = "skill1", kVolley = "skill2", kBird = "skill3", kGreatArrow = "skill4";

constexpr Vec2 kAbove{0, 0.1f}, kBelow{0, -0.1f};
constexpr Vec2 kSecondArrow{-1, -0.1f};  // In the world, whichever way she faces.

constexpr float kMoveOnW = 15;
constexpr float kLeapSteepness = 6;
constexpr float kDiveSpeed = kMoveOnW / 1.225f;
constexpr int kVolleys = 3;
constexpr float kVolleyInterval = 0.3f;
constexpr float kFanDegrees = 7, kFanSpacing = 0.45f;

constexpr float kGreatArrowTimeScale = 1.3f;
constexpr float kGreatArrowTail = 1.5f;  // It starts with its tail this far behind the bow.

}  // namespace

Ashe_PlayAnimation::Ashe_PlayAnimation() {
    attackSounds = {AudioType::Ashe_AT1, AudioType::Ashe_AT2, AudioType::Ashe_AT3};

    for (int hit = 1; hit <= 3; ++hit) {
        // `hit` is captured by value, so each handler keeps its own number after the loop.
        When(hit == 1 ? attack1 : hit == 2 ? attack2 : attack3, EventNames::ATTACK, [this, hit] { ShootCombo(hit); });
    }
    When(kVolley, EventNames::MOVE, [this] { LeapOrDive(); });
    When(kVolley, EventNames::MOVE_END, [this] {
        // She hangs in the air only after a real leap. The dive resets the count and gives the
        // gravity back.
        if (moveWCount_ == 1) rb->SetGravityScale(0);
    });
    When(kVolley, EventNames::ATTACK, [this] {
        // The volleys of an earlier W may still be running, and two sets must not overlap.
        skill2Coroutine_.Stop();
        skill2Coroutine_ = lastingTimers.StartRoutine(ShootVolleys());
    });
    When(kBird, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::Ashe_Skill31);
        Cast(PlayerCompositeType::Ashe_BuleBird, *playerInfor, normalPoint->Position(), normalPoint->LocalRotation());
    });
    When(kGreatArrow, EventNames::ATTACK, [this] {
        AudioManager::instance->PlayAudio(AudioType::Ashe_skill4);
        // With the bow at x 5 the tail starts at 3.5 facing right and at 6.5 facing left.
        Ashe_Missle::ShootGreatArrow(*playerInfor,
                                     normalPoint->Position() - Vec2{kGreatArrowTail * entity->Facing(), 0});
    });
}

void Ashe_PlayAnimation::PlaySkill1() {
    isUsingQ_ = true;
    PlayOn(topTrack, kRime, true, speed);
    frost->Show();
    ShowKitEffect("rime", object.Position());
    // Without this, the timer of a Q already running would cut the new one short.
    qTimer_.Kill();
    qTimer_ = lastingTimers.Invoke(timeOnQ, [this] { EndQ(); });
}

void Ashe_PlayAnimation::EndQ() {
    // EndLasting comes here too, before the time is up; a timer left alive would then end a later
    // Q.
    qTimer_.Kill();
    isUsingQ_ = false;
    ClearTopTrackAnimation();
    frost->Hide();
}

void Ashe_PlayAnimation::PlaySkill2() {
    moveWCount_ = 0;
    Play(kVolley);
}

void Ashe_PlayAnimation::PlaySkill3() { Play(kBird); }

void Ashe_PlayAnimation::PlaySkill4() { Play(kGreatArrow, kGreatArrowTimeScale); }

std::optional<float> Ashe_PlayAnimation::PushSpeed(std::string_view animation) const {
    // W gets no push speed because LeapOrDive sets the body's velocity itself.
    return animation == kVolley ? std::nullopt : PlayerPlayAnimation::PushSpeed(animation);
}

void Ashe_PlayAnimation::ShootCombo(int hit) {
    const AttackType type = isUsingQ_ ? AttackType::Q : AttackType::A;
    const Vec2 bow = normalPoint->Position();
    ShowKitEffect("loose", bow);
    if (hit == 3) Ashe_Missle::Shoot(*playerInfor, type, bow + kAbove);
    // The first two hits shoot this arrow alone, from just below the bow; the third adds it to the
    // one above.
    Ashe_Missle::Shoot(*playerInfor, type, bow + (hit == 3 ? kSecondArrow : kBelow));
}

void Ashe_PlayAnimation::LeapOrDive() {
    AudioManager::instance->PlayAudio(AudioType::JumpSFX);
    // A movement lock sends even the first event to the dive. The count then stays 0, so MOVE_END
    // does not take her gravity away.
    if (moveWCount_ == 0 && !GetStatus().isLockMove) {
        moveWCount_ = 1;
        GetStatus().isGrounded = false;
        // The leap goes up and backwards: facing right, (-1, 6) scaled to a speed of 15 gives
        // about (-2.5, 14.8).
        rb->SetVelocity(glm::normalize(Vec2{-entity->Facing(), kLeapSteepness}) * kMoveOnW);
    } else {
        moveWCount_ = 0;
        rb->SetGravityScale(kHeroGravity);
        rb->SetVelocity({0, -kDiveSpeed});
    }
}

Routine Ashe_PlayAnimation::ShootVolleys() {
    for (int volley = 0; volley < kVolleys; ++volley) {
        AudioManager::instance->PlayAudio(AudioType::Ashe_Skill2);
        // Bow and aim are read anew for each volley, since she moves between them.
        const Vec2 bow = normalPoint->Position();
        const float aim = normalPoint->LocalRotation();
        // Places -2 to 2 turn the arrows by -14, -7, 0, 7 and 14 degrees from the aim and shift
        // them by up to 0.9 units along their own up direction.
        for (int place = -2; place <= 2; ++place) {
            const auto n = static_cast<float>(place);
            Object& arrow =
                Ashe_Missle::ShootInFan(*playerInfor, AttackType::W, bow, aim + n * kFanDegrees, place).object;
            arrow.Move(arrow.Up() * (n * kFanSpacing));
        }
        ShowKitEffect("volley", bow).SetRotation(aim * entity->Facing());
        co_await Seconds{kVolleyInterval};
    }
}

}  // namespace ember
