#pragma once

#include <string>
#include <vector>

namespace ember {

struct SaveState;
struct Tables;

/// One sentence for each rule that the save breaks; empty for a sound one.
std::vector<std::string> BrokenInvariants(const SaveState& save, const Tables& tables);

/// Makes the files of a save agree with one another, as they may not after one was lost or the game was killed
/// between two writes. Returns what it mended.
std::vector<std::string> Repair(SaveState& save);

}  // namespace ember
