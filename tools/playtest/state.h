#pragma once

#include <string>
#include <string_view>

namespace ember {

class Playtest;

/// One line of JSON on what is on screen and on the field, with the events posted since the last call.
std::string TakeState(Playtest& game);

/// Fatal unless the value at that JSON pointer into the state equals, or as a list contains, `value`; or the
/// opposite if `wanted` is false. A value that is not JSON stands for itself as a text.
void ExpectState(Playtest& game, std::string_view pointer, std::string_view value, bool wanted);

}  // namespace ember
