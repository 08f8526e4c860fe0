#pragma once

#include <string>
#include <vector>

namespace ember {

/// Builds, in the current world, the trial scene that the first word names. Wrong words are fatal, with the usage.
void BuildTrialScene(const std::vector<std::string>& words);

}  // namespace ember
