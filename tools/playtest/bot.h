#pragma once

#include <optional>

#include "battle/fighter/fight.h"

namespace ember {

class Playtest;

/// Plays the running fight through the on-screen buttons alone, about as well as a casual player, until its result
/// is announced. Gives nothing if the time runs out first.
std::optional<Outcome> RunBot(Playtest& game, float seconds);

/// How a fight went for the bot.
struct Bout {
    std::optional<Outcome> outcome;
    float seconds = 0;  ///< Until it was decided, without the wait for the result panel.
    float health = 0;   ///< The hero's share at that moment.
};

/// As often as a casual player taps.
inline constexpr float kBotDecisionsASecond = 10;

/// `RunBot`, measured, deciding `decisionsASecond` times a second.
Bout RunBout(Playtest& game, float seconds, float decisionsASecond = kBotDecisionsASecond);

}  // namespace ember
