/*
 * Runs a thrown trap as a chain of timers: the end of the flight arms it, and the end of the fuse
 * spawns the explosion object and opens the collider.
 */
#include "heroes/jinx/jinx_trap.h"

#include "core/pools/player_composite_type.h"
#include "core/services/audio_manager.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view kFlight = "heroes/jinx/jinx#trap_flight", kArmed = "heroes/jinx/jinx#trap_armed",
                           kSnap = "heroes/jinx/jinx#trap_snap";

}  // namespace

void JinX_Trap::Throw(Vec2 destination) {
    timers_.CancelTimers();
    // Snap leaves the collider on, so without this a reused trap would hurt enemies while it is
    // still flying.
    col->SetEnabled(false);
    object.Get<Effect>().Play(kFlight);
    timers_.MoveTo(object, destination, kTimeMove).OnComplete([this] { Arm(); });
}

void JinX_Trap::Arm() {
    object.Get<Effect>().Play(kArmed);
    timers_.DelayedCall(timeArmed, [this] { Snap(); });
}

// The effect hides the trap, and so returns it, once the jaws have shut.
void JinX_Trap::Snap() {
    if (!object.IsActive()) return;
    PlayerObjPooler::ins->GetObject(PlayerCompositeType::Jinx_TrapExp, object.Position());
    col->SetEnabled(true);
    object.Get<Effect>().Play(kSnap);
}

}  // namespace ember
