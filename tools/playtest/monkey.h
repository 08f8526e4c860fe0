#pragma once

namespace ember {

class Playtest;

/// Touches, drags, scrolls and presses keys at random. A save that breaks one of its rules meanwhile is a `FatalError`.
void RunMonkey(Playtest& game, float seconds);

/// Hammers the battle's keys, several at once and with short pauses of the game, but never leaves the fight.
void RunMasher(Playtest& game, float seconds);

/// Fatal if the save breaks one of its rules.
void CheckSave();

}  // namespace ember
