/*
 * Eases the camera after the current hero, within limits that depend on the mode, and runs the
 * scripted pan over the defense field. `isHasTarget` decides which of the two moves it: while it
 * is false, `LateUpdate` leaves the position to the pan's tweens. `EndPan` clears up whatever a
 * pan left behind, so it comes first wherever the camera changes hands.
 */
#include "battle/field/camera_follow.h"

#include "battle/field/field.h"
#include "battle/fighter/fight.h"
#include "battle/hero/get_input.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_play_animation.h"
#include "core/events/event_bus.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr float kFollowRate = 10;
constexpr float kBorderSlack = 1;
/// However narrow the picture, the camera goes far enough that the end of the field a hero can reach stays this far
/// inside it, as in a wide one.
constexpr float kEdgeRoom = 1.4f;
constexpr float kPanReach = 7.3f;
constexpr float kPanRest = 0.3f;

}  // namespace

void CameraFollow::Start() {
    camera_ = &object.Get<Camera>();
    OnEveryFightLoad(*this, [this](GameMode mode) { OnLoad(mode); });
    RegisterListener<EventID::OnSwapHero>(this, [this] {
        EndPan();
        FollowHero();
    });
    RegisterListener<EventID::OnChangePlayer>(this, [this](Object& hero) { target = hero; });
    RegisterListener<EventID::OnChangeCameraFollow>(this, [this](bool follow) { isHasTarget = follow; });
    RegisterListener<EventID::ViewDenfenseMode>(this, [this] { ViewDefenseField(); });
    RegisterListener(this, {EventID::OnShowMainMenu, EventID::OnHeroDead}, [this] {
        EndPan();
        isHasTarget = false;
    });
}

void CameraFollow::LateUpdate() {
    if (!isHasTarget || !target) return;
    const float keepsEndInView = playableX_ + kEdgeRoom - camera_->HalfSize().x;
    // With a playable edge of 10 and a camera range of 3, a half width of 9 needs only 2.4, so the
    // limit is 4. A narrower half width of 6 needs 5.4, which then wins.
    const float limit = std::max(boderCam.x + kBorderSlack, keepsEndInView);
    // At 0.02 seconds a frame this closes a fifth of the gap. The clamp keeps a frame longer than
    // 0.1 seconds from overshooting the hero.
    const float x = Lerp(object.Position().x, target->Position().x, Clamp01(kFollowRate * DeltaTime()));
    object.SetX(std::clamp(x, -limit, limit));
}

void CameraFollow::OnLoad(GameMode mode) {
    EndPan();
    boderCam = {MeasuresOf(mode).cameraRange, 0};
    playableX_ = MeasuresOf(mode).playableX;
    FollowHero();
}

// With no current hero the old target stays.
void CameraFollow::FollowHero() {
    if (const Ref<Player> hero = PlayerManager::ins->p) target = hero->object;
    isHasTarget = true;
}

void CameraFollow::ViewDefenseField() {
    // Must run before `heldInput_` is overwritten, or the input held by an earlier pan would stay
    // disabled.
    EndPan();
    isHasTarget = false;
    if (target) heldInput_ = target->Find<GetInput>();
    if (heldInput_) heldInput_->SetEnabled(false);

    // Goes to 7.3, then to -7.3, with a rest of 0.3 seconds after each, and back to the centre.
    // Only then does following resume.
    PanTo(kPanReach, timeMove1, [this] {
        PanTo(-kPanReach, timeMove2, [this] {
            MoveXTo(object, 0, timeMove3).OnComplete([this] {
                EndPan();
                isHasTarget = true;
            });
        });
    });
}

void CameraFollow::PanTo(float x, float seconds, Action afterRest) {
    // The lambda holds copies, because the parameters are gone by the time the tween completes.
    MoveXTo(object, x, seconds).OnComplete([=, this] { DelayedCall(kPanRest, afterRest); });
}

// Also called when no pan is running: `heldInput_` is then null and no input is touched. A hero
// who is held when the pan ends does not get his input back here.
void CameraFollow::EndPan() {
    CancelTimers();
    // A hero who is being swapped out gets his input back from the roster, when he returns.
    if (heldInput_ && !heldInput_->player->isSwapping) heldInput_->SetEnabled(!heldInput_->anim->IsHeld());
    heldInput_ = nullptr;
}

}  // namespace ember
