/*
 * Drives a turret's skeleton on two tracks, so that the ornaments keep looping on one while idle,
 * attack and fall replace each other on the other. An attack returns to idle by itself, which is
 * what IsIdle reports to the turret's aim; a fall ends by hiding the object, until Clear starts
 * the loops afresh.
 */
#include "modes/defense/turret_play_animation.h"

#include "battle/fighter/show_effect.h"
#include "engine/anim/skeleton.h"

namespace ember {
namespace {

constexpr int kDecorTrack = 0, kMainTrack = 1;
constexpr std::string_view kIdle = "idle", kAttack = "attack", kDecor = "decor", kDestroy = "destroy";
constexpr std::string_view kFireEvent = "atk";

}  // namespace

// The tracks and pose are reset before the loops start, so nothing of a finished fall shows in the
// raised turret.
void TurretPlayAnimation::Clear() {
    skeleAnim.ClearTracks();
    skeleAnim.SetToSetupPose();
    skeleAnim.SetAnimation(kDecorTrack, kDecor, true);
    PlayIdle();
}

void TurretPlayAnimation::PlayIdle() { skeleAnim.SetAnimation(kMainTrack, kIdle, true); }

void TurretPlayAnimation::PlayAttack() {
    TrackEntry& attack = skeleAnim.SetAnimation(kMainTrack, kAttack, false);
    // The callbacks belong to this one track entry, so they are set for each attack. Only the
    // event named by kFireEvent lets the shot go; others are ignored.
    attack.onEvent = [this](TrackEntry&, const std::string& event) {
        if (event == kFireEvent) onFire();
    };
    attack.onComplete = [this](TrackEntry&) { PlayIdle(); };
}

void TurretPlayAnimation::PlayDestroy() {
    ShowEffect(fallEffect_, object.Position(), object.LocalScale().x);
    // No idle follows the fall, so IsIdle stays false and no new attack begins.
    skeleAnim.SetAnimation(kMainTrack, kDestroy, false).onComplete = [this](TrackEntry&) { object.Hide(); };
}

bool TurretPlayAnimation::IsIdle() const { return skeleAnim.CurrentName(kMainTrack) == kIdle; }

float TurretPlayAnimation::DestroySeconds() const { return skeleAnim.Duration(kDestroy); }

}  // namespace ember
