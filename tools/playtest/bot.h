#pragma once

#include <optional>

#include "battle/fighter/fight.h"

namespace ember {

class Playtest;

/// Plays the running fight through the on-screen buttons alone, about as well as a casual player, until its result
/// is announced. Gives nothing if the time runs out first.
std::optional<Outcome> RunBot(Playtest& game, float seconds);

}  // namespace ember
