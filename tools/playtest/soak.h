#pragma once

#include "engine/base/enum.h"
#include "playtest/census.h"

namespace ember {

class Playtest;

/// A `fresh` player has only what he earns. A `rich` one starts far into the game, and gets any team and spell.
EMBER_ENUM(SoakStart, fresh, rich)

/// Plays for that long in every way it knows, under a `Watchdog`: monkey and bot in turn, in every mode, with
/// relaunches at any moment and a clock that jumps. Whatever goes wrong is a `FatalError` that says when and in what.
Tally RunSoak(Playtest& game, float minutes, SoakStart start);

/// Backs out of whatever is on screen, by the buttons that take Escape. Fatal if they never lead home.
void GoHome(Playtest& game);

}  // namespace ember
