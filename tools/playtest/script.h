#pragma once

#include <string_view>

namespace ember {

class Playtest;

/// Runs a script (docs/playtest.md), one command to a line. A failing line is a `FatalError` with its number.
void RunScript(Playtest& game, std::string_view script);

}  // namespace ember
