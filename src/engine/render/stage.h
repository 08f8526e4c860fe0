#pragma once

#include <string>
#include <vector>

namespace ember {

class Painter;

/// Paints the current world: what its camera sees, then its overlays. It changes nothing in the game.
void DrawWorld(Painter& painter);

/// Has the next frame drop all pictures and read every atlas whose name starts with one of `prefixes`, so that none is
/// read in the middle of a fight.
void PreloadAtlases(std::vector<std::string> prefixes);

}  // namespace ember
