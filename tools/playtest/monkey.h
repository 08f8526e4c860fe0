#pragma once

namespace ember {

class Playtest;

/// Touches, drags, scrolls and presses keys at random. A save that breaks one of its rules meanwhile is a `FatalError`.
void RunMonkey(Playtest& game, float seconds);

}  // namespace ember
