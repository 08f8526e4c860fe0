#pragma once

namespace ember {

/// The effect a hit carries. Each lasts the hit's `time`; the two abatements also take a share, and a
/// knock-back a signed distance.
enum class DamageState {
    None,
    Stun,
    AbateDamage,
    AbateSpeed,
    KnockBack,
    IceStun,
    ThrownAway,
    KeepThrown,  ///< Juggles a fighter who is already in the air.
    AlphaState,  ///< Opens the hero's get-hit window, in which area attacks skip him.
};

}  // namespace ember
