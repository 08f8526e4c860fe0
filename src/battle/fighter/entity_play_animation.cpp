/*
 * Plays the reactions that hold a fighter, each as a timer or tween whose end starts the next
 * step. A throw is a rise, a hang and a fall with a stun laid over them; a juggle pauses the
 * throw, hops and lets it go on; a freeze pauses the stun's timer. The stun flag lives both here
 * and in the fighter's status, and the two are written together. After a change to what holds the
 * fighter, `RefreshControl` passes the result to the subclass.
 */
#include "battle/fighter/entity_play_animation.h"

#include <memory>
#include <optional>

#include "battle/fighter/stun_stars.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

// The steps of a throw and a juggle, as shares of the hit's time.
constexpr float kRiseShare = 1.f / 3, kHangShare = 2.f / 3, kFallShare = 0.25f, kThrowStunShare = 5.f / 3;
// Three hops take 0.6 of the juggle's time, while its stun lasts the whole of it.
constexpr float kHopShare = 0.2f;

constexpr float kHeadroom = 1.5f;  // A thrown fighter stays this far below the top of the view.

float Draw(JuggleHops::Range range) { return Rng().Range(range.min, range.max); }

}  // namespace

void EntityPlayAnimation::OnCreate() {
    skeleAnim = object.Get<Skeleton>();
    rb = object.Get<Body>();
    entity = object.Get<Entity>();
    object.Add<StunStars>(*entity, *skeleAnim);
    skeleAnim->Listen(*this, {.onStart = [this](TrackEntry& entry) { OnStart(entry); },
                              .onEvent = [this](TrackEntry& entry, const std::string& name) { OnEvent(entry, name); },
                              .onComplete = [this](TrackEntry& entry) { OnComplete(entry); }});
}

// The scale set here belongs to the entry alone. `Silent` stops the figure through the skeleton's
// own scale and leaves this one as it is.
TrackEntry& EntityPlayAnimation::PlayOn(int track, std::string_view animation, bool loop, float timeScale) {
    TrackEntry& entry = skeleAnim->SetAnimation(track, animation, loop);
    entry.timeScale = timeScale;
    return entry;
}

void EntityPlayAnimation::SetKinematic(bool isKinematic) {
    rb->SetVelocity({0, 0});
    rb->SetKinematic(isKinematic);
}

void EntityPlayAnimation::SetUsingSkill(bool isUse) {
    entity->status.isUsingSkill = isUse;
    SetMoving(false);
}

void EntityPlayAnimation::SetMoving(bool isMove) { entity->status.isMoving = entity->status.isPlayMoveAnim = isMove; }

void EntityPlayAnimation::PlayIdle() {
    // A timer that ends late must not replace the death animation with the idle one.
    if (entity->isDeath) return;
    SetUsingSkill(false);
    Loop(idleAnim);
}

void EntityPlayAnimation::ClearOnThrowAway() {
    skeleAnim->ClearTracks();
    skeleAnim->SetToSetupPose();
}

// Expects `isDeath` to be set already: `StopReactions` lifts the other holds, and without that
// flag `RefreshControl` would report a fighter in control.
void EntityPlayAnimation::PlayDie() {
    StopReactions();
    ClearOnThrowAway();
    RefreshControl();
}

void EntityPlayAnimation::ResetLife() {
    CancelTimers();
    StopReactions();
    rb->SetVelocity({0, 0});
    ClearOnThrowAway();
    PlayIdle();
    RefreshControl();
}

void EntityPlayAnimation::StopReactions() {
    for (Tween* reaction : {&stunEnd_, &thaw_, &throwTween_, &keepTween_}) reaction->Kill();
    entity->KillKnockBackTween();
    isStun = entity->status.isStun = isFrozen_ = entity->isThrownAway = entity->isKeepAway = false;
    // The thaw that would have restored this has just been killed, so a frozen figure would stay
    // still for good.
    skeleAnim->timeScale = 1;
}

void EntityPlayAnimation::PlayStun(float second, bool isLoop) {
    if (entity->isDeath) return;
    ClearOnThrowAway();
    rb->SetVelocity({0, 0});
    // Must run before the flag is set, or the test could not tell a fresh stun from a renewed one.
    if (!isStun) OnStun();
    isStun = entity->status.isStun = true;
    PlayOn(mainTrack, stunAnim, isLoop, 1);
    stunEnd_.Kill();
    // The new time counts even when it is shorter: a stun of 0.5 seconds that lands one second
    // into a stun of 2 ends it at 1.5.
    stunEnd_ = DelayedCall(second, [this] { StunComplete(); });
    RefreshControl();
}

void EntityPlayAnimation::StunComplete() {
    isStun = entity->status.isStun = false;
    skeleAnim->SetToSetupPose();
    PlayIdle();
    RefreshControl();
}

void EntityPlayAnimation::Silent(float time) {
    if (entity->isDeath) return;
    isFrozen_ = true;
    skeleAnim->timeScale = 0;
    ClearSlot();
    // The rest of the stun is kept for after the thaw: with 1 second left, a freeze of 2 seconds
    // makes it end 3 seconds from now.
    stunEnd_.Pause();
    thaw_.Kill();
    thaw_ = DelayedCall(time, [this] {
        isFrozen_ = false;
        skeleAnim->timeScale = 1;
        stunEnd_.Resume();
        RefreshControl();
    });
    RefreshControl();
}

void EntityPlayAnimation::ThrowAway(float time) {
    if (entity->isThrownAway || entity->isDeath) return;
    const Resolution& field = *Resolution::Ins;
    // With a view height of 5 the ceiling is 3.5, so a rise of 3 from a height of 1 stops at 3.5
    // instead of 4.
    const float top = std::clamp(object.Position().y + throwRise, field.groundY, field.camSize.y - kHeadroom);
    // Read before the rise starts, since by default it is the fighter's present height.
    const float landing = LandingHeight();

    SetKinematic(true);
    entity->isThrownAway = true;
    // For a time of 1.2 the rise takes 0.4, the hang 0.8 and the fall 0.3, 1.5 seconds in all. The
    // stun lasts 2, so the fighter stays stunned for a moment after landing.
    PlayStun(time * kThrowStunShare, true);

    // The steps run after this method has returned, so they copy its locals. Each stores itself in
    // `throwTween_`, which lets one pause or kill reach whichever step is running.
    const auto fall = [=, this] {
        throwTween_ = MoveYTo(object, landing, time * kFallShare).SetEase(Ease::InQuad).OnComplete([this] { Land(); });
    };
    const auto hang = [=, this] { throwTween_ = DelayedCall(time * kHangShare, fall); };
    throwTween_ = MoveYTo(object, top, time * kRiseShare).OnComplete(hang);
}

void EntityPlayAnimation::Land() {
    entity->isKeepAway = entity->isThrownAway = false;
    SetKinematic(false);
    // A fighter killed in the air leaves here, so `OnCompleteThrowAway` is called for survivors
    // only.
    if (entity->isDeathInKeepAway) return entity->Dead();
    OnCompleteThrowAway();
    RefreshControl();
}

void EntityPlayAnimation::KeepAway(float time) {
    if (entity->isDeath) return;
    throwTween_.Pause();
    PlayStun(time, true);

    // The hops are measured from where the juggle begins, not from where it was called: whoever calls it may still
    // move the fighter in the same step.
    const Vec2 stops[] = {Vec2(Draw(hops.first)), {0, Draw(hops.second)}, {-Draw(hops.lastLeft), Draw(hops.lastUp)}};
    // Shared by the three hops and filled by the first one's first step. Each stop is an offset
    // from this origin, not from the stop before: after (0.4, 0.4), a second stop of (0, 0.5)
    // brings the fighter back over its starting x.
    auto from = std::make_shared<std::optional<Vec2>>();
    Sequence juggle = StartSequence();
    for (const Vec2 stop : stops) {
        juggle.Append(TweenProgress(
            time * kHopShare,
            [this, from, stop, hopFrom = std::optional<Vec2>()](float t) mutable {
                if (!hopFrom) hopFrom = object.Position();
                if (!*from) *from = *hopFrom;
                // The last step sets the stop itself, so that rounding in the interpolation leaves
                // no remainder.
                object.SetPosition(t == 1 ? **from + stop : Lerp(*hopFrom, **from + stop, t));
            },
            &object));
    }
    keepTween_.Kill();
    keepTween_ = juggle.OnComplete([this] { throwTween_.Resume(); });
}

}  // namespace ember
